#!/bin/sh
# Runs a program on the current X display under a window manager of its own,
# from the moment the window manager manages windows, and stops the window
# manager when the program ends:
#   with_window_manager.sh OPENBOX PROGRAM [ARGUMENTS...]
set -u
wm=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
flags=$(mktemp -d)
"$wm" --sm-disable --config-file "$here/openbox.xml" --startup "touch $flags/ready" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$flags"' EXIT
trap 'exit 143' INT TERM
waited=0
while [ ! -e "$flags/ready" ]; do
  if ! kill -0 "$pid" 2>/dev/null || [ "$waited" -ge 200 ]; then
    echo "the window manager did not start" >&2
    exit 1
  fi
  sleep 0.05
  waited=$((waited + 1))
done
"$@"
