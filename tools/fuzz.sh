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
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
case $seconds in
  '' | *[!0-9]* | 0) echo "usage: $0 [SECONDS > 0 [TARGET...]]" >&2; exit 2 ;;
esac
build=$top/build-fuzz
targets=(fuzz_bank fuzz_settings fuzz_kvtml fuzz_csv fuzz_export)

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

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:print_stacktrace=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

run() {
  local target=$1 kind=${1#fuzz_}
  local corpus=$build/corpus/$kind artifacts=$build/artifacts/$1 work=$build/jobs/$1
  mkdir -p "$corpus" "$artifacts" "$scratch/$target" "$work"
  cp "$top/fuzz/corpus/$kind"/* "$corpus/"
  rm -f "$work"/fuzz-*.log
  local parallel=()
  if [ "$jobs" -gt 1 ]; then parallel=(-jobs="$jobs" -workers="$jobs"); fi
  # Jobs write their logs (fuzz-N.log) into the working folder.
  (cd "$work" && TMPDIR=$scratch/$target "$build/$target" "$corpus" \
    -max_total_time="$seconds" -max_len=65536 -timeout=25 -rss_limit_mb=2048 \
    -dict="$top/fuzz/$kind.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
    "${parallel[@]}") >"$build/$target.log" 2>&1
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
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | awk '{s += $1} END {if (NR) print s}')
  secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | sort -n | tail -n 1)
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
  fi
done
exit "$failed"
