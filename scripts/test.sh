#!/usr/bin/env bash
# Builds and runs the whole test suite: once as it ships, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the game-line and game-file fuzzers for a bounded time.
# Fails on any failure or finding.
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

fuzz() {  # target, corpus folder under fuzz/corpus, seconds
  local target=$1 seeds=$2 seconds=$3 status=0
  echo "== Fuzzing $seeds for $seconds s"
  local corpus="$top/build-fuzz/corpus-$seeds"
  mkdir -p "$corpus"
  "$top/build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$top/build-fuzz/$seeds-" "$corpus" "$top/fuzz/corpus/$seeds" 2>&1 | tail -n 12 \
      || status=$?
  [[ $status -eq 0 ]] || { echo "The fuzzer found a fault (see build-fuzz/$seeds-crash-*)"; return 1; }
  summary+=("fuzzer $seeds: no finding in $seconds s")
}

cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTEVRIN_FUZZ=ON \
      -DTEVRIN_TESTS=OFF -DTEVRIN_BENCHMARKS=OFF > /dev/null
cmake --build "$top/build-fuzz" -j "$jobs" --target tevrin_fuzz_game_line tevrin_fuzz_game_file
fuzz tevrin_fuzz_game_line game_line "$fuzz_seconds"
fuzz tevrin_fuzz_game_file game_file "$(( (fuzz_seconds + 1) / 2 ))"

echo "== Install check"
"$top/scripts/check-install.sh" "$top/build"
summary+=("install: validators pass, DESTDIR install twice, installed program runs")
if command -v lintian > /dev/null; then
  echo "== Debian package"
  "$top/scripts/package.sh"
  summary+=("package: dist/$(cd "$top/dist" && ls -t tevrin_*.deb | head -n 1), lintian reports no error")
fi

echo "== Summary"
printf '%s\n' "${summary[@]}"
echo "tests: $passed passed, $failed failed"
