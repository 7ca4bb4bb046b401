#!/usr/bin/env bash
# How much the game's window costs while nobody plays: the program is started on a virtual X
# display (Xvfb) of its own with a fresh profile, left alone for a few seconds to settle, and
# then its CPU time (every thread of the process) is read from /proc over a measured span
# while the clock runs. With a game file the program is started on it, as a file manager starts
# it, and the measure begins 5 s after the file's reading ended (the process's CPU fell below
# 5 % of a core over half a second): the cost of the game left at rest with a long list.
#   scripts/rest-cpu.sh [--maximised] [PATH TO tevrin] [SECONDS] [GAME FILE]
#                                                 (default build/app/tevrin, 30 s)
# With --maximised the display is a 1920 x 1080 screen with a window manager (openbox), and the
# profile keeps the window maximised: the cost of the largest picture a desktop shows at rest.
# Prints the CPU in percent of one core, the threads and the resident memory, and exits 1 when
# the CPU is above 0.5 % of a core. It needs Xvfb and xdotool (the test set of
# scripts/install-deps.sh) and a built program; it touches no real profile.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
maximised=
if [[ ${1:-} == --maximised ]]; then
  maximised=1
  shift
fi
program=${1:-$top/build/app/tevrin}
seconds=${2:-30}
game_file=${3:-}
goal_percent=0.5
[[ -x $program ]] || { echo "rest-cpu: no program at $program (build it first: ./scripts/play.sh builds it)" >&2; exit 1; }

# shellcheck source=scripts/private-display.sh
source "$top/scripts/private-display.sh"

wm_pid=
if [[ -n $maximised ]]; then
  export XVFB_SCREEN=1920x1080x24
  mkdir -p "$work/config/Marloq"
  printf '[game]\nwinmax=1\n' > "$work/config/Marloq/Tevrin.conf"
fi
start_private_display rest-cpu
if [[ -n $maximised ]]; then
  openbox > "$work/openbox.log" 2>&1 &
  wm_pid=$!
  trap '[[ -n $wm_pid ]] && kill "$wm_pid" 2> /dev/null; cleanup' EXIT
  sleep 1
fi

"$program" ${game_file:+"$game_file"} 2> "$work/stderr" &
game_pid=$!
if ! wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1); then
  echo "rest-cpu: the game's window did not appear" >&2
  cat "$work/stderr" >&2
  exit 1
fi

# Nanoseconds on a CPU, summed over every thread of the process: the first field of each
# thread's schedstat, finer than the clock ticks of /proc/PID/stat.
cpu_ns() {
  local total=0 task run _
  for task in /proc/"$game_pid"/task/*/schedstat; do
    read -r run _ < "$task" || continue
    total=$((total + run))
  done
  echo "$total"
}
if [[ -n $game_file ]]; then
  read_at=$(date +%s%N)
  for _ in $(seq 240); do
    before=$(cpu_ns)
    sleep 0.5
    (( ($(cpu_ns) - before) < 25000000 )) && break
  done
  echo "rest-cpu: the file was read $(( ($(date +%s%N) - read_at) / 1000000 )) ms after the window appeared"
  sleep 5
else
  sleep 3
fi
start_cpu=$(cpu_ns)
start_ns=$(date +%s%N)
sleep "$seconds"
end_cpu=$(cpu_ns)
end_ns=$(date +%s%N)
kill -0 "$game_pid" 2> /dev/null || { echo "rest-cpu: the game ended during the measure" >&2; exit 1; }

size=$(xdotool getwindowgeometry "$wid" | awk '/Geometry:/ {print $2}')
threads=$(awk '/^Threads:/ {print $2}' "/proc/$game_pid/status")
rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$game_pid/status")
read -r percent cpu_ms verdict < <(awk -v cpu=$((end_cpu - start_cpu)) -v ns=$((end_ns - start_ns)) \
  -v goal="$goal_percent" \
  'BEGIN { p = 100 * cpu / ns; printf "%.3f %.1f %s\n", p, cpu / 1e6, (p <= goal ? "met" : "MISSED") }')
echo "rest-cpu: the window ($size${maximised:+, maximised}) at rest${game_file:+ after the file $(basename "$game_file")} over $seconds s: $percent % of a core ($cpu_ms ms of CPU; goal at most $goal_percent %: $verdict), $threads threads, RSS $((rss_kb / 1024)) MB"
[[ $verdict == met ]]
