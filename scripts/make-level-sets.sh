#!/usr/bin/env bash
# Makes the level sets that ship with the game, data/levels/*.tevrin. They were made once with
# this script and the seed below, and the files are kept in the tree as they came out: a player's
# best times belong to the games of a set by their keys, so the games of a shipped set never
# change, whatever later becomes of the generator. The tests check the files kept, not a new run.
#
# How: tools/make_level_sets.cpp draws, for each of the 30 places of a set, games of the game's
# own generator (core/generator.h) until one needs exactly the place's number of moves, the
# places' lengths spread evenly over the set's range; the solver confirms each length. A game
# that is a mirror image or a turn of one chosen before, or of a built-in level, is passed over.
# Every try has a seed of its own drawn from this seed and its place, so the files are the same
# for any number of jobs. The run took about 80 s with 4 jobs.
#   Five by Five, first steps  5 x 5, 15 to 35 moves
#   Five by Five, deep         5 x 5, 36 to 85 moves
#   Seven by Seven             7 x 7, 25 to 100 moves (the generator reached no further than
#                              101 in 24 tries of 6 s each)
#
#   scripts/make-level-sets.sh [BUILD-FOLDER]     (default: build/ in the tree, made if missing)
# Running it again overwrites the files: do that only to make new sets, knowing that every
# player's progress in the old ones is lost with their keys.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
seed=20261219
jobs=4

[[ -f "$build/CMakeCache.txt" ]] || cmake -S "$top" -B "$build" -G Ninja > /dev/null
cmake --build "$build" -j "$jobs" --target make_level_sets
"$build/tools/make_level_sets" --seed "$seed" -j "$jobs" "$top/data/levels"
