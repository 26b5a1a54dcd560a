#!/usr/bin/env bash
# Draws the PNG icons of the hicolor theme (48, 128 and 256 pixels square) from the logo
# desktop/io.github.corvant.Corvant.svg into desktop/icons/. Run it again after changing the logo
# and commit the PNGs. With --check it draws them into a temporary folder and fails when a
# committed PNG shows other pixels than the logo gives (the logo changed, the PNGs did not).
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert, both in scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
logo=desktop/io.github.corvant.Corvant.svg
out=desktop/icons
sizes=(48 128 256)

check=0
if [ "${1:-}" = "--check" ]; then check=1; fi

target=$out
if [ $check -eq 1 ]; then
  target=$(mktemp -d)
  trap 'rm -rf "$target"' EXIT
fi
mkdir -p "$target"
for size in "${sizes[@]}"; do
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio --format png \
    --output "$target/io.github.corvant.Corvant-$size.png" "$logo"
done

if [ $check -eq 0 ]; then
  echo "Wrote ${sizes[*]/%/px} icons to $out/"
  exit 0
fi
status=0
for size in "${sizes[@]}"; do
  name=io.github.corvant.Corvant-$size.png
  # Compare the pixels, not the files: the PNG encoder's choices do not matter.
  if [ ! -f "$out/$name" ] ||
     [ "$(convert "$out/$name" rgba:- | md5sum)" != "$(convert "$target/$name" rgba:- | md5sum)" ]; then
    echo "$out/$name does not match $logo: run tools/make_icons.sh and commit the PNGs" >&2
    status=1
  fi
done
exit $status
