#!/usr/bin/env bash
# Start-up time and peak memory of the game against a bare window of the same
# toolkit, side by side in one X server (Xvfb).
#   bash scripts/bench_startup.sh [BUILD_DIR] [RUNS] [GAME_DIR]
# Each run is timed from the process start until its first window has been put
# on the screen (the game's splash); the medians and their ratio are printed,
# with the peak resident memory of each program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
runs=${2:-21}

if [ ! -f "$build/build.ninja" ]; then
  bash "$root/scripts/build.sh" "$build"
fi
cmake --build "$build" --target Pelkora startup_probe bare_window >/dev/null

probe=$build/tests/app/startup_probe
bare=$build/tests/app/bare_window
game=$(realpath -m "${3:-$build/game}")
for f in pelbase.mdb rushelp.txt Pelkora mus1.mid mus2.mid mus3.mid mus4.mid mus5.mid; do
  [ -e "$game/$f" ] || { echo "the game folder $game lacks $f" >&2; exit 1; }
done

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
probe=$1 bare=$2 game=$3 runs=$4
unset QT_QPA_PLATFORM
# One run: the wall time in milliseconds and the peak memory in kilobytes.
measure() {
  local out err start end
  out=$(mktemp)
  err=$(mktemp)
  start=$(date +%s%N)
  (cd "$game" && /usr/bin/time -f '%M' -o "$out" "$1" >/dev/null 2>"$err") ||
    { echo "$1 failed:" >&2; cat "$err" "$out" >&2; exit 1; }
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(tail -n 1 "$out")"
  rm -f "$out" "$err"
}
# A warm-up of each, then alternate so that both see the same machine.
measure "$bare" >/dev/null
measure "$probe" >/dev/null
for _ in $(seq "$runs"); do
  echo "bare $(measure "$bare")"
  echo "game $(measure "$probe")"
done
INNER

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$inner" "$probe" "$bare" "$game" "$runs" | python3 -c '
import statistics, sys
times, rss = {"bare": [], "game": []}, {"bare": [], "game": []}
for line in sys.stdin:
    who, us, kb = line.split()
    times[who].append(int(us) / 1000)
    rss[who].append(int(kb))
for who, label in (("bare", "bare window"), ("game", "game splash")):
    t = times[who]
    print("%s: median %7.1f ms  (min %.1f, max %.1f, %d runs)" % (label, statistics.median(t), min(t), max(t), len(t)))
ratio = statistics.median(times["game"]) / statistics.median(times["bare"])
print("ratio game / bare: %.2f  (target 1.50 or less)" % ratio)
for who, label in (("bare", "bare window"), ("game", "game")):
    print("peak memory, %s: %.1f MiB" % (label, max(rss[who]) / 1024))
'
