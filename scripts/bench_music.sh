#!/usr/bin/env bash
# Measures the share of one core that the background music takes while it
# plays: scripts/bench_music.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
bash scripts/build.sh "$dir"
"$dir/tests/music/music_bench" "${2:-10}"
