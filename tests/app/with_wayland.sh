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
waited=0
while [ ! -S "$runtime/$socket" ]; do
  if ! kill -0 "$pid" 2>/dev/null || [ "$waited" -ge 200 ]; then
    echo "the Wayland compositor did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
  fi
  sleep 0.05
  waited=$((waited + 1))
done
display=60
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" DISPLAY=":$display" "$@"
