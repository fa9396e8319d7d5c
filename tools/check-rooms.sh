#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The engine's rooms include only their own headers and those of the rooms
# below them (engine/CMakeLists.txt draws the order), and nothing of the
# windows, the plugins or a Qt module other than QtCore.
#
#   bash tools/check-rooms.sh
set -euo pipefail
cd "$(dirname "$0")/.."

for folder in engine/*/; do
  case $(basename "$folder") in
    base | platform | files | memory | lists | journal | quiz) ;;
    *) echo "FAIL: $folder is no room tools/check-rooms.sh knows"; exit 1 ;;
  esac
done

grep -rnE '^#include' engine --include='*.h' --include='*.cpp' --include='*.inc' | awk '
  BEGIN {
    # A room'"'"'s height; lists and memory share one and may not use each other,
    # and journal stands on memory without lists.
    height["base"] = 0; height["platform"] = 1; height["files"] = 2
    height["memory"] = 3; height["lists"] = 3; height["journal"] = 4
    height["quiz"] = 5
  }
  {
    split($0, at, ":"); file = at[1]; line = at[2]
    split(file, parts, "/"); room = parts[2]
    included = $0; sub(/^[^#]*#include[ \t]*[<"]/, "", included); sub(/[">].*$/, "", included)
    problem = ""
    if (included ~ /^engine\/[^\/]+\//) {
      split(included, into, "/"); other = into[2]
      if (!(other in height))
        problem = "includes " included ", of no room"
      else if (other != room && height[other] >= height[room])
        problem = "(" room ") includes " included " (" other "), a room not below it"
      else if (room == "journal" && other == "lists")
        problem = "(journal) includes " included ": journals hold rounds, never word lists"
    } else if (included ~ /^engine\//) {
      problem = "includes " included ", outside every room"
    } else if (included ~ /^(windows|sound|history|progress|tests)\// || included == "main.cpp") {
      problem = "includes " included ": the engine never sees the program around it"
    } else if (included ~ /^(QtWidgets|QtGui|QtMultimedia|QtSql|QtCharts)/ || included ~ /^(QWidget|QApplication|QGuiApplication)$/) {
      problem = "includes " included ": the engine is QtCore only"
    }
    if (problem != "") { print "FAIL: " file ":" line " " problem; failed = 1 }
  }
  END {
    if (failed) exit 1
    print "every engine room includes only its own headers and those below it"
  }'
