#!/usr/bin/env bash
# Makes the metainfo's screenshots of the whole game window, menu bar and status bar included,
# with the program itself on an X server of its own (Xvfb) under a plain window manager
# (openbox), into screenshots/:
#   screenshot-1.png  Level 1 as a first start shows it (a fresh profile)
#   screenshot-2.png  a game on a 5 x 5 board, given as a game line
#   screenshot-3.png  Level 1 in black and white
# Each run uses a profile of its own in a temporary folder, never the player's. It needs Xvfb,
# openbox, xdotool and ImageMagick's import (apt-get install xvfb openbox xdotool imagemagick).
#   data/make-screenshots.sh [path to tevrin, default build/app/tevrin]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tevrin=$(realpath "${1:-$here/../build/app/tevrin}")
[[ -x "$tevrin" ]] || { echo "make-screenshots.sh: no program at $tevrin (build the tevrin target first)" >&2; exit 1; }
for tool in Xvfb openbox xdotool import; do
  command -v "$tool" > /dev/null || { echo "make-screenshots.sh: needs $tool" >&2; exit 1; }
done

# Solvable in 14 moves.
crossroads="5231401303304bd9b6b3a5255 Crossroads"

scratch=$(mktemp -d)
xvfb_pid=
wm_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2> /dev/null || true
  [[ -n $wm_pid ]] && kill "$wm_pid" 2> /dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# shellcheck source=scripts/xvfb.sh
source "$here/../scripts/xvfb.sh"
start_xvfb "$scratch" make-screenshots.sh
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
openbox > "$scratch/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

shoot() {  # picture, "bw" for a black-and-white profile or "colour", then the game line's words
  local picture=$1 mode=$2; shift 2
  local profile="$scratch/$picture"
  mkdir -p "$profile/home" "$profile/config/Marloq" "$profile/runtime"
  chmod 0700 "$profile/runtime"
  [[ $mode == bw ]] && printf '[game]\nbw=1\n' > "$profile/config/Marloq/Tevrin.conf"
  HOME="$profile/home" XDG_CONFIG_HOME="$profile/config" XDG_CACHE_HOME="$profile/cache" \
      XDG_RUNTIME_DIR="$profile/runtime" "$tevrin" "$@" &
  game_pid=$!
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tevrin$' | head -n 1)
  # The pointer away from the board, so that no hover shows; a moment for the first frame.
  xdotool mousemove 1000 760
  sleep 2
  import -window "$window" "$here/screenshots/$picture"
  kill "$game_pid"
  wait "$game_pid" 2> /dev/null || true
  game_pid=
}

mkdir -p "$here/screenshots"
shoot screenshot-1.png colour
shoot screenshot-2.png colour $crossroads
shoot screenshot-3.png bw
for picture in "$here"/screenshots/screenshot-*.png; do
  echo "$(basename "$picture"): $(identify -format '%w x %h' "$picture")"
done
