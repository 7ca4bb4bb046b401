#!/usr/bin/env bash
# The speed figures of the game in one run, each against its baseline measured in the same run:
#   1. a paint with the scene cached (copy and texts) against a paint that renders the scene;
#   2. a whole frame against its floor (clear and read-back), in process CPU, at 400, 800 and
#      1600 pixels a side, under each
#      llvmpipe thread setting, the game's own first;
#   3. exec to the window mapped, against a bare Qt window with the same scene context (Xvfb);
#   4. the window at rest for 30 seconds under Xvfb (scripts/rest-cpu.sh), at its first size and
#      maximised on a 1920 x 1080 screen;
#   5. one stored win against one write of the same profile, 1,000 to 1,000,000 values;
#   6. long lists: Load with best times and the first Select game picture per game, Game > New
#      on a million games, and the heap bytes of a loaded game;
#   7. the solver against a plain breadth-first search of the same rule on the whole reachable
#      space of a 7 x 7, a 5 x 5 and a 3 x 3 board;
#   8. --check of 1,000 7 x 7 lines at one job against one job per CPU;
#   9. the longest stall of the window's thread over Load of a million lines, a file of 100
#      unsolvable games first, New random game 7 x 7 hard and the longest 7 x 7 hint, the work
#      on the window's thread (as before) against the work off it;
#  10. the window at rest after the start on a 1,000,000-line 7 x 7 file, against step 4;
#  11. a key press to the first changed picture in the real window (Xvfb), Smooth motion on and
#      off, against Undo's repaint;
#  12. the pictures a second of a move in the real window (Xvfb) at 400, 800 and 1600 device
#      pixels, Smooth motion on against off;
#  13. the record of the play in progress at the longest 7 x 7 history, written and read,
#      against a plain copy of the same positions;
#  14. what the window's thread spends on one record of the play at that history (the keeper's
#      picture of the play handed to the record's writer), against one tick of a move;
#  15. the statistics of a history of 1,000,000 wins against one plain read of its file, and one
#      win's append at 1,000 and at 1,000,000 lines.
#   scripts/bench.sh [BUILD FOLDER]   (default build-bench, a Release build of its own)
# Installs what it needs first (the test set of scripts/install-deps.sh). Every program runs on
# a profile of its own in a temporary folder; none touches the player's.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-bench}
"$top/scripts/install-deps.sh" test

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTEVRIN_TESTS=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target tevrin tevrin_paint_bench tevrin_frame_bench \
  tevrin_startup_bench tevrin_bare_window tevrin_profile_bench tevrin_lists_bench tevrin_solver_bench \
  tevrin_check_bench tevrin_stall_bench tevrin_key_latency_bench tevrin_move_frames_bench \
  tevrin_kept_play_bench tevrin_play_keeper_bench tevrin_win_history_bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config HOME=$work/home
mkdir -p "$XDG_CONFIG_HOME" "$HOME"

heading() { printf '\n== %s\n' "$1"; }

heading "1. A paint with the scene cached against a paint that renders it (goal at most 0.1)"
QT_QPA_PLATFORM=offscreen "$build/bench/tevrin_paint_bench" | tee "$work/paint"

heading "2. A whole frame against its floor, process CPU (goal at most 2 x)"
"$build/bench/tevrin_frame_bench" | tee "$work/frame"

heading "3. Exec to the window mapped against a bare Qt window (goal at most 1.1 x)"
xvfb-run -a -s "-nolisten tcp" "$build/bench/tevrin_startup_bench" "$build/app/tevrin" \
  "$build/bench/tevrin_bare_window" 40 | tee "$work/startup"

heading "4. The window at rest (goal at most 0.5 % of a core)"
"$top/scripts/rest-cpu.sh" "$build/app/tevrin" 30 | tee "$work/rest" || true
"$top/scripts/rest-cpu.sh" --maximised "$build/app/tevrin" 30 | tee "$work/rest-maximised" || true

heading "5. One stored win against one write of the profile (goal at most 1.2 x at 1,000,000)"
QT_QPA_PLATFORM=offscreen "$build/bench/tevrin_profile_bench" | tee "$work/profile"

heading "6. Long lists (goals: at most 2 us a game, linear; New at most 50 ms)"
QT_QPA_PLATFORM=offscreen "$build/bench/tevrin_lists_bench" | tee "$work/lists"

heading "7. The solver against a plain breadth-first search (goal at most 1.5 x on 7 x 7)"
"$build/bench/tevrin_solver_bench" --benchmark_filter=SolverAgainstPlainSearch | tee "$work/solver"

heading "8. --check at one job against one job per CPU"
"$build/bench/tevrin_check_bench" | tee "$work/check"

heading "9. The longest stall of the window's thread (goal at most 50 ms)"
QT_QPA_PLATFORM=offscreen "$build/bench/tevrin_stall_bench" | tee "$work/stall" || true

heading "10. At rest after the start on a 1,000,000-line 7 x 7 file (goal at most 0.5 % of a core)"
"$build/bench/tevrin_stall_bench" --write-sample "$work/million.tevrin"
"$top/scripts/rest-cpu.sh" "$build/app/tevrin" 30 "$work/million.tevrin" | tee "$work/rest-million" || true

heading "11. A key press to the first changed picture (goal: Smooth motion on, within 20 ms)"
xvfb-run -a -s "-nolisten tcp" "$build/bench/tevrin_key_latency_bench" 40 | tee "$work/key" || true

heading "12. Pictures a second of a move (goal at 800: at least 50, gaps median 20 ms, worst 40 ms)"
xvfb-run -a -s "-nolisten tcp -screen 0 1800x1800x24" "$build/bench/tevrin_move_frames_bench" 8 \
  | tee "$work/move-frames" || true

heading "13. The kept play's record at 110,544 positions against a copy of its positions"
"$build/bench/tevrin_kept_play_bench" | tee "$work/kept-play"

heading "14. The window's thread per record of the play, against one tick of a move (goal at most 1 ms)"
QT_QPA_PLATFORM=offscreen "$build/bench/tevrin_play_keeper_bench" | tee "$work/play-keeper"

heading "15. The statistics of 1,000,000 wins against one read of the file (goal at most 200 ms); a win's append"
"$build/bench/tevrin_win_history_bench" | tee "$work/win-history"

heading "In short"
grep -h 'ratio' "$work/paint" "$work/startup" "$work/solver" || true
grep -h 'times as fast' "$work/check" || true
grep -h "game's choice\|Mesa default" "$work/frame" || true
cat "$work/rest" "$work/rest-maximised" "$work/rest-million"
grep -hv QStandardPaths "$work/stall" || true
grep -h 'x_write_once' "$work/profile" || true
grep -hE 'load_best_times_first_picture/|new_game_after_the_first|bytes_per_game' "$work/lists" || true
grep -h 'goal:' "$work/key" "$work/move-frames" || true
grep -h 'kept_play_7x7' "$work/kept-play" || true
grep -hE 'recordAfterAChange|oneTickOfAMove' "$work/play-keeper" || true
grep -hE '^(read every|statistics|append|goal)' "$work/win-history" || true
