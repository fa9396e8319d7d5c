#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds QuellOrn and starts it from its build folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh"
cmake -S "$top" -B "$top/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build-release" --target quellorn
exec "$top/build-release/quellorn"
