#!/usr/bin/env bash
# Sets up, builds and starts the game from its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
cd build/game
exec ./Pelkora
