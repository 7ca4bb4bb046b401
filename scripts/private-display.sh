# Sourced by the scripts that run the game on a display of their own. It makes a temporary
# folder `work` with the game's HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR in it, so that no real
# profile is touched, and on exit kills the game (game_pid, when the script set it) and the X
# server and removes the folder. start_private_display NAME starts an Xvfb on a free display and
# exports DISPLAY; NAME prefixes its messages.
work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2> /dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# shellcheck source=scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_private_display() { start_xvfb "$work" "$1"; }
