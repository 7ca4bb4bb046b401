#!/usr/bin/env bash
# Draws the program icon's PNGs at every size the hicolor theme and the window use, into
# icons/<size>x<size>/: 16 px from icons/org.marloq.Tevrin-16.svg, drawn pixel by pixel for that
# size (three balls on the board, nothing else), every other size from icons/org.marloq.Tevrin.svg.
# They are kept in the tree, so building needs no SVG renderer; run this again after a change to
# either SVG (it needs rsvg-convert, from the package librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v rsvg-convert > /dev/null || { echo "make-icons.sh: needs rsvg-convert (apt-get install librsvg2-bin)" >&2; exit 1; }
# Keep this list in step with data/CMakeLists.txt and res/icons.qrc.
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$here/icons/${size}x${size}"
  source=$here/icons/org.marloq.Tevrin.svg
  [[ $size -eq 16 ]] && source=$here/icons/org.marloq.Tevrin-16.svg
  rsvg-convert --width "$size" --height "$size" --format png \
      --output "$here/icons/${size}x${size}/org.marloq.Tevrin.png" "$source"
done
