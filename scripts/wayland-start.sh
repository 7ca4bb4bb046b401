#!/usr/bin/env bash
# Starts the game on Wayland alone: a headless Weston compositor of its own, no X display.
#   scripts/wayland-start.sh [PATH TO tevrin]   (default build/app/tevrin)
# Passes when
#   - with WAYLAND_DISPLAY naming the compositor (and nothing naming a platform, so Qt picks
#     Wayland itself) the game stays up for 5 s and prints nothing;
#   - with WAYLAND_DISPLAY naming a socket that is not there, alone and with QT_QPA_PLATFORM=
#     wayland, the game exits 1 with one line of its own and no word of Qt's abort.
# HOME and the XDG folders point into a temporary folder, so no real profile is touched.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$top/build/app/tevrin}
[[ -x $program ]] || { echo "wayland-start: no program at $program" >&2; exit 1; }
command -v weston > /dev/null || { echo "wayland-start: needs weston (scripts/install-deps.sh test)" >&2; exit 1; }

work=$(mktemp -d)
weston_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill -KILL "$game_pid" 2> /dev/null || true
  [[ -n $weston_pid ]] && kill "$weston_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
unset DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE

failed=0
fail() {
  echo "wayland-start: FAILED: $1" >&2
  failed=$((failed + 1))
}

socket=tevrin-wayland
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 > "$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
  sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/$socket ]] || { echo "wayland-start: weston did not start" >&2; cat "$work/weston.log" >&2; exit 1; }

WAYLAND_DISPLAY=$socket "$program" > "$work/out" 2> "$work/err" &
game_pid=$!
seconds=5
sleep "$seconds"
if kill -0 "$game_pid" 2> /dev/null; then
  kill -TERM "$game_pid"
  wait "$game_pid" 2> /dev/null || true
  game_pid=
  if [[ -s $work/out || -s $work/err ]]; then
    fail "the game printed on Weston: $(cat "$work/out" "$work/err")"
  else
    echo "wayland-start: the game stayed up $seconds s on a headless Weston without X and printed nothing"
  fi
else
  status=0
  wait "$game_pid" || status=$?
  game_pid=
  fail "the game ended within $seconds s on Weston (exit status $status): $(cat "$work/err")"
fi

# A compositor that is not there, named alone and as the only platform.
for platform in "" wayland; do
  status=0
  QT_QPA_PLATFORM=$platform WAYLAND_DISPLAY=no-such-compositor timeout 60 "$program" > "$work/out" 2> "$work/err" ||
      status=$?
  lines=$(cat "$work/out" "$work/err")
  if [[ $status -ne 1 ]]; then
    fail "QT_QPA_PLATFORM='$platform' and a missing compositor: exit status $status, not 1: $lines"
  elif [[ $(wc -l <<< "$lines") -ne 1 || $lines != "tevrin: cannot reach the display 'no-such-compositor'"* ]]; then
    fail "QT_QPA_PLATFORM='$platform' and a missing compositor: not the one line: $lines"
  else
    echo "wayland-start: QT_QPA_PLATFORM='$platform' and a missing compositor: exit 1, \"$lines\""
  fi
done

[[ $failed -eq 0 ]]
