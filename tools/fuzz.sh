#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (fuzz/) into build-fuzz/ with clang++ and runs
# each for SECONDS (default 60) on a copy of its seed corpus kept in the build
# folder; the repository's corpus is never written. Prints the executions,
# seconds and rate of each target. Exits non-zero when a target finds a crash
# or a broken invariant; the input that did it is kept in build-fuzz/artifacts/.
#
#   bash tools/fuzz.sh [SECONDS [TARGET...]]
#
# A short run of all targets (under 600 seconds, as CI's) runs them side by
# side, one process each. A long run, or a run of the targets named, runs them
# one after another, each as one libFuzzer job per core (-jobs/-workers) that
# share its corpus. Under a shared machine, run it with nice -n 19.
#
# FUZZ_RUNS=N ends each target after about N inputs (shared out among its
# jobs) or SECONDS, whichever comes first: a long run of ten million inputs
# per target is FUZZ_RUNS=10000000 bash tools/fuzz.sh 7200.
#
# An input that takes FUZZ_TIMEOUT seconds (default 25) counts as a hang.
# The clock is the wall's: under nice -n 19 on a busy machine the jobs can
# wait that long for a core, so a niced long run wants a long FUZZ_TIMEOUT
# (slow inputs are still kept, as slow-unit-* in the artifacts folder).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
case $seconds in
  '' | *[!0-9]* | 0) echo "usage: $0 [SECONDS > 0 [TARGET...]]" >&2; exit 2 ;;
esac
case ${FUZZ_RUNS:-} in
  *[!0-9]*) echo "FUZZ_RUNS must be a number of inputs" >&2; exit 2 ;;
esac
timeout=${FUZZ_TIMEOUT:-25}
case $timeout in
  '' | *[!0-9]* | 0) echo "FUZZ_TIMEOUT must be a number of seconds" >&2; exit 2 ;;
esac
build=$top/build-fuzz
targets=(fuzz_bank fuzz_settings fuzz_kvtml fuzz_csv fuzz_export fuzz_journal)

# Jobs per target: 1 side by side, else one per core, one target at a time.
jobs=1
if [ $# -gt 1 ]; then
  shift
  for target in "$@"; do
    case " ${targets[*]} " in
      *" $target "*) ;;
      *) echo "unknown target $target; the targets: ${targets[*]}" >&2; exit 2 ;;
    esac
  done
  targets=("$@")
  jobs=$(nproc)
elif [ "$seconds" -ge 600 ]; then
  jobs=$(nproc)
fi

cmake -S "$top/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build"

# A scratch folder for targets that write files (the bank and settings targets
# work in memory): on a memory file system when there is one, else in the
# build folder.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  scratch=$(mktemp -d /dev/shm/quellorn-fuzz.XXXXXX)
else
  mkdir -p "$build/tmp"
  scratch=$(mktemp -d "$build/tmp/quellorn-fuzz.XXXXXX")
fi
trap 'rm -rf "$scratch"' EXIT

# Two address-sanitizer costs that find nothing are left out while fuzzing:
# recording where every block was allocated, and filling every new block.
# Together they took half of every run. Freed blocks wait in a quarantine of
# 16 MB, not 256: one input here frees less than that, so a use after a free
# within one input is still caught, and new blocks come from memory already
# touched instead of fresh pages (a third of the bank target's time, and 360
# MB per process). A failing input is run again with the full options
# (full_asan below), so its report still says where the block came from.
full_asan=abort_on_error=1:detect_leaks=1:print_stacktrace=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-$full_asan:malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=16}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

