#!/usr/bin/env bash
# Configures and builds the normal build in build/: optimized (Release), warnings as errors.
# Usage: scripts/build.sh [TARGET...] (everything when no target is named).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANT_WERROR=ON >/dev/null
if [ $# -gt 0 ]; then
  targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build build "${targets[@]}"
else
  cmake --build build
fi
