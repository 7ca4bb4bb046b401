#!/usr/bin/env bash
# Builds the game and starts it; any arguments go to the game (for instance a game line).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" game
cmake -S "$top" -B "$top/build-play" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DTEVRIN_TESTS=OFF -DTEVRIN_BENCHMARKS=OFF > /dev/null
cmake --build "$top/build-play" --target tevrin
exec "$top/build-play/app/tevrin" "$@"
