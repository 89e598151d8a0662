#!/usr/bin/env bash
# Runs every benchmark in one go on this machine (so figures are side by side with their floors) and prints
# what docs/performance.md records. Usage: bench/run.sh [BUILD_DIR] (default: build, a RelWithDebInfo tree).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake --build "$build" -j"$(nproc)" >/dev/null

echo "== start-up: process start to the first presented frame of scene 1 (headless)"
"$build/bench/startup_bench" --benchmark_min_time=2

echo "== frame: 40 images and 10 texts, headless software rendering"
"$build/bench/frame_bench"

echo "== screens: game screen while the ball runs, level grid while it scrolls, next to a bare SDL floor"
"$build/bench/screen_frame_bench"

for b in "$build"/bench/*_bench; do
  case "$(basename "$b")" in startup_bench|frame_bench|screen_frame_bench) continue ;; esac
  echo "== $(basename "$b")"
  "$b"
done

if command -v valgrind >/dev/null 2>&1; then
  echo "== instructions per frame (callgrind; 40 images + 10 texts)"
  count() {
    local out
    out=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$out" "$build/bench/frame_bench" --frames "$1" "$2" >/dev/null 2>&1
    callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",","",$1); print $1}'
    rm -f "$out"
  }
  for w in 540 720; do
    a=$(count 10 $w)
    b=$(count 60 $w)
    echo "${w}px wide: $(( (b - a) / 50 )) instructions per frame"
  done
  echo "== instructions per frame of the screens (callgrind, 540x960, 90 measured frames)"
  for c in floor game grid; do
    out=$(mktemp)
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
      "$build/bench/screen_frame_bench" --count "$c" 540 >/dev/null 2>&1
    echo "$c: $(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",","",$1); printf "%d", $1/90}') instructions per frame"
    rm -f "$out"
  done
fi

if command -v Xvfb >/dev/null 2>&1; then
  # Real windows under Xvfb on the real clock. The world list is still once its cards have flown in; the home
  # screen keeps its board motif drifting, so it is measured too, as the cost of a gently animated screen.
  Xvfb :97 -screen 0 1024x1280x24 >/dev/null 2>&1 &
  xpid=$!
  sleep 1
  cpu() {  # cpu SCRIPT LABEL: CPU share of the game over 10 s, from 6 s after start
    local data
    data=$(mktemp -d)
    DISPLAY=:97 SDL_VIDEODRIVER=x11 "$build/tilepath" --skip-welcome-gift --data-dir "$data" --script "$1" &
    local gpid=$!
    sleep 6
    local t0 t1 hz
    t0=$(awk '{print $14+$15}' /proc/$gpid/stat)
    sleep 10
    t1=$(awk '{print $14+$15}' /proc/$gpid/stat)
    hz=$(getconf CLK_TCK)
    kill $gpid 2>/dev/null || true
    wait $gpid 2>/dev/null || true
    rm -rf "$data"
    echo "$2: $(awk -v a=$((t1 - t0)) -v b=$((10 * hz)) 'BEGIN{printf "%.2f%%", 100*a/b}') of one core"
  }
  still=$(mktemp)
  printf 'wait 2.5\ntap Canvas/Home/ClassicButton\nwait 30\n' > "$still"
  home=$(mktemp)
  printf 'wait 30\n' > "$home"
  echo "== idle CPU of the windowed game (Xvfb, 10 s)"
  cpu "$still" "world list (nothing animating)"
  cpu "$home" "home screen (drifting motif)"
  kill $xpid 2>/dev/null || true
  rm -f "$still" "$home"
fi
