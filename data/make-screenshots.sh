#!/usr/bin/env bash
# Makes the metainfo's screenshots with the program itself, into screenshots/:
#   screenshot-1.png  Level 1 as a first start shows it (a fresh profile)
#   screenshot-2.png  a game on a 5 x 5 board, given as a game line
#   screenshot-3.png  Level 1 in black and white
# Each run uses a profile of its own in a temporary folder, never the player's.
#   data/make-screenshots.sh [path to tevrin, default build/app/tevrin]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tevrin=$(realpath "${1:-$here/../build/app/tevrin}")
[[ -x "$tevrin" ]] || { echo "make-screenshots.sh: no program at $tevrin (build the tevrin target first)" >&2; exit 1; }

# Solvable in 14 moves.
crossroads="5231401303304bd9b6b3a5255 Crossroads"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

shoot() {  # picture, "bw" for a black-and-white profile or "colour", then the game line's words
  local picture=$1 mode=$2; shift 2
  local profile="$scratch/$picture"
  mkdir -p "$profile/home" "$profile/config/Marloq" "$profile/runtime"
  chmod 0700 "$profile/runtime"
  [[ $mode == bw ]] && printf '[game]\nbw=1\n' > "$profile/config/Marloq/Tevrin.conf"
  HOME="$profile/home" XDG_CONFIG_HOME="$profile/config" XDG_RUNTIME_DIR="$profile/runtime" \
      QT_QPA_PLATFORM=offscreen "$tevrin" --screenshot "$here/screenshots/$picture" "$@"
}

mkdir -p "$here/screenshots"
shoot screenshot-1.png colour
shoot screenshot-2.png colour $crossroads
shoot screenshot-3.png bw
