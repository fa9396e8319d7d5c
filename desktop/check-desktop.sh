#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the desktop files (desktop entry, metainfo, icons) from a configured
# build folder into a scratch prefix and checks them as installed: both
# validators pass, every icon is there at its size, and the PNGs were made from
# the current resources/icon.svg.
# Usage: check-desktop.sh <build folder>
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
id=io.github.quellorn.QuellOrn

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash tools/install-deps.sh dev)"; exit 1; }
done

# A blank in the prefix, as in some home folders, exercises the Exec quoting.
prefix=$(mktemp -d "${TMPDIR:-/tmp}/quellorn desktop.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --component desktop --prefix "$prefix" >/dev/null

failed=0
fail() { echo "FAIL: $*"; failed=1; }

entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

# desktop-file-validate exits 0 on warnings and hints; any report counts.
report=$(desktop-file-validate "$entry" 2>&1) || true
if [ -n "$report" ]; then fail "desktop-file-validate:"; echo "$report"; fi
echo "desktop-file-validate: $(basename "$entry") ${report:-clean}"

# Warnings and errors fail appstreamcli; infos are shown but pass.
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

# Width and height from the PNG header (IHDR, bytes 16-23, big-endian).
png_size() {
  local b
  read -r -a b < <(od -An -v -tu1 -j16 -N8 "$1")
  echo "$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))x$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))"
}
hicolor=$prefix/share/icons/hicolor
for n in 16 22 24 32 48 64 128 256; do
  png=$hicolor/${n}x${n}/apps/quellorn.png
  if [ ! -f "$png" ]; then fail "missing icon ${n}x${n}"; continue; fi
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { fail "${n}x${n} icon is no PNG"; continue; }
  size=$(png_size "$png")
  [ "$size" = "${n}x${n}" ] || fail "icon in ${n}x${n} is $size"
done
cmp -s "$hicolor/scalable/apps/quellorn.svg" "$here/../resources/icon.svg" || fail "scalable icon differs from resources/icon.svg"
[ "$(sha256sum < "$here/../resources/icon.svg" | cut -d' ' -f1)" = "$(cat "$here/icons/icon.svg.sha256")" ] \
  || fail "resources/icon.svg changed since the PNG icons were made: run desktop/make-icons.sh"

[ "$failed" = 0 ] && echo "desktop files: all checks passed"
exit "$failed"
