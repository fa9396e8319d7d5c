#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds QuellOrn in Release and prints its figures: start-up time and peak
# memory next to a bare Qt window (bench/startup.py), then the engine
# and history benchmarks. Usage: bash bench/run.sh [RUNS]   (RUNS warm runs each, default 15)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh" bench
cmake -S "$top" -B "$top/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build-release" --target quellorn startup_floor engine_bench history_bench
echo "== start-up"
/usr/bin/python3 "$top/bench/startup.py" --build "$top/build-release" --runs "${1:-15}"
echo "== engine"
"$top/build-release/bench/engine_bench" --benchmark_min_time=0.2 2>/dev/null
echo "== history"
"$top/build-release/bench/history_bench" --benchmark_min_time=0.2 2>/dev/null
