#!/usr/bin/env bash
# Configures and builds one tree: scripts/build.sh [DIR [extra cmake args...]] (default DIR: build).
# TILEPATH_BUILD_TARGET names the one target to build (and what it needs); unset, everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" "${generator[@]}" "$@"
else
  cmake -S . -B "$dir" "$@" >/dev/null
fi
target=()
if [ -n "${TILEPATH_BUILD_TARGET:-}" ]; then target=(--target "$TILEPATH_BUILD_TARGET"); fi
cmake --build "$dir" -j"$(nproc)" "${target[@]}"
