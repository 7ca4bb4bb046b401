# Sourced by the scripts that need an X server of their own. start_xvfb FOLDER NAME starts an
# Xvfb on a free display, keeps its log and display number in FOLDER, sets xvfb_pid and exports
# DISPLAY; NAME prefixes its messages. The screen is 1024 x 768 unless XVFB_SCREEN names another
# (WIDTHxHEIGHTxDEPTH). The caller kills xvfb_pid when it is done.
start_xvfb() {
  local folder=$1 name=$2
  # Xvfb picks a free display itself and writes its number on descriptor 3 once it listens.
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3> "$folder/display" 2> "$folder/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s $folder/display ]] && break
    sleep 0.1
  done
  [[ -s $folder/display ]] || { echo "$name: Xvfb did not start" >&2; cat "$folder/xvfb.log" >&2; exit 1; }
  DISPLAY=:$(head -n 1 "$folder/display")
  export DISPLAY
}
