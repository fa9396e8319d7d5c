#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Remakes the PNG icons in desktop/icons/ from resources/icon.svg, at the sizes
# the hicolor theme uses, and records which icon.svg they were made from. The
# PNGs are committed, so the build needs no converter; run this after changing
# the icon. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
svg="$here/../resources/icon.svg"
for n in 16 22 24 32 48 64 128 256; do
  mkdir -p "$here/icons/${n}x${n}/apps"
  rsvg-convert --width "$n" --height "$n" --output "$here/icons/${n}x${n}/apps/quellorn.png" "$svg"
done
sha256sum < "$svg" | cut -d' ' -f1 > "$here/icons/icon.svg.sha256"
