#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on an X display of its own and ends the display afterwards.
# The server picks the display number itself (-displayfd): the first number
# whose sockets it can really take, the abstract one included. xvfb-run -a
# guesses from the lock files in this /tmp and then hands the command a
# cookie file; a display left by an earlier run, another user's, or one
# started at the same moment could give the command a display it cannot use
# ("could not connect to display :99").
# Usage: with-xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
set -euo pipefail
screen=$1; shift
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quellorn-x.XXXXXX")
mkfifo "$scratch/number"
exec 3<>"$scratch/number"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp >"$scratch/server.log" 2>&1 &
server=$!
end() {
  kill -TERM "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap end EXIT
trap 'exit 143' TERM INT HUP

# The server writes its number once it accepts clients; a server that cannot
# start ends instead.
number=
for _ in $(seq 600); do
  if read -r -t 0.1 -u 3 number; then break; fi
  if ! kill -0 "$server" 2>/dev/null; then break; fi
done
exec 3<&-
if [ -z "$number" ]; then
  echo "FAIL: Xvfb did not start"; cat "$scratch/server.log"; exit 1
fi

# In the background, so a TERM from a timeout ends the server too.
status=0
DISPLAY=:$number "$@" &
wait $! || status=$?
exit "$status"
