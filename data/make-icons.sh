#!/usr/bin/env bash
# Draws the program icon's PNGs from icons/org.marloq.Tevrin.svg at every size the hicolor
# theme and the window use, into icons/<size>x<size>/. They are kept in the tree, so building
# needs no SVG renderer; run this again after a change to the SVG (it needs rsvg-convert, from
# the package librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v rsvg-convert > /dev/null || { echo "make-icons.sh: needs rsvg-convert (apt-get install librsvg2-bin)" >&2; exit 1; }
# Keep this list in step with data/CMakeLists.txt and res/icons.qrc.
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$here/icons/${size}x${size}"
  rsvg-convert --width "$size" --height "$size" --format png \
      --output "$here/icons/${size}x${size}/org.marloq.Tevrin.png" "$here/icons/org.marloq.Tevrin.svg"
done
