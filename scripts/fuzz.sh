#!/usr/bin/env bash
# Runs one libFuzzer target for SECONDS on a copy of its seed corpus and fails on any crash,
# sanitizer report, leak or hang. Usage: scripts/fuzz.sh TARGET [SECONDS]
# The targets are tests/fuzz/TARGET.cpp; their seeds are tests/fuzz/corpus/TARGET/.
# Crashing inputs are kept in build-fuzz/artifacts/TARGET/ for replay:
#   build-fuzz/TARGET build-fuzz/artifacts/TARGET/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: scripts/fuzz.sh TARGET [SECONDS]" >&2
  exit 2
fi
target=$1
seconds=${2:-30}
if [ ! -f "tests/fuzz/$target.cpp" ]; then
  echo "no fuzz target tests/fuzz/$target.cpp" >&2
  exit 2
fi

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCORVANT_FUZZ=ON -DCORVANT_WERROR=ON >/dev/null
cmake --build build-fuzz --target "$target" -j2

# The fuzzer adds what it finds to its working corpus; the seeds in the tree stay as they are.
work=build-fuzz/corpus/$target
artifacts=build-fuzz/artifacts/$target
rm -rf "$work"
mkdir -p "$work" "$artifacts"
if [ -d "tests/fuzz/corpus/$target" ]; then
  cp -R "tests/fuzz/corpus/$target/." "$work/"
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
# libFuzzer exits non-zero on a crash, a leak, a timeout of one input or running out of memory.
# Its chatter goes to a log; on a finding the end of the log tells what and where.
log=build-fuzz/logs/$target.log
mkdir -p build-fuzz/logs
if ! "build-fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -artifact_prefix="$artifacts/" -print_final_stats=1 "$work" >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  echo "fuzz $target: FAILED (full log $log, input in $artifacts/)" >&2
  exit 1
fi
grep -E '^stat::number_of_executed_units' "$log" || true
echo "fuzz $target: ${seconds}s without findings"
