#!/usr/bin/env bash
# Installs what is missing, builds, and renews the pictures in docs/screenshots: the desktop's (the tests labelled
# "docs") and the browser build's (its browser test, told to keep its pictures there).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILEPATH_TESTS=ON
ctest --test-dir build --output-on-failure -j"$(nproc)" -L docs
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
scripts/web.sh --test docs/screenshots
