#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, the game's libraries instrumented too) and runs them, as
# many at once as there are cores, each on its seeds in fuzz/corpus/<target>/ and on the corpus it
# grew in earlier runs:
#   scripts/fuzz.sh MINUTES                 every target for MINUTES minutes
#   scripts/fuzz.sh --seconds T=S [T=S...]  target T for S seconds (what the test command runs)
# Then it prints per target the executions, the final coverage (cov:, edges), the features (ft:)
# and the findings, and exits 1 when a target found anything (a crash, a broken check, a leak,
# an allocation over 512 MB, 2 GB of memory in use, 10 s on one input) or could not be run.
# A finding is kept as build-fuzz/<target>-crash-* (or -oom-, -leak-, -timeout-); run the
# target on that file alone to see it again.
#
# TEVRIN_FUZZ_BUILD is the build folder (default build-fuzz); its fuzz-results.txt holds one line
# per target, "target|finding count|seconds|executions|cov|ft|artifacts", for the test command.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TEVRIN_FUZZ_BUILD:-$top/build-fuzz}
jobs=$(nproc)
targets=(game_line game_file best_times transforms solver kept_play win_history_line)

usage() {
  echo "usage: $0 MINUTES | $0 --seconds TARGET=SECONDS..." >&2
  echo "targets: ${targets[*]}" >&2
  exit 2
}

plan=()  # target=seconds
if [[ ${1:-} == --seconds ]]; then
  shift
  [[ $# -gt 0 ]] || usage
  for entry in "$@"; do
    [[ $entry =~ ^([a-z_]+)=([0-9]+)$ && " ${targets[*]} " == *" ${BASH_REMATCH[1]} "* ]] || usage
    plan+=("$entry")
  done
else
  [[ $# -eq 1 && $1 =~ ^[0-9]+([.][0-9]+)?$ ]] || usage
  seconds=$(awk -v m="$1" 'BEGIN { printf "%d", m * 60 + 0.5 }')
  [[ $seconds -gt 0 ]] || usage
  for target in "${targets[@]}"; do
    plan+=("$target=$seconds")
  done
fi

"$top/scripts/install-deps.sh" test

# The sanitizer options of the test suite; the fuzzers' own limits come as their flags below.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

results=$build/fuzz-results.txt
build_targets=()
for entry in "${plan[@]}"; do
  build_targets+=("tevrin_fuzz_${entry%%=*}")
done
if ! cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTEVRIN_FUZZ=ON \
        -DTEVRIN_TESTS=OFF -DTEVRIN_BENCHMARKS=OFF > /dev/null \
   || ! cmake --build "$build" -j "$jobs" --target "${build_targets[@]}"; then
  echo "The fuzz build failed" >&2
  rm -f "$results"
  exit 2
fi

# One target's run; it always returns 0 and leaves its line in the results for the summary.
run_target() {  # target, seconds
  local target=$1 seconds=$2
  local log=$build/fuzz-$target.log corpus=$build/corpus-$target stamp=$build/.fuzz-$target.start
  mkdir -p "$corpus"
  touch "$stamp"
  local status=0
  "$build/fuzz/tevrin_fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=10 \
      -artifact_prefix="$build/$target-" "$corpus" "$top/fuzz/corpus/$target" > "$log" 2>&1 || status=$?
  local runs cov ft artifacts found
  runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)
  [[ -n $runs ]] || runs=$(sed -nE 's/^#([0-9]+)[^0-9].*/\1/p' "$log" | tail -n 1)
  cov=$(sed -nE 's/.* cov: ([0-9]+) .*/\1/p' "$log" | tail -n 1)
  ft=$(sed -nE 's/.* ft: ([0-9]+) .*/\1/p' "$log" | tail -n 1)
  artifacts=$(find "$build" -maxdepth 1 -newer "$stamp" \
                  \( -name "$target-crash-*" -o -name "$target-oom-*" -o -name "$target-leak-*" \
                     -o -name "$target-timeout-*" \) -printf '%p ' | sed 's/ $//')
  found=$(wc -w <<< "$artifacts")
  # A run that failed without leaving an input behind still failed.
  [[ $status -eq 0 || $found -gt 0 ]] || { found=1; artifacts="none (exit status $status, see $log)"; }
  echo "$target|$found|$seconds|${runs:-0}|${cov:-?}|${ft:-?}|$artifacts" > "$build/.fuzz-$target.result"
  if [[ $found -ne 0 ]]; then
    echo "== $target: a finding; the end of its log:"
    grep -vE '^ +#[0-9]+ 0x' "$log" | tail -n 25
  fi
  return 0
}

echo "== Fuzzing: ${plan[*]} (seconds), $jobs at once"
rm -f "$build"/.fuzz-*.result
running=0
for entry in "${plan[@]}"; do
  run_target "${entry%%=*}" "${entry#*=}" &
  running=$((running + 1))
  if [[ $running -ge $jobs ]]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

: > "$results"
findings=0
echo "== Fuzzing results"
for entry in "${plan[@]}"; do
  line=$(cat "$build/.fuzz-${entry%%=*}.result")
  echo "$line" >> "$results"
  IFS='|' read -r target found seconds runs cov ft artifacts <<< "$line"
  printf '%-11s %6s s  %12s executions  cov: %-5s ft: %-6s findings: %s%s\n' "$target" "$seconds" "$runs" \
         "$cov" "$ft" "$found" "${artifacts:+ ($artifacts)}"
  findings=$((findings + found))
done
rm -f "$build"/.fuzz-*.result "$build"/.fuzz-*.start
[[ $findings -eq 0 ]]
