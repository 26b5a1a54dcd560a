#!/usr/bin/env bash
# Sets up, builds and starts Corvant. With --demo, or when there is no display, it sorts the
# bundled sample list headlessly with corvant-cli and prints where the results went.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ "${1:-}" = "--demo" ] || [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (or --demo): sorting examples/sample-list.txt with corvant-cli."
  build/corvant-cli check-tables
  build/corvant-cli sort --yes --report build/sample-report.pdf examples/sample-list.txt
  build/corvant-cli labels --output build/sample-labels.pdf
  echo "Sort report written to build/sample-report.pdf; tray and sack labels to build/sample-labels.pdf."
  exit 0
fi
exec build/corvant "$@"
