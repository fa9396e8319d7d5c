#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a built build folder with cpack, into a
# scratch folder, and checks it: its name, its control fields and
# dependencies, that everything lies under /usr and belongs to root, the
# program folder (executable, player module, bank, wave files, default
# settings), the launcher, the desktop entry's Exec, the metainfo, the icons,
# the manual page, the copyright file, and that lintian reports no errors.
# Usage: check-package.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
id=io.github.quellorn.QuellOrn

for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash tools/install-deps.sh dev)"; exit 1; }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quellorn package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
if ! (cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1); then
  echo "FAIL: cpack"; cat "$scratch/cpack.log"; exit 1
fi

failed=0
fail() { echo "FAIL: $*"; failed=1; }

version=$(sed -n 's/^project(QuellOrn VERSION \([0-9.]*\).*/\1/p' "$here/../CMakeLists.txt")
deb=$scratch/out/quellorn_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb"); cpack made:"; ls "$scratch/out"; exit 1
fi
echo "package: $(basename "$deb")"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quellorn ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
[[ $(field Maintainer) == *@* ]] || fail "Maintainer has no address: $(field Maintainer)"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
# Found by dpkg-shlibdeps in the binaries, and the plugins Qt loads at run time.
for package in libc6 libqt6core6 libqt6widgets6 libqt6svg6 libqt6multimedia6 libqt6sql6-sqlite libqt6charts6; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

# Contents: everything under /usr, owned by root, nothing world-writable.
contents=$(dpkg-deb -c "$deb")
paths=$(awk '{print $6}' <<<"$contents")
outside=$(grep -v -e '^\./$' -e '^\./usr/' <<<"$paths" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
owners=$(awk '{print $2}' <<<"$contents" | sort -u)
[ "$owners" = root/root ] || fail "owners other than root/root: $owners"
if awk '{print $1}' <<<"$contents" | grep -q '^.\{8\}w'; then fail "world-writable entries"; fi

mode() { awk -v p="./usr/$1" '$6 == p {print $1}' <<<"$contents"; }
for program in lib/quellorn/quellorn bin/quellorn; do
  [ "$(mode "$program")" = -rwxr-xr-x ] || fail "/usr/$program missing or not executable: $(mode "$program")"
done
wanted=(lib/quellorn/libquellorn_player.so lib/quellorn/dutch.txt lib/quellorn/quellorn.cfg
        "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
        share/icons/hicolor/scalable/apps/quellorn.svg
        share/man/man1/quellorn.1.gz share/doc/quellorn/copyright share/doc/quellorn/changelog.gz)
for n in 16 22 24 32 48 64 128 256; do wanted+=("share/icons/hicolor/${n}x${n}/apps/quellorn.png"); done
for path in "${wanted[@]}"; do
  [ "$(mode "$path")" = -rw-r--r-- ] || fail "/usr/$path missing or not -rw-r--r--: $(mode "$path")"
done
waves=$(grep -c '^\./usr/lib/quellorn/[^/]*\.wav$' <<<"$paths" || true)
[ "$waves" = 12 ] || fail "$waves wave files in /usr/lib/quellorn, not 12"

# What the files say.
root=$scratch/root
dpkg-deb -x "$deb" "$root"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
[ "$exec_line" = "/usr/bin/quellorn %f" ] || fail "desktop entry runs \"$exec_line\", not /usr/bin/quellorn %f"
cmp -s "$root/usr/bin/quellorn" "$here/quellorn.sh" || fail "/usr/bin/quellorn is not desktop/quellorn.sh"
[ "$(od -An -c "$root/usr/lib/quellorn/quellorn.cfg" | tr -s ' \n' ' ')" = \
  "$(printf '20\r\n1\r\n\\dutch.txt\r\n0\r\n1\r\n0\r\n' | od -An -c | tr -s ' \n' ' ')" ] ||
  fail "the settings file in /usr/lib/quellorn does not hold the default values"
zcat "$root/usr/share/man/man1/quellorn.1.gz" | grep -q '^\.TH QUELLORN 1' || fail "quellorn.1.gz is no manual page"
for source in "$here"/../data/*.txt "$here"/../data/*.wav; do
  cmp -s "$source" "$root/usr/lib/quellorn/$(basename "$source")" || fail "$(basename "$source") not packaged as it is in data/"
done

# lintian: errors fail; the warnings kept are listed in desktop/README.md.
# (As root it also says that it would rather not run as root.)
if ! report=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>"$scratch/lintian.log"); then
  fail "lintian reports errors"; cat "$scratch/lintian.log"
fi
echo "lintian: ${report:-clean}"

[ "$failed" = 0 ] || exit 1
echo "package: all checks passed"
