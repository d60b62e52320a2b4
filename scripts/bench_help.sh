#!/usr/bin/env bash
# The help file's cost: for the delivered rushelp.txt and for files of 1, 5
# and 50 MiB, as one long line and as ordinary lines, in one X server (Xvfb):
#   splash   median time from the process start to the splash on the screen
#            (tests/app/startup_probe), and its excess over the delivered file
#   F1       the longest pause of the window's event loop from F1 until a
#            second later (tests/app/help_probe, after OK on the splash)
#   peak     the highest peak resident memory of the F1 runs, and the budget:
#            the file's size times 4 plus the peak with the delivered file
#   bash scripts/bench_help.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
runs=${2:-5}

[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j4 --target Pelkora startup_probe help_probe pelkora_data >/dev/null

game=$build/game
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One game folder per case, each with its own help file.
cases="delivered"
for mib in 1 5 50; do cases="$cases line-$mib lines-$mib"; done
for c in $cases; do
  mkdir "$work/$c"
  for f in pelbase.mdb Pelkora mus1.mid mus2.mid mus3.mid mus4.mid mus5.mid; do cp "$game/$f" "$work/$c/"; done
done
cp "$game/rushelp.txt" "$work/delivered/"
python3 - "$work" "$game/rushelp.txt" <<'PY'
import sys
work, delivered = sys.argv[1], open(sys.argv[2], 'rb').read()
for mib in (1, 5, 50):
    size = mib << 20
    # One line of the Windows-1251 letter Zhe, and the delivered text over and over.
    open(f'{work}/line-{mib}/rushelp.txt', 'wb').write(b'\xc6' * size)
    open(f'{work}/lines-{mib}/rushelp.txt', 'wb').write((delivered * (size // len(delivered) + 1))[:size])
PY

# The runs, inside the X server.
cat >"$work/runs.sh" <<'INNER'
set -euo pipefail
unset QT_QPA_PLATFORM
build=$1 work=$2 runs=$3 cases=$4
# One run: its wall time in microseconds, peak memory in kilobytes and output.
measure() {
  local folder=$1 program=$2 out err start end
  out=$(mktemp)
  err=$(mktemp)
  start=$(date +%s%N)
  (cd "$folder" && /usr/bin/time -f '%M' -o "$out" "$program" >"$err.stdout" 2>"$err") ||
    { echo "$program in $folder failed:" >&2; cat "$err" "$out" >&2; exit 1; }
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(tail -n 1 "$out") $(cat "$err.stdout")"
  rm -f "$out" "$err" "$err.stdout"
}
measure "$work/delivered" "$build/tests/app/startup_probe" >/dev/null  # warm-up
for _ in $(seq "$runs"); do
  for c in $cases; do
    echo "$c splash $(measure "$work/$c" "$build/tests/app/startup_probe")"
    echo "$c help $(measure "$work/$c" "$build/tests/app/help_probe")"
  done
done
INNER

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/runs.sh" "$build" "$work" "$runs" "$cases" | python3 -c '
import statistics, sys
splash, pause, peak = {}, {}, {}
order = []
for line in sys.stdin:
    parts = line.split()
    case, kind, us, kb = parts[0], parts[1], int(parts[2]), int(parts[3])
    if case not in order: order.append(case)
    if kind == "splash":
        splash.setdefault(case, []).append(us / 1000)
    else:
        pause.setdefault(case, []).append(int(parts[4]))
        peak[case] = max(peak.get(case, 0), kb)
base_splash = statistics.median(splash["delivered"])
base_peak = peak["delivered"] / 1024
size = {"delivered": 0}
for mib in (1, 5, 50):
    size["line-%d" % mib] = size["lines-%d" % mib] = mib
print("%-10s %10s %9s %13s %11s %12s" % ("help file", "splash ms", "+ ms", "F1 pause ms", "peak MiB", "budget MiB"))
for case in order:
    s = statistics.median(splash[case])
    budget = size[case] * 4 + base_peak
    print("%-10s %10.0f %9.0f %13d %11.1f %12.1f" % (case, s, s - base_splash, max(pause[case]), peak[case] / 1024, budget))
print("(line-N: one line of N MiB; lines-N: the delivered text repeated to N MiB; F1 pause: the longest of the runs)")
'
