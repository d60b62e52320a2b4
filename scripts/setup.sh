#!/usr/bin/env bash
# Installs the Debian packages the game is built, run and tested with, and
# any further packages named on the command line. qt6-wayland lets the game
# run on a Wayland desktop without X; weston is the Wayland desktop the tests
# run it on.
set -euo pipefail
packages=(
  "$@"
  g++ cmake ninja-build
  qt6-base-dev qt6-translations-l10n libxcb1-dev
  qt6-wayland
  libsqlite3-dev sqlite3
  libfluidsynth-dev timgm6mb-soundfont
  fonts-liberation
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox libxcb-xtest0-dev
  # The formatting test checks against clang-format 14: another version may
  # format the same file otherwise.
  clang-format-14
  weston
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
