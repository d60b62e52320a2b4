#!/usr/bin/env bash
# Measures the share of one core that the background music takes while it
# plays, for each track in turn: scripts/bench_music.sh [BUILD_DIR] [SECONDS]
# Target: under 5 % of one core.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
bash scripts/build.sh "$dir"
for n in 1 2 3 4 5; do
  "$dir/tests/music/music_bench" "${2:-10}" "$dir/game/mus$n.mid"
done
