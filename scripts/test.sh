#!/usr/bin/env bash
# Builds and runs the whole test suite: once as it ships, once under AddressSanitizer and
# UndefinedBehaviorSanitizer with one scripted play of that build of the game on Xvfb, then every
# fuzzer for a bounded time (TEVRIN_FUZZ_SECONDS for the game-line fuzzer, default 30, half of
# it for each of the others), then the game as a whole: the example lines, 40 starts on a bare
# X server, a start on a headless Wayland compositor, the install and the package.
#   scripts/test.sh --quick   only the first: the build as it ships (build/) and its suite, the
#                             loop to run after an edit; each suite runs as a few GoogleTest
#                             shards, so the counts are of shards, not of test cases
# A step that fails (a build, a suite, a fuzzer, a check) does not end the run: every step
# runs, the summary lists what each gave with the true count of failed tests, and the script
# then exits 1 if any step failed, 0 otherwise.
set -euo pipefail
quick=no
case "${1:-}" in
  "") ;;
  --quick) quick=yes ;;
  *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac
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
  [[ $quick == no ]] || line="$line (shards of the suites)"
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

# The summary of every step that ran, then the exit status.
finish() {
  echo "== Summary"
  printf '%s\n' "${summary[@]}"
  echo "$counted: $passed passed, $failed failed"
  if [[ $failed_steps -ne 0 ]]; then
    echo "FAILED: $failed_steps step(s) did not pass"
    exit 1
  fi
  exit 0
}

echo "== Test suite"
if [[ $quick == yes ]]; then
  # A shard or two per core: a test case's own process would cost more than most cases.
  counted="shards"
  run_suite "$top/build" -DTEVRIN_WERROR=ON -DTEVRIN_TEST_SHARDS=8
  finish
fi
counted="tests"
run_suite "$top/build" -DTEVRIN_WERROR=ON -DTEVRIN_TEST_SHARDS=0

echo "== Test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite "$top/build-asan" -DTEVRIN_SANITIZE=ON -DTEVRIN_BENCHMARKS=OFF -DTEVRIN_WERROR=ON

echo "== The sanitizer build of the game, played on Xvfb"
if "$top/scripts/asan-play.sh" "$top/build-asan/app/tevrin"; then
  summary+=("play on Xvfb: the sanitizer build won a game with a name and exited 0, no sanitizer report")
else
  step_failed "play on Xvfb: FAILED, see the lines of asan-play above"
fi

# The same runs as scripts/fuzz.sh MINUTES, shorter; it leaves one line per target in
# build-fuzz/fuzz-results.txt: target|findings|seconds|executions|cov|ft|artifacts.
half=$(( (fuzz_seconds + 1) / 2 ))
fuzz_status=0
rm -f "$top/build-fuzz/fuzz-results.txt"
TEVRIN_FUZZ_BUILD=$top/build-fuzz "$top/scripts/fuzz.sh" --seconds game_line="$fuzz_seconds" \
    game_file="$half" best_times="$half" transforms="$half" solver="$half" kept_play="$half" win_history_line="$half" \
    || fuzz_status=$?
if [[ $fuzz_status -eq 2 || ! -s $top/build-fuzz/fuzz-results.txt ]]; then
  step_failed "fuzzers: FAILED, the fuzz build failed or nothing ran (exit status $fuzz_status)"
else
  while IFS='|' read -r target found seconds runs cov ft artifacts; do
    if [[ $found -ne 0 ]]; then
      step_failed "fuzzer $target: FAILED, $found finding(s): $artifacts"
    else
      summary+=("fuzzer $target: no finding in $seconds s ($runs executions, cov: $cov, ft: $ft)")
    fi
  done < "$top/build-fuzz/fuzz-results.txt"
fi

echo "== Example game lines"
if "$top/scripts/check-examples.sh" "$top/build/app/tevrin"; then
  summary+=("examples: every game line of the README, --help and the man page can be won")
else
  step_failed "examples: FAILED, a game line shown to players cannot be won (see above)"
fi

echo "== Starts on a bare X server"
bare_x_status=0
"$top/scripts/bare-x-starts.sh" "$top/build/app/tevrin" 2>&1 | tee "$top/build/bare-x-starts.log" ||
    bare_x_status=$?
bare_x_line=$(tail -n 1 "$top/build/bare-x-starts.log")
if [[ $bare_x_status -eq 0 ]]; then
  summary+=("bare X: ${bare_x_line#bare-x-starts: }")
else
  step_failed "bare X: FAILED, ${bare_x_line#bare-x-starts: }"
fi

echo "== Wayland"
if "$top/scripts/wayland-start.sh" "$top/build/app/tevrin"; then
  summary+=("Wayland: the game stays up on a headless Weston, a missing compositor is one line and exit 1")
else
  step_failed "Wayland: FAILED, see the lines of wayland-start above"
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

finish
