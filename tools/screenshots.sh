#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the main window's screenshots for docs/screenshots under Xvfb: a
# test under way, once with a 14 pt desktop font (as a KDE desktop sets it)
# and once each at QT_SCALE_FACTOR 1.5 and 2. Runs a built program from a
# scratch copy of its folder, with a scratch home, so nothing of the user's is
# read or written.
# Usage: tools/screenshots.sh <build folder> [<output folder>]
set -euo pipefail
if [ "${1:-}" = "--under-x" ]; then
  out=$2 name=$3 folder=$4
  unset QT_QPA_PLATFORM
  "$folder/quellorn" >"$HOME/program.log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
  # The main window and the welcome dialog over it.
  windows=()
  for _ in $(seq 300); do
    mapfile -t windows < <(xdotool search --onlyvisible --pid "$pid" --name '^Quellorn$' 2>/dev/null || true)
    [ "${#windows[@]}" -ge 2 ] && break
    sleep 0.1
  done
  [ "${#windows[@]}" -ge 2 ] || { echo "no windows for $name"; cat "$HOME/program.log"; exit 1; }
  main=${windows[0]}
  xdotool key Return                 # welcome: loads the default bank
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key ctrl+t
  sleep 0.5                          # the start dialog comes up; no event to wait on from outside
  xdotool key Return
  sleep 0.5
  xdotool type --delay 20 'Trap'
  xdotool key Return
  sleep 0.5
  import -window "$main" "$out/$name"
  echo "$name: $(identify -format '%wx%h' "$out/$name")"
  exit 0
fi

build=$(cd "$1" && pwd)
out=$(cd "${2:-$(dirname "$0")/../docs/screenshots}" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quellorn shots.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
folder=$scratch/program
mkdir -p "$folder"
cp "$build/quellorn" "$build/libquellorn_player.so" "$build"/dutch.txt "$build"/*.wav "$folder/"
printf '10\r\n2\r\n\\dutch.txt\r\n0\r\n1\r\n0\r\n' >"$folder/quellorn.cfg"   # sound off

shoot() { # <name> <environment...>
  local name=$1; shift
  mkdir -p "$scratch/home/.config" && mkdir -m 700 -p "$scratch/runtime"
  # A runtime folder of its own: a QuellOrn already running elsewhere would
  # otherwise be handed the start and take the screenshots' place.
  env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime" "$@" \
    bash "$(dirname "$0")/with-xvfb.sh" 1600x1200x24 bash "$0" --under-x "$out" "$name" "$folder"
}

printf '[General]\nfont=DejaVu Sans,14,-1,5,50,0,0,0,0,0\n' >"$scratch/kdeglobals"
mkdir -p "$scratch/home/.config" && cp "$scratch/kdeglobals" "$scratch/home/.config/kdeglobals"
shoot main-window-font14.png XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true
rm "$scratch/home/.config/kdeglobals"
shoot main-window-scale1.5.png QT_SCALE_FACTOR=1.5
shoot main-window-scale2.png QT_SCALE_FACTOR=2

# The Progress window over a test a day for nine days, in Dutch at 14 pt, on
# a 1920 x 1080 screen at scale 1.5 and a 2560 x 1440 one at 2, when the
# build has its drawing aid (cmake --build <build> --target progress_screenshot).
if [ -x "$build/tools/progress_screenshot" ]; then
  for shot in 1.5:1920x1080 2:2560x1440; do
    scale=${shot%%:*} screen=${shot#*:}
    env -u QT_QPA_PLATFORM HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime" \
      LANGUAGE=nl LANG=nl_NL.UTF-8 QT_SCALE_FACTOR="$scale" \
      bash "$(dirname "$0")/with-xvfb.sh" "${screen}x24" \
      "$build/tools/progress_screenshot" "$out/progress-nl-14pt-scale$scale.png" days=9 14
  done
fi
