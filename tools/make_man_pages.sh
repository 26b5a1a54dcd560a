#!/usr/bin/env bash
# Writes the manual pages corvant.1.gz and corvant-cli.1.gz from the programs' own --help and
# --version, so the pages never tell another story than the programs. corvant-cli's page also
# gets each command's --help as a section of its own.
# Usage: tools/make_man_pages.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$(realpath "$1")
out=$2
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --help ends with the program directory of this build; a manual page names none.
for program in corvant corvant-cli; do
  cat >"$work/$program" <<WRAP
#!/bin/sh
QT_QPA_PLATFORM=offscreen "$build/$program" "\$@" | sed '/^Program directory: /d'
WRAP
  chmod +x "$work/$program"
done

{
  echo '[FILES]'
  echo 'The program directory holds the saved sort result CVPrint, the sort key files'
  echo 'CVSort1.txt, CVSort2.txt, ... and the update file CVUpdate.txt; its tables/ folder holds'
  echo 'the postal lists and the settings. An installed program uses'
  echo '.I ~/.local/share/corvant/'
  echo '(or $XDG_DATA_HOME/corvant/) and copies the shipped tables from'
  echo '.I share/corvant/tables/'
  echo 'of its installation (/usr/share/corvant/tables/ for the package) into it at its first'
  echo 'start, never over a table already there. The help pages and the sample lists are in'
  echo '.IR share/corvant/help/ " and " share/corvant/examples/ .'
  echo '[SEE ALSO]'
} >"$work/common.h2m"

cp "$work/common.h2m" "$work/corvant.h2m"
echo '.BR corvant-cli (1)' >>"$work/corvant.h2m"

cp "$work/common.h2m" "$work/corvant-cli.h2m"
echo '.BR corvant (1)' >>"$work/corvant-cli.h2m"
echo '[COMMANDS]' >>"$work/corvant-cli.h2m"
commands=$("$work/corvant-cli" --help |
           awk '/^Commands:/ {on = 1; next} on && /^$/ {exit} on && /^  [a-z]/ {print $1}')
[ -n "$commands" ] || { echo "make_man_pages: corvant-cli --help lists no commands" >&2; exit 1; }
for command in $commands; do
  echo ".SS $command"
  echo '.nf'
  "$work/corvant-cli" "$command" --help | sed -e 's/\\/\\e/g' -e 's/^\./\\\&./'
  echo '.fi'
done >>"$work/corvant-cli.h2m"

help2man --no-info --no-discard-stderr --include="$work/corvant.h2m" \
  --name="presort bulk Standard Mail letters and flats" "$work/corvant" >"$work/corvant.1"
help2man --no-info --no-discard-stderr --include="$work/corvant-cli.h2m" \
  --name="presort bulk Standard Mail without windows, for batch use" \
  "$work/corvant-cli" >"$work/corvant-cli.1"
for page in corvant corvant-cli; do
  grep -q '^\.SH OPTIONS' "$work/$page.1" || { echo "make_man_pages: $page.1 has no options" >&2; exit 1; }
  gzip -9n <"$work/$page.1" >"$out/$page.1.gz"
done
