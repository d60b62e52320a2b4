#!/bin/sh
# Runs a program on a Wayland desktop of its own (weston, headless) whose
# DISPLAY names no X server, as one left over from another session, with no
# platform chosen by the user; stops the compositor when the program ends:
#   with_wayland.sh WESTON PROGRAM [ARGUMENTS...]
set -u
weston=$1
shift
runtime=$(mktemp -d)  # private to this user, as a Wayland runtime folder must be
socket=pelkora-wayland
XDG_RUNTIME_DIR=$runtime "$weston" --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  >"$runtime/weston.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$runtime"' EXIT
trap 'exit 143' INT TERM
. "$(cd "$(dirname "$0")" && pwd)/../support/wait_for_helper.sh"
if ! wait_for_helper "$pid" "the Wayland compositor" test -S "$runtime/$socket"; then
  cat "$runtime/weston.log" >&2
  exit 1
fi
display=60
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" DISPLAY=":$display" "$@"