# The longest input each target is given. A longer input costs more, so a
# long run slows as libFuzzer lets its inputs grow to this; each limit leaves
# room for the inputs that reach the reader's last limits:
# - a bank of 1,000 records of three short lines is 6 KiB, and the bank target
#   takes a chosen bank and a default bank;
# - a KVTML 1.0 list of 1,001 pairs ("<e><o>a</o><t>b</t></e>") is 22 KiB;
# - a CSV or export list of 1,001 pairs ("a,b") is 4 KiB, and the format is
#   told from the first 4 KiB;
# - the journal target reads with a line limit of 4 KiB and 40 records, so
#   16 KiB holds a few long lines or the 41st short record.
max_len() {
  case $1 in
    fuzz_bank | fuzz_journal) echo 16384 ;;
    fuzz_kvtml) echo 32768 ;;
    fuzz_csv | fuzz_export) echo 8192 ;;
    *) echo 65536 ;;
  esac
}

run() {
  local target=$1 kind=${1#fuzz_}
  local corpus=$build/corpus/$kind artifacts=$build/artifacts/$1 work=$build/jobs/$1
  mkdir -p "$corpus" "$artifacts" "$scratch/$target" "$work"
  cp "$top/fuzz/corpus/$kind"/* "$corpus/"
  rm -f "$work"/fuzz-*.log
  local parallel=()
  if [ "$jobs" -gt 1 ]; then parallel=(-jobs="$jobs" -workers="$jobs"); fi
  if [ -n "${FUZZ_RUNS:-}" ]; then parallel+=(-runs=$(( (FUZZ_RUNS + jobs - 1) / jobs ))); fi
  local began status=0
  began=$(date +%s.%N)
  # Jobs write their logs (fuzz-N.log) into the working folder.
  (cd "$work" && TMPDIR=$scratch/$target "$build/$target" "$corpus" \
    -max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout="$timeout" -rss_limit_mb=2048 \
    -dict="$top/fuzz/$kind.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
    "${parallel[@]}") >"$build/$target.log" 2>&1 || status=$?
  echo "$began $(date +%s.%N)" | awk '{printf "%.1f\n", $2 - $1}' >"$build/$target.seconds"
  return "$status"
}

# One target per core; with two or more cores they run side by side.
declare -A status
if [ "$jobs" -eq 1 ] && [ "$(nproc)" -ge 2 ]; then
  declare -A pids
  for target in "${targets[@]}"; do
    run "$target" &
    pids[$target]=$!
  done
  for target in "${targets[@]}"; do
    if wait "${pids[$target]}"; then status[$target]=0; else status[$target]=$?; fi
  done
else
  for target in "${targets[@]}"; do
    if run "$target"; then status[$target]=0; else status[$target]=$?; fi
  done
fi

failed=0
for target in "${targets[@]}"; do
  log=$build/$target.log
  # The log holds every job's log as well; the jobs ran at the same time, so
  # their executions and rates add up.
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | awk '{s += $1} END {if (NR) print s}')
  secs=$(cat "$build/$target.seconds" 2>/dev/null || true)
  rate=$(awk -v n="${runs:-0}" -v s="${secs:-0}" 'BEGIN {if (s > 0) printf "%d", n / s; else print "?"}')
  files=$(find "$build/corpus/${target#fuzz_}" -type f | wc -l)
  if [ "${status[$target]}" -eq 0 ]; then
    printf '%-14s %s executions in %s s (%s/s), corpus %s files\n' \
      "$target" "${runs:-?}" "${secs:-?}" "${rate:-?}" "$files"
  else
    failed=1
    printf '%-14s FAILED (exit %s) after %s executions; log %s\n' \
      "$target" "${status[$target]}" "${runs:-?}" "$log"
    grep -E '^(Invariant broken|  [^ ]|==[0-9]+==ERROR|SUMMARY|artifact_prefix)' "$log" \
      | head -n 30 || true
    # The input that failed, run again with the full report.
    artifact=$(ls -t "$build/artifacts/$target"/* 2>/dev/null | head -n 1 || true)
    if [ -n "$artifact" ]; then
      echo "  again, with allocation stacks: $artifact"
      ASAN_OPTIONS=$full_asan "$build/$target" "$artifact" 2>&1 | grep -E '^( +#[0-9]|==[0-9]+==ERROR|Invariant broken|SUMMARY)' | head -n 40 | sed 's/^/  /' || true
    fi
  fi
done
exit "$failed"
