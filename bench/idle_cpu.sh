#!/usr/bin/env bash
# Idle CPU of the windowed game per screen: a real window under Xvfb on the real clock, each screen reached by a
# harness script and then left alone; the share of one core is read from /proc over 10 s, from 8 s after start.
# Usage: bench/idle_cpu.sh BINARY [LABEL]. TILEPATH_RENDERER=software|accelerated picks the renderer.
set -euo pipefail
bin=$1
label=${2:-$(basename "$bin")}
display=:${IDLE_DISPLAY:-97}
assets=${ASSETS:-$(cd "$(dirname "$bin")/assets" && pwd)}

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "idle_cpu: installing xvfb (a virtual X server for real windows without a screen)"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends xvfb >/dev/null
fi
Xvfb "$display" -screen 0 1024x1280x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
# Waited for, so a run straight after this one finds the display free.
trap 'kill $xpid 2>/dev/null || true; wait $xpid 2>/dev/null || true' EXIT
sleep 1

hz=$(getconf CLK_TCK)
measure() {  # measure NAME SCRIPT-LINES...
  local name=$1
  shift
  local data script gpid t0 t1
  data=$(mktemp -d)
  script="$data/idle.txt"
  printf '%s\n' "$@" 'wait 60' > "$script"
  DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin" --skip-welcome-gift --assets "$assets" \
    --data-dir "$data/prefs" \
    --script "$script" \
    >/dev/null 2>&1 &
  gpid=$!
  sleep 8
  t0=$(awk '{print $14+$15}' "/proc/$gpid/stat" 2>/dev/null || true)
  sleep 10
  t1=$(awk '{print $14+$15}' "/proc/$gpid/stat" 2>/dev/null || true)
  kill "$gpid" 2>/dev/null || true
  local status=0
  wait "$gpid" 2>/dev/null || status=$?
  rm -rf "$data"
  if [ -z "$t0" ] || [ -z "$t1" ]; then  # the game ended before the measurement did: say so, measure the rest
    printf '%-12s %-22s %s\n' "$label" "$name" "ended early (exit status $status), not measured"
    return
  fi
  printf '%-12s %-22s %s\n' "$label" "$name" \
    "$(awk -v a=$((t1 - t0)) -v b=$((10 * hz)) 'BEGIN{printf "%.2f%% of one core", 100*a/b}')"
}

measure "home" 'wait 2.5'
measure "home settings open" 'wait 2.5' 'tap Canvas/Home/SettingsButton'
measure "world list" 'wait 2.5' 'tap Canvas/Home/ClassicButton'
measure "level grid" 'wait 2.5' 'tap Canvas/Home/ClassicButton' 'wait 1' 'tap Canvas/Worlds/World_0'
measure "game screen" 'wait 2.5' 'tap Canvas/Home/ClassicButton' 'wait 1' 'tap Canvas/Worlds/World_0' 'wait 1' \
  'tap Canvas/Levels/Scroll/Viewport/Content/Level_0'
