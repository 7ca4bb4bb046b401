#!/usr/bin/env bash
# Builds and runs the whole test suite: once as it ships, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the game-line fuzzer for a bounded time. Fails on any failure
# or finding.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${TEVRIN_FUZZ_SECONDS:-30}
"$top/scripts/install-deps.sh" test

export QT_QPA_PLATFORM=offscreen
summary=()
passed=0
failed=0

run_suite() {  # build folder, then extra CMake arguments
  local build=$1; shift
  cmake -S "$top" -B "$build" -G Ninja "$@" > /dev/null
  cmake --build "$build" -j "$jobs"
  local log="$build/ctest.log"
  (cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 600) 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  summary+=("$(basename "$build"): $line")
  local bad total
  bad=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<< "$line")
  total=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<< "$line")
  failed=$((failed + bad))
  passed=$((passed + total - bad))
  return "$status"
}

echo "== Test suite"
run_suite "$top/build"

echo "== Test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite "$top/build-asan" -DTEVRIN_SANITIZE=ON -DTEVRIN_BENCHMARKS=OFF

echo "== Fuzzing game lines for $fuzz_seconds s"
cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTEVRIN_FUZZ=ON \
      -DTEVRIN_TESTS=OFF -DTEVRIN_BENCHMARKS=OFF > /dev/null
cmake --build "$top/build-fuzz" -j "$jobs" --target tevrin_fuzz_game_line
corpus="$top/build-fuzz/corpus-game-line"
mkdir -p "$corpus"
"$top/build-fuzz/fuzz/tevrin_fuzz_game_line" -max_total_time="$fuzz_seconds" -print_final_stats=1 \
    -artifact_prefix="$top/build-fuzz/" "$corpus" "$top/fuzz/corpus/game_line" 2>&1 | tail -n 12
fuzz_status=${PIPESTATUS[0]}
[[ $fuzz_status -eq 0 ]] || { echo "The fuzzer found a fault (see build-fuzz/crash-*)"; exit 1; }
summary+=("fuzzer: no finding in $fuzz_seconds s")

echo "== Summary"
printf '%s\n' "${summary[@]}"
echo "tests: $passed passed, $failed failed"
