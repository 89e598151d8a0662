#!/usr/bin/env bash
# Idle CPU of the windowed game per screen: a real window under Xvfb on the real clock, each screen reached by a
# harness script and then left alone; the share of one core is read from /proc over IDLE_SECONDS (default 20).
# Every screen runs at once, each in its own game and X server: each uses a percent of one core or so, and the
# longer window measures finer than the 10 ms ticks /proc counts in.
# Usage: bench/idle_cpu.sh BINARY [LABEL]. TILEPATH_RENDERER=software|accelerated picks the renderer;
# IDLE_DISPLAY=N makes the X servers use display numbers from N up (default: the first free ones from 60).
set -euo pipefail
bin=$1
label=${2:-$(basename "$bin")}
seconds=${IDLE_SECONDS:-20}
assets=${ASSETS:-$(cd "$(dirname "$bin")/assets" && pwd)}

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "idle_cpu: installing xvfb (a virtual X server for real windows without a screen)"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends xvfb >/dev/null
fi

work=$(mktemp -d)
xpids=()
# The X servers are waited for, so a run straight after this one finds the displays free.
trap 'for p in "${xpids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

next_display=${IDLE_DISPLAY:-60}
free_display() {  # sets `display` to a display number no X server holds, from next_display up
  local n=$next_display
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  display=$n
  next_display=$((n + 1))
}

hz=$(getconf CLK_TCK)
# measure NAME FROM LENGTH SCRIPT-LINES...: the game's CPU from FROM seconds after its start, over LENGTH.
measure() {
  local name=$1 from=$2 length=$3
  shift 3
  local data="$work/$name" gpid t0 t1 status=0
  mkdir -p "$data"
  printf '%s\n' "$@" 'wait 120' > "$data/idle.txt"
  DISPLAY=:$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin" --skip-welcome-gift --assets "$assets" \
    --data-dir "$data/prefs" --script "$data/idle.txt" >/dev/null 2>&1 &
  gpid=$!
  sleep "$from"
  t0=$(awk '{print $14+$15}' "/proc/$gpid/stat" 2>/dev/null || true)
  sleep "$length"
  t1=$(awk '{print $14+$15}' "/proc/$gpid/stat" 2>/dev/null || true)
  kill "$gpid" 2>/dev/null || true
  wait "$gpid" 2>/dev/null || status=$?
  if [ -z "$t0" ] || [ -z "$t1" ]; then  # the game ended before the measurement did: say so, measure the rest
    printf '%-12s %-30s %s\n' "$label" "$name" "ended early (exit status $status), not measured"
    return
  fi
  printf '%-12s %-30s %s\n' "$label" "$name" \
    "$(awk -v a=$((t1 - t0)) -v b=$((length * hz)) 'BEGIN{printf "%.2f%% of one core", 100*a/b}')"
}

# start NAME FROM LENGTH SCRIPT-LINES...: one screen's X server and game, measured in the background.
names=()
mpids=()
start() {
  free_display
  Xvfb ":$display" -screen 0 1024x1280x24 -nolisten tcp >/dev/null 2>&1 &
  xpids+=($!)
  sleep 1
  names+=("$1")
  measure "$@" > "$work/${#names[@]}.line" &
  mpids+=($!)
}

to_level_grid=('wait 2.5' 'tap Canvas/Home/ClassicButton' 'wait 1' 'tap Canvas/Worlds/World_0')
to_level=("${to_level_grid[@]}" 'wait 1' 'tap Canvas/Levels/Scroll/Viewport/Content/Level_0')
start "home" 8 "$seconds" 'wait 2.5'
start "home settings open" 8 "$seconds" 'wait 2.5' 'tap Canvas/Home/SettingsButton'
start "world list" 8 "$seconds" 'wait 2.5' 'tap Canvas/Home/ClassicButton'
start "level grid" 8 "$seconds" "${to_level_grid[@]}"
# Level 1 of Classic, where a hand shows the first move three times (about 8 s from the level's start, 5 s after
# the game's) and then rests until a touch: the animation on its own, then the screen at rest.
start "game screen, hand showing" 6 6 "${to_level[@]}"
start "game screen, hand resting" 16 "$seconds" "${to_level[@]}"
wait "${mpids[@]}"
for i in $(seq ${#names[@]}); do cat "$work/$i.line"; done
