#!/usr/bin/env bash
# Takes the README's screenshots from the real program under Xvfb: the window
# at its start and during a level. Plays in a copy of the game folder so the
# player's best players and word lists are not touched.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh xdotool x11-apps imagemagick
bash scripts/build.sh build

play=$(mktemp -d)
game= xvfb=
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$play"' EXIT
cp build/game/Pelkora build/game/rushelp.txt build/game/mus*.mid "$play"/
cp build/testdata/pelbase.mdb "$play"/

export DISPLAY=:93
Xvfb $DISPLAY -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
(cd "$play" && exec ./Pelkora >/dev/null 2>&1) &
game=$!
sleep 3

shot() {  # crops the root window to the main window
  local id geometry
  id=$(xdotool search --name '^Pelkora$' | tail -n 1)
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep 0.4; }

# The splash's OK, then the window at its start.
splash=$(xdotool search --name 'О программе' | tail -n 1)
eval "$(xdotool getwindowgeometry --shell "$splash")"
click $((X + WIDTH - 32)) $((Y + HEIGHT - 19))
sleep 1.5
main=$(xdotool search --name '^Pelkora$' | tail -n 1)
eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X; my=$Y
shot "$root/docs/screenshot-start.png"

# Double click the bottom-left portrait, then press a few keys.
xdotool mousemove $((mx + 36)) $((my + 354)) click --repeat 2 --delay 80 1
sleep 1.5
for key in "194 326" "290 326" "362 326" "194 350" "290 350"; do
  set -- $key
  click $((mx + $1)) $((my + $2))
done
shot "$root/docs/screenshot-level.png"
echo "written: docs/screenshot-start.png docs/screenshot-level.png"
