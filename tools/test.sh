#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds QuellOrn with its tests and runs the suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh" dev
export QT_QPA_PLATFORM=offscreen
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUELLORN_WERROR="${QUELLORN_WERROR:-OFF}" >/dev/null
cmake --build "$top/build"
(cd "$top/build" && ctest --output-on-failure -j2)
