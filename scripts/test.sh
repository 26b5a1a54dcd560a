#!/usr/bin/env bash
# Sets up, builds and runs every test: first the include rules between the layers, then the
# normal build (Release: core, widget and end-to-end tests) and its Debian package (installed,
# used and removed again), then the core tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (Debug). Warnings are errors in every build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check_layers.sh
scripts/setup.sh
jobs=$(nproc)

scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
# The Debian package of that build: installed, used from a user's home, removed.
scripts/package_test.sh build

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANT_CORE_ONLY=ON \
      -DCORVANT_SANITIZE=ON -DCORVANT_WERROR=ON >/dev/null
cmake --build build-asan
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$jobs")

if [ -x scripts/fuzz.sh ] && ls tests/fuzz/*.cpp >/dev/null 2>&1; then
  for target in $(ls tests/fuzz/*.cpp | xargs -n1 basename | sed 's/\.cpp$//'); do
    scripts/fuzz.sh "$target" "${CORVANT_FUZZ_SECONDS:-30}"
  done
fi
echo "All tests passed."
