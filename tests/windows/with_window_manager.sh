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
. "$here/../support/wait_for_helper.sh"
wait_for_helper "$pid" "the window manager" test -e "$flags/ready" || exit 1
"$@"
