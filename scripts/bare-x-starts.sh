#!/usr/bin/env bash
# Starts the game again and again, each time on a fresh Xvfb of its own with no window manager
# and no other client, as on a bare X server: such a server resets when its last client leaves,
# and a start must never meet that reset with an abort.
#   scripts/bare-x-starts.sh [PATH TO tevrin] [STARTS]   (default build/app/tevrin, 40 starts)
# Each start gets 3 s to map its window; nothing touches the server before then, since any other
# client would keep it from resetting. Then one query asks whether the window is shown, and the
# game is ended. Every start counts as one of: mapped (shown, ended by the script), refused (exit
# 1 with the game's own line), aborted (a signal, as Qt's abort gives), other. It passes when
# every start mapped. HOME and the XDG folders point into a temporary folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$top/build/app/tevrin}
starts=${2:-40}
[[ -x $program ]] || { echo "bare-x-starts: no program at $program" >&2; exit 1; }

# shellcheck source=scripts/xvfb.sh
source "$top/scripts/xvfb.sh"
work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill -KILL "$game_pid" 2> /dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The platform Qt picks by itself, X here: nothing names another one.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE

mapped=0 refused=0 aborted=0 other=0
for start in $(seq "$starts"); do
  run=$work/$start
  mkdir -p "$run/home" "$run/config" "$run/runtime"
  chmod 700 "$run/runtime"
  start_xvfb "$run" bare-x-starts
  display=$DISPLAY

  DISPLAY=$display HOME=$run/home XDG_CONFIG_HOME=$run/config XDG_RUNTIME_DIR=$run/runtime \
      "$program" 2> "$run/stderr" &
  game_pid=$!
  sleep 3
  shown=no killed=no
  if kill -0 "$game_pid" 2> /dev/null; then
    for _ in $(seq 20); do
      if DISPLAY=$display xdotool search --onlyvisible --name '^Tevrin$' > /dev/null 2>&1; then
        shown=yes
        break
      fi
      sleep 0.5
    done
    kill -TERM "$game_pid" 2> /dev/null && killed=yes
  fi
  status=0
  wait "$game_pid" || status=$?
  game_pid=
  if [[ $shown == yes ]]; then
    mapped=$((mapped + 1))
  elif [[ $status -eq 1 ]] && grep -q '^tevrin: cannot reach the display' "$run/stderr"; then
    refused=$((refused + 1))
    echo "bare-x-starts: start $start refused: $(head -n 3 "$run/stderr")"
  elif [[ $killed == no && $status -gt 128 ]]; then
    aborted=$((aborted + 1))
    echo "bare-x-starts: start $start ended by signal $((status - 128)): $(head -n 3 "$run/stderr")"
  else
    other=$((other + 1))
    echo "bare-x-starts: start $start exited $status unshown: $(head -n 3 "$run/stderr")"
  fi
  kill "$xvfb_pid" 2> /dev/null || true
  wait "$xvfb_pid" 2> /dev/null || true
  xvfb_pid=
  rm -rf "$run"
done

echo "bare-x-starts: $starts starts on a bare Xvfb: $mapped mapped, $refused refused, $aborted aborted, $other other"
[[ $mapped -eq $starts ]]
