#!/usr/bin/env bash
# Builds and runs the whole test suite: once as it ships, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the game-line and game-file fuzzers for a bounded time.
# A step that fails (a build, a suite, a fuzzer, a check) does not end the run: every step
# runs, the summary lists what each gave with the true count of failed tests, and the script
# then exits 1 if any step failed, 0 otherwise.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${TEVRIN_FUZZ_SECONDS:-30}
"$top/scripts/install-deps.sh" test

export QT_QPA_PLATFORM=offscreen
summary=()
passed=0         # tests, over both suites
failed=0
failed_steps=0   # builds, suites, fuzzers and checks that did not pass

# The steps below never return a failure, which set -e would turn into the end of the run;
# they note it here instead.
step_failed() {  # the summary line
  summary+=("$1")
  failed_steps=$((failed_steps + 1))
}

run_suite() {  # build folder, then extra CMake arguments
  local build=$1; shift
  local name
  name=$(basename "$build")
  if ! cmake -S "$top" -B "$build" -G Ninja "$@" > /dev/null; then
    step_failed "$name: FAILED, CMake could not configure the build"
    return 0
  fi
  # -k 0 builds everything that can be built; the tests of a program that could not be are
  # counted as failed by ctest.
  local built=yes
  cmake --build "$build" -j "$jobs" -- -k 0 || built=no
  local log="$build/ctest.log" status=0
  (cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 600) 2>&1 | tee "$log" || status=$?
  # ctest's own count: "99% tests passed, 1 tests failed out of 542".
  local line
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [[ -z $line ]]; then
    step_failed "$name: FAILED, no test results (build $built, ctest exit status $status)"
    return 0
  fi
  local bad total
  bad=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<< "$line")
  total=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<< "$line")
  failed=$((failed + bad))
  passed=$((passed + total - bad))
  if [[ $built == no ]]; then
    step_failed "$name: FAILED, the build failed; $line"
  elif [[ $status -ne 0 || $bad -ne 0 ]]; then
    step_failed "$name: FAILED, $line"
  else
    summary+=("$name: $line")
  fi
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
  if [[ $status -ne 0 ]]; then
    echo "The fuzzer found a fault (see build-fuzz/$seeds-crash-*)"
    step_failed "fuzzer $seeds: FAILED, a finding (see build-fuzz/$seeds-crash-*)"
    return 0
  fi
  summary+=("fuzzer $seeds: no finding in $seconds s")
}

if cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTEVRIN_FUZZ=ON \
         -DTEVRIN_TESTS=OFF -DTEVRIN_BENCHMARKS=OFF > /dev/null \
   && cmake --build "$top/build-fuzz" -j "$jobs" --target tevrin_fuzz_game_line tevrin_fuzz_game_file; then
  fuzz tevrin_fuzz_game_line game_line "$fuzz_seconds"
  fuzz tevrin_fuzz_game_file game_file "$(( (fuzz_seconds + 1) / 2 ))"
else
  step_failed "fuzzers: FAILED, the fuzz build failed"
fi

echo "== Install check"
if "$top/scripts/check-install.sh" "$top/build"; then
  summary+=("install: validators pass, DESTDIR install twice, installed program runs")
else
  step_failed "install: FAILED, see the check's lines above"
fi
if command -v lintian > /dev/null; then
  echo "== Debian package"
  if "$top/scripts/package.sh"; then
    summary+=("package: dist/$(cd "$top/dist" && ls -t tevrin_*.deb | head -n 1), lintian reports no error")
  else
    step_failed "package: FAILED, the package could not be made or lintian reported an error"
  fi
fi

echo "== Summary"
printf '%s\n' "${summary[@]}"
echo "tests: $passed passed, $failed failed"
if [[ $failed_steps -ne 0 ]]; then
  echo "FAILED: $failed_steps step(s) did not pass"
  exit 1
fi
