#!/usr/bin/env bash
# Sets up, builds and runs every test twice: a normal build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer. Ends with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(nproc)
bash scripts/build.sh build-sanitize -DPELKORA_SANITIZE=ON -DPELKORA_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
(cd build-sanitize && ctest --output-on-failure -j "$jobs")
# The normal build also checks that the picture generator still draws the committed assets.
bash scripts/build.sh build -DPELKORA_PICTURE_GENERATOR=ON
cd build && ctest --output-on-failure -j "$jobs"
