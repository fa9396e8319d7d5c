#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a built QuellOrn into a scratch prefix and checks the result: the
# program folder holds the executable and all its data files, the desktop entry
# names the launcher, the settings file starts with the defaults and survives a
# re-install, and the launcher, run as the desktop entry would run it,
# becomes the installed executable (so its folder is the program folder) and
# shows the main window and the welcome dialog under Xvfb. Whatever it starts,
# it ends again.
# Usage: check-install.sh <build folder>
set -euo pipefail

if [ "${1:-}" = "--under-x" ]; then
  # Second half, on an X display of its own: check-install.sh --under-x <command> <program folder> <scratch>
  command=$2 folder=$3 scratch=$4
  unset QT_QPA_PLATFORM                  # the suite runs offscreen; this needs the X server
  export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
  mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  "$command" >"$scratch/program.log" 2>&1 &
  pid=$!
  end() { kill -TERM "$pid" 2>/dev/null || true
          for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
          kill -KILL "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
  trap end EXIT
  # Up to 60 s (a sanitizer build on a busy machine is slow) for the main
  # window and the welcome dialog over it: two mapped windows of that process,
  # both titled "Quellorn". Usually they are there within a second.
  shown=0
  for _ in $(seq 600); do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "FAIL: the program ended before showing its windows"; cat "$scratch/program.log"; exit 1
    fi
    shown=0
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      if [ "$(xdotool getwindowname "$w" 2>/dev/null || true)" = Quellorn ]; then shown=$((shown + 1)); fi
    done
    if [ "$shown" -ge 2 ]; then break; fi
    sleep 0.1
  done
  if [ "$shown" -lt 2 ]; then
    if [ "$shown" = 0 ] && [ -n "$(xdotool search --onlyvisible --classname '^quellorn$' 2>/dev/null || true)" ]; then
      echo "FAIL: the QuellOrn windows came from another process: the launcher must exec the program"
    else
      echo "FAIL: $shown window(s) titled Quellorn within 60 s, not the main window and the welcome dialog"
    fi
    cat "$scratch/program.log"; exit 1
  fi
  # The launcher execs the program rather than starting it as a child, so the
  # process started is the installed executable itself.
  exe=$(readlink "/proc/$pid/exe")
  if [ "$exe" != "$folder/quellorn" ]; then
    echo "FAIL: the launcher is running $exe, not $folder/quellorn"; exit 1
  fi
  echo "main window and welcome dialog shown by $exe"
  exit 0
fi

build=$1
here=$(cd "$(dirname "$0")" && pwd)
id=io.github.quellorn.QuellOrn
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash tools/install-deps.sh dev)"; exit 1; }
done

# A blank in the prefix, as in some home folders, exercises the quoting in the
# launcher and in the desktop entry.
prefix=$(mktemp -d "${TMPDIR:-/tmp}/quellorn install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
fail() { echo "FAIL: $*"; failed=1; }

folder=$prefix/lib/quellorn
[ -x "$folder/quellorn" ] || fail "no executable $folder/quellorn"
[ -f "$folder/dutch.txt" ] || fail "no dutch.txt in the program folder"
shopt -s nullglob
waves=("$folder"/*.wav)
[ "${#waves[@]}" = 12 ] || fail "${#waves[@]} wave files in the program folder, not 12"
for source in "$here"/../data/*.txt "$here"/../data/*.wav; do
  cmp -s "$source" "$folder/$(basename "$source")" || fail "$(basename "$source") not installed as it is in data/"
done
[ -x "$prefix/bin/quellorn" ] || fail "no launcher $prefix/bin/quellorn"
[ -f "$prefix/share/man/man1/quellorn.1.gz" ] || fail "no manual page"

# The program folder starts with a settings file holding the default values,
# so a first start greets without "CFG Malfunction"; a re-install keeps the
# figures the user has since saved there.
bytes() { od -An -c "$1" | tr -s ' \n' ' '; }
printf '20\r\n1\r\n\\dutch.txt\r\n0\r\n1\r\n0\r\n' >"$prefix/default.cfg"
[ "$(bytes "$folder/quellorn.cfg")" = "$(bytes "$prefix/default.cfg")" ] ||
  fail "the installed settings file does not hold the default values: $(bytes "$folder/quellorn.cfg")"
printf '30\r\n2\r\n\\dutch.txt\r\n640\r\n9\r\n80\r\n' >"$folder/quellorn.cfg"
cp "$folder/quellorn.cfg" "$prefix/user.cfg"
cmake --install "$build" --prefix "$prefix" >/dev/null
cmp -s "$folder/quellorn.cfg" "$prefix/user.cfg" || fail "a re-install replaced the user's settings file"

# Exec in the installed entry, undone as a desktop would: the field code
# (started from the menu, with no file), the string escapes first, then the
# double quotes with their backslash escapes.
command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")
# The file the desktop hands over takes the place of %f, or nothing does.
[[ $command == *" %f" ]] || fail "desktop entry's Exec \"$command\" does not end in %f"
command=${command% %f}
command=${command//\\\\/\\}
if [[ $command == \"*\" ]]; then
  command=$(printf '%s' "${command:1:${#command}-2}" | sed 's/\\\(.\)/\1/g')
fi
command=${command//%%/%}
[ "$command" = "$prefix/bin/quellorn" ] || fail "desktop entry runs \"$command\", not the launcher $prefix/bin/quellorn"

[ "$failed" = 0 ] || exit 1

# A valid settings file (sound off), so the program starts without complaint.
printf '10\r\n2\r\n\\dutch.txt\r\n0\r\n1\r\n0\r\n' >"$folder/quellorn.cfg"
timeout 90 bash "$here/../tools/with-xvfb.sh" 1280x1024x24 bash "$0" --under-x "$command" "$folder" "$prefix"
echo "install: all checks passed"
