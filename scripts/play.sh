#!/usr/bin/env bash
# Installs what is missing, builds the game (only the game: no tests or benchmarks) and starts it in a window.
# Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --play
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
# A first build leaves the tests out, so it needs none of their packages; a tree the test command configured
# keeps them.
if [ ! -f build/CMakeCache.txt ]; then options+=(-DTILEPATH_TESTS=OFF -DTILEPATH_BENCH=OFF); fi
TILEPATH_BUILD_TARGET=tilepath scripts/build.sh build "${options[@]}"
exec build/tilepath "$@"
