#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) into build-fuzz/ with clang++ and runs
# each for SECONDS (default 60) on a copy of its seed corpus kept in the build
# folder; the repository's corpus is never written. Prints the executions and
# seconds of each target. Exits non-zero when a target finds a crash or a
# broken invariant; the input that did it is kept in build-fuzz/artifacts/.
#
#   bash tools/fuzz.sh [SECONDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
case $seconds in
  '' | *[!0-9]* | 0) echo "usage: $0 [SECONDS > 0]" >&2; exit 2 ;;
esac
build=$top/build-fuzz
targets=(fuzz_bank fuzz_settings fuzz_kvtml fuzz_csv fuzz_export)

cmake -S "$top/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build"

# The targets' program folder (quellorn.cfg is written with a sync for every
# input): on a memory file system when there is one, else in the build folder.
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
  local corpus=$build/corpus/$kind artifacts=$build/artifacts/$1
  mkdir -p "$corpus" "$artifacts" "$scratch/$target"
  cp "$top/fuzz/corpus/$kind"/* "$corpus/"
  TMPDIR=$scratch/$target "$build/$target" "$corpus" \
    -max_total_time="$seconds" -max_len=65536 -timeout=25 -rss_limit_mb=2048 \
    -dict="$top/fuzz/$kind.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
    >"$build/$target.log" 2>&1
}

# One target per core; with two or more cores they run side by side.
declare -A status
if [ "$(nproc)" -ge 2 ]; then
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
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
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
