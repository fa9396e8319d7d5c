#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes a whole test by keyboard alone, as a user would, in a real X server
# (Xvfb), and saves a screenshot at each step. For looking at the windows and
# for comparing two builds pixel by pixel: the clock is fixed (faketime), so
# the draw is the same every run.
#
#   bash tools/keyboard-walk.sh <build folder> <output folder> [extra keys script]
#   LANGUAGE=nl bash tools/keyboard-walk.sh ...   (the Dutch interface)
#
# The program runs from a scratch copy of its folder with a bank of 40
# questions whose answer is always "huis"; the test has 10 questions, of which
# 3 are answered wrong. Needs: bash tools/install-deps.sh look
set -euo pipefail

if [ "${1:-}" = "--under-x" ]; then
  folder=$2 out=$3
  unset QT_QPA_PLATFORM
  export HOME=$folder/home XDG_RUNTIME_DIR=$folder/runtime LANGUAGE=${LANGUAGE:-en}
  mkdir -p "$HOME" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  # The library itself, not the faketime command, so that $! is the program.
  LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 FAKETIME='@2026-12-13 10:00:00' \
    "$folder/quellorn" >"$folder/program.log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  shot() { # name: waits until the screen has settled (a second unchanged), then saves it
    local previous="" now same=0
    for _ in $(seq 200); do
      now=$(import -window root rgb:- | md5sum)
      if [ "$now" = "$previous" ]; then same=$((same + 1)); else same=0; fi
      [ "$same" -ge 4 ] && break
      previous=$now
      sleep 0.25
    done
    import -window root "$out/$1.png"
  }
  wait_for_windows() { # count: windows of the program mapped
    for _ in $(seq 300); do
      [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge "$1" ] && return 0
      sleep 0.1
    done
    echo "FAIL: fewer than $1 windows came up" >&2; cat "$folder/program.log" >&2; xdotool search --onlyvisible --pid "$pid" >&2; exit 1
  }
  key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
  wait_for_windows 2
  shot 01-welcome
  key Return
  shot 02-idle
  key ctrl+t
  shot 03-start-dialog
  key Return
  for k in $(seq 10); do
    if [ "$k" = 3 ] || [ "$k" = 6 ] || [ "$k" = 9 ]; then xdotool type --delay 20 "huys"; else xdotool type --delay 20 "Huis"; fi
    [ "$k" = 3 ] && shot 04-typed
    key Return
    [ "$k" = 2 ] && shot 05-right
    [ "$k" = 3 ] && shot 06-wrong
    key Return
  done
  shot 07-results
  key Return
  shot 08-after
  if [ -n "${4:-}" ]; then
    # shellcheck source=/dev/null
    source "$4"
  fi
  exit 0
fi

build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$build/quellorn" "$build"/*.wav "$scratch/"
cp "$build"/lib*.so "$scratch/" 2>/dev/null || true
printf '10\r\n2\r\n\\dutch.txt\r\n0\r\n1\r\n0\r\n' >"$scratch/quellorn.cfg"
{
  printf 'QuellOrn word list\r\n\r\n\r\nHouse words\r\n\r\n'
  for i in $(seq 40); do printf '*\r\nthe house (%s)\r\nhuis\r\n' "$i"; done
  printf 'END OF FILE\r\n'
} >"$scratch/dutch.txt"
bash "$(dirname "$0")/with-xvfb.sh" 800x600x24 bash "$0" --under-x "$scratch" "$out" "${3:-}"
echo "screenshots in $out"
