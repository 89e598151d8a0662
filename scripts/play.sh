#!/usr/bin/env bash
# Installs what is missing, builds the game (only the game: no tests or benchmarks) and starts it in a window.
# Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

# With no display there is no window to open: say so before a build the player would wait for in vain (the game
# checks again itself). Options that open no window, and a video driver the caller chose, need no display.
needs_window=1
for a in "$@"; do
  case "$a" in --headless | --help | --version | --list-notifications | --analytics-summary) needs_window=0 ;; esac
done
if [ $needs_window -eq 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "play: there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset);" \
       "scripts/play.sh --headless plays without one" >&2
  exit 1
fi

scripts/setup.sh --play
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
# A first build leaves the tests out, so it needs none of their packages; a tree the test command configured
# keeps them.
if [ ! -f build/CMakeCache.txt ]; then options+=(-DTILEPATH_TESTS=OFF -DTILEPATH_BENCH=OFF); fi
TILEPATH_BUILD_TARGET=tilepath scripts/build.sh build "${options[@]}"
exec build/tilepath "$@"
