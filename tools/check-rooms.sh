#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The engine's rooms include only their own headers and those of the rooms
# below them (engine/CMakeLists.txt draws the order), and nothing of the
# windows, the plugins or a Qt module other than QtCore.
#
#   bash tools/check-rooms.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# A room's height; lists and memory share one and may not use each other.
declare -A height=([base]=0 [platform]=1 [files]=2 [memory]=3 [lists]=3 [quiz]=4)

status=0
for folder in engine/*/; do
  room=$(basename "$folder")
  if [ -z "${height[$room]+set}" ]; then
    echo "FAIL: engine/$room is no room tools/check-rooms.sh knows"
    status=1
    continue
  fi
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    included=$(sed -nE 's/^#include [<"]([^">]*)[">].*/\1/p' <<<"${rest#*:}")
    case $included in
      engine/*/*)
        other=$(cut -d/ -f2 <<<"$included")
        if [ -z "${height[$other]+set}" ]; then
          echo "FAIL: $file:$line includes $included, of no room"
          status=1
        elif [ "$other" != "$room" ] && [ "${height[$other]}" -ge "${height[$room]}" ]; then
          echo "FAIL: $file:$line ($room) includes $included ($other), a room not below it"
          status=1
        fi
        ;;
      engine/*)
        echo "FAIL: $file:$line includes $included, outside every room"
        status=1
        ;;
      windows/* | sound/* | history/* | progress/* | tests/* | main.cpp)
        echo "FAIL: $file:$line includes $included: the engine never sees the program around it"
        status=1
        ;;
      QtWidgets* | QtGui* | QtMultimedia* | QtSql* | QtCharts* | QWidget | QApplication | QGuiApplication)
        echo "FAIL: $file:$line includes $included: the engine is QtCore only"
        status=1
        ;;
    esac
  done < <(grep -rnE '^#include' "$folder" --include='*.h' --include='*.cpp' --include='*.inc' || true)
done
[ $status -eq 0 ] && echo "every engine room includes only its own headers and those below it"
exit $status
