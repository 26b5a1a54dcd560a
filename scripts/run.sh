#!/usr/bin/env bash
# Sets up, builds and starts Corvant. With --demo, or when there is no display, it sorts the
# bundled sample list headlessly with corvant-cli and prints where the result went.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ "${1:-}" = "--demo" ] || [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (or --demo): sorting examples/sample-list.txt with corvant-cli."
  build/corvant-cli sort --yes examples/sample-list.txt
  echo "Sort result written to build/CVPrint; sort key files build/CVSort*.txt."
  if build/corvant-cli labels --output build/labels.pdf 2>/dev/null; then
    echo "Tray and sack labels written to build/labels.pdf."
  fi
  exit 0
fi
exec build/corvant "$@"
