#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds QuellOrn and its whole test suite with AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs every
# test CTest finds there. Any sanitizer report fails the test that made it.
#
#   bash tools/sanitize.sh [extra ctest arguments]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-asan

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUELLORN_SANITIZE=ON \
  -DQUELLORN_WERROR="${QUELLORN_WERROR:-OFF}" >/dev/null
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
# halt_on_error/abort_on_error: the first report ends the test with a failure.
# detect_stack_use_after_return catches a reference kept to a returned frame.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Leaks are reported, except those made inside system libraries that keep
# process-lifetime caches (see the file); never our own code.
export LSAN_OPTIONS=suppressions=$top/tools/lsan.supp:print_suppressions=0

cd "$build"
# QtTest stops a test function after 5 minutes; this stops a whole test that
# hangs elsewhere (a sanitized run is slower, never that slow).
ctest --output-on-failure -j "$(nproc)" --timeout 900 "$@"
