#!/usr/bin/env bash
# One short scripted play of the AddressSanitizer / UndefinedBehaviorSanitizer build of the game
# on a virtual X display (Xvfb), driven by xdotool as a player would: moves, Undo, Restart,
# X-flip twice, Black & white then Color, New cancelled, the winning move, a name typed in the
# Congratulations dialog, then Exit from the Game menu.
#   scripts/asan-play.sh [PATH TO THE SANITIZER BUILD OF tevrin]   (default build-asan/app/tevrin)
# It passes when the program exits 0, the profile holds the typed name, and standard error holds
# no sanitizer report. HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR point into a temporary folder,
# so no real profile is touched; the X server is one of its own, on a free display.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$top/build-asan/app/tevrin}
[[ -x $program ]] || { echo "asan-play: no program at $program" >&2; exit 1; }

# Three balls on row 1 above their slots on row 2, every passage open: Down wins at once.
game_line=(3101112202122fbe5 One tilt)
winner="Xvfb Player"

# shellcheck source=scripts/private-display.sh
source "$top/scripts/private-display.sh"

# The suite's sanitizer options, less strict_string_checks: the system's X keyboard library
# (libxkbcommon) trips it at start-up, in code that is not ours.
options=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
options=$(tr ':' '\n' <<< "$options" | grep -v '^strict_string_checks=' | paste -sd ':' -)
export ASAN_OPTIONS=$options
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

start_private_display asan-play

stderr_log=$work/stderr
"$program" "${game_line[@]}" 2> "$stderr_log" &
game_pid=$!

fail() {
  echo "asan-play: FAILED: $1" >&2
  echo "--- standard error of the game:" >&2
  cat "$stderr_log" >&2
  exit 1
}

# The window of that title, once it is shown, focused, with the pointer over it (without a window
# manager the keyboard goes where the pointer is).
focus_window() {  # title
  local window
  window=$(timeout 120 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) \
      || fail "no window \"$1\" appeared"
  timeout 10 xdotool windowfocus --sync "$window" 2> /dev/null || xdotool windowfocus "$window"
  xdotool mousemove --window "$window" 10 10
  sleep 0.5
}

press() {  # key, then seconds to wait
  kill -0 "$game_pid" 2> /dev/null || fail "the game ended before the key $1"
  xdotool key --clearmodifiers "$1"
  sleep "$2"
}

# A move takes 8 ticks of 100 ms; a menu opens in a moment, later on a busy machine.
move=2
menu=1
focus_window Tevrin
press Up "$move"
press Left "$move"
press Escape 1                            # Undo
press alt+g "$menu"; press r 1            # Game > Restart
press alt+o "$menu"; press x 1            # Options > X-flip, twice: the board as it was
press alt+o "$menu"; press x 1
press alt+o "$menu"; press b 1            # Options > Black & white
press alt+o "$menu"; press c 1            # Options > Color
press alt+g "$menu"; press n 0.5          # Game > New ...
focus_window "Select game( — .*)?"
press Escape 1                            # ... cancelled: the game goes on
focus_window Tevrin
press Down "$move"                        # the winning move
focus_window "Congratulations!"
xdotool type --delay 50 "$winner"         # replaces the selected "..."
press Return 1
focus_window Tevrin
press alt+g "$menu"; press x 0            # Game > Exit

status=0
for _ in $(seq 600); do
  kill -0 "$game_pid" 2> /dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2> /dev/null; then
  fail "the game did not exit within 60 s of Exit"
fi
wait "$game_pid" || status=$?
game_pid=

profile=$XDG_CONFIG_HOME/Marloq/Tevrin.conf
[[ $status -eq 0 ]] || fail "the game exited with status $status"
grep -q -- "$winner" "$profile" 2> /dev/null || fail "the profile $profile does not hold the name \"$winner\""
# Black & white, then Color: the colour mode was saved last as colour.
grep -qx 'bw=0' "$profile" || fail "the profile $profile does not hold the colour mode bw=0"
if grep -qE 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer' "$stderr_log"; then
  fail "a sanitizer report"
fi
echo "asan-play: the game exited 0, the profile holds \"$winner\" and bw=0, no sanitizer report" \
     "($(wc -l < "$stderr_log") lines on standard error)"
