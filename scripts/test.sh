#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. The screenshot writers (label "docs") run from scripts/docs.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

echo "== build and test (RelWithDebInfo)"
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILEPATH_TESTS=ON -DTILEPATH_BENCH=ON
ctest --test-dir build --output-on-failure -j"$jobs" -LE docs

echo "== build and test under AddressSanitizer + UndefinedBehaviorSanitizer"
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTILEPATH_SANITIZE=ON -DTILEPATH_TESTS=ON -DTILEPATH_BENCH=OFF
# Leak checking is off: the system's audio and font libraries keep allocations until exit.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE "sanitize-skip|docs"
