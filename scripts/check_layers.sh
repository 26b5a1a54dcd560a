#!/usr/bin/env bash
# Checks the include rules between the parts of src/ and fails, naming the file, the line and
# the include, when one is broken:
#   - the core (src/common, tables, settings, input, presort, print, app) includes no Qt header
#     (<Q...>) and nothing of src/qt/ or src/cli/;
#   - within the core the arrows point one way: common <- tables, settings <- input <- presort
#     <- print <- app; a part includes only itself and the parts below it (tables and settings
#     stand side by side and include neither the other);
#   - no product code includes the test helpers of src/common/testing/ (they include the core,
#     never the Qt side or the command line).
# Usage: scripts/check_layers.sh [SRC_DIR] (default: src/ of the project).
set -euo pipefail
cd "$(dirname "$0")/.."
src=${1:-src}

# The rank of each core part: a part may include parts of lower rank and itself.
declare -A rank=([common]=0 [tables]=1 [settings]=1 [input]=2 [presort]=3 [print]=4 [app]=5)

failures=0
fail() {
  echo "check_layers: $1:$2: #include $3: $4" >&2
  failures=$((failures + 1))
}

while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  part=${rel%%/*}
  [ "$part" = "$rel" ] && part=main
  testing=false
  case $rel in common/testing/*) testing=true ;; esac
  core=false
  [ -n "${rank[$part]+x}" ] && core=true

  # Every include line: "NUMBER<TAB>TARGET" with the brackets or quotes kept.
  while IFS=$'\t' read -r line target; do
    name=${target:1:${#target}-2}
    top=${name%%/*}
    if [ "${target:0:1}" = "<" ]; then
      if { $core || $testing; } && [[ $name == Q* ]]; then
        fail "$file" "$line" "$target" "the core includes no Qt header"
      fi
      continue
    fi
    if { $core || $testing; } && { [ "$top" = qt ] || [ "$top" = cli ]; }; then
      fail "$file" "$line" "$target" "the core includes nothing of src/$top/"
      continue
    fi
    if ! $testing && [[ $name == common/testing/* ]]; then
      fail "$file" "$line" "$target" "only tests, benchmarks and fuzz targets use the test helpers"
      continue
    fi
    if $core && ! $testing && [ -n "${rank[$top]+x}" ] && [ "$top" != "$part" ] &&
      [ "${rank[$top]}" -ge "${rank[$part]}" ]; then
      fail "$file" "$line" "$target" "src/$part/ must not include src/$top/ (the core's includes point one way: common <- tables, settings <- input <- presort <- print <- app)"
    fi
  done < <(awk '
    match($0, /^[ \t]*#[ \t]*include[ \t]*[<"][^>"]*[>"]/) {
      s = substr($0, RSTART, RLENGTH); sub(/^[ \t]*#[ \t]*include[ \t]*/, "", s)
      print FNR "\t" s
    }' "$file")
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "$failures" -gt 0 ]; then
  echo "check_layers: $failures include(s) break the layer rules (see scripts/check_layers.sh)" >&2
  exit 1
fi
echo "check_layers: the include rules hold"
