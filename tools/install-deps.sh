#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages QuellOrn needs to build, run and test, skipping
# those already present. Pass "dev" for the extra tools the test suite uses,
# "bench" for those of the benchmarks, "look" for taking screenshots under Xvfb
# (tools/keyboard-walk.sh), "listen" for a private sound server to record what
# the program plays, "package" for making the Debian package with cpack (which
# needs dpkg-dev and the file utility). The test suite's set ("dev") includes
# syncthing: two of its daemons on 127.0.0.1 carry journals between two
# program homes in tests/test_sync_syncthing.cpp.
set -euo pipefail
want=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6 qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
      libgl-dev xvfb xauth libqt6sql6 libqt6sql6-sqlite qt6-charts-dev libqt6charts6
      libqt6opengl6-dev)
if [ "${1:-}" = "bench" ]; then
  want+=(libbenchmark-dev python3-xlib)
fi
if [ "${1:-}" = "look" ]; then
  want+=(imagemagick faketime xdotool)
fi
if [ "${1:-}" = "listen" ]; then
  want+=(pulseaudio pulseaudio-utils)
fi
if [ "${1:-}" = "package" ]; then
  want+=(dpkg-dev file)
fi
if [ "${1:-}" = "dev" ]; then
  want+=(clang libclang-rt-14-dev desktop-file-utils appstream xdotool dpkg-dev file lintian syncthing)
fi
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
