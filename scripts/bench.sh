#!/usr/bin/env bash
# Builds and runs the benchmarks, then times whole corvant-cli sorts of generated 16,000-piece
# lists. Prints medians. Usage: scripts/bench.sh [BENCHMARK_FILTER_REGEX]
#   BENCH_REPETITIONS (default 5) repetitions of each benchmark and of each whole run;
#   BENCH_MIN_TIME (default 0.2) seconds each repetition runs at least.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
reps=${BENCH_REPETITIONS:-5}
min_time=${BENCH_MIN_TIME:-0.2}
filter=${1:-.}

# The normal build (Release), so the figures are those of the program as built.
scripts/build.sh corvant_bench corvant-cli

out=$(mktemp)
echo "== In-process benchmarks (median of $reps repetitions; wall time, then CPU time)"
build/corvant_bench --benchmark_filter="$filter" --benchmark_repetitions="$reps" \
  --benchmark_min_time="$min_time" --benchmark_report_aggregates_only=true \
  --benchmark_display_aggregates_only=true 2>&1 | grep -E '_median|^Benchmark|^---|^Run on|^Load' \
  | tee "$out"

# The targets: a 16,000-piece pipeline within 20 ms, and 16,000 pieces within 20 times the
# time of 1,000 in the same shape and category.
echo "== Pipeline targets (16,000 pieces <= 20 ms; 16,000 / 1,000 <= 20)"
printf "%-14s %10s %10s %11s %11s  %s\n" "shape/category" "wall ms" "CPU ms" "wall 16k/1k" \
  "CPU 16k/1k" "targets"
awk '$1 ~ /^Pipeline\/.*_median$/ {
       split(substr($1, 1, length($1) - 7), k, "/")
       key = k[2] "/" k[4]; wall[key, k[3]] = $2; cpu[key, k[3]] = $4; keys[key] = 1
     }
     END {
       for (key in keys) {
         w = wall[key, 16000]; c = cpu[key, 16000]
         rw = wall[key, 1000] > 0 ? w / wall[key, 1000] : 0
         rc = cpu[key, 1000] > 0 ? c / cpu[key, 1000] : 0
         ok = (w <= 20 && rw <= 20) ? "met" : (c <= 20 && rc <= 20 ? "met in CPU time" : "MISSED")
         printf "%-14s %10.1f %10.1f %11.1f %11.1f  %s\n", key, w, c, rw, rc, ok
       }
     }' "$out" | sort
rm -f "$out"

echo "== Whole program: corvant-cli sort --yes, 16,000 pieces (median of $reps runs)"
usage=$(build/corvant-cli --help 2>&1 || true)
if ! grep -q ' sort ' <<<"$usage"; then
  echo "corvant-cli has no sort command in this build; skipped"
  exit 0
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# A program directory of its own, with the sort key file switched on, so a run writes
# everything a sort writes.
cp -R build/tables "$dir/tables"
printf '\r\nf\r\nf\r\nt\r\nt\r\nt\r\n1\r\n' >"$dir/tables/prefs.dat"
for shape in dense sparse mixed; do
  list="$dir/$shape-16000.txt"
  build/corvant_bench --write-mailing "$shape" 16000 tab "$list"
  walls=() peaks=()
  for ((i = 0; i < reps; i++)); do
    start=$(date +%s%N)
    /usr/bin/time -v -o "$dir/time.txt" build/corvant-cli --dir "$dir" sort --yes \
      --zip 4 --city 2 --state 3 "$list" >/dev/null 2>"$dir/stderr.txt" || {
      status=$?
      if [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
        cat "$dir/stderr.txt" >&2
        echo "corvant-cli sort ended with status $status" >&2
        exit 1
      fi
    }
    end=$(date +%s%N)
    walls+=($(((end - start) / 1000)))
    peaks+=($(awk -F': ' '/Maximum resident set size/ {print $2}' "$dir/time.txt"))
  done
  wall_us=$(printf '%s\n' "${walls[@]}" | sort -n | sed -n "$(((reps + 1) / 2))p")
  peak_kb=$(printf '%s\n' "${peaks[@]}" | sort -n | sed -n "$(((reps + 1) / 2))p")
  awk -v shape="$shape" -v us="$wall_us" -v kb="$peak_kb" -v el="$(awk -F': ' \
    '/Elapsed/ {print $2}' "$dir/time.txt")" \
    'BEGIN { printf "%-7s wall %6.1f ms   peak memory %5.1f MB   (last run, time -v: %s)\n",
             shape, us / 1000, kb / 1024, el }'
done
