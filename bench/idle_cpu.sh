#!/usr/bin/env bash
# Idle CPU of the windowed game per screen and pop-up: a real window under Xvfb on the real clock, each screen
# reached by a harness script and then left alone; the share of one core is read from /proc over IDLE_SECONDS
# (default 20), from well after the screen's own entrance and any motion that eases to rest. Every screen runs at
# once, each in its own game and X server: each uses a percent of one core or so, and the longer window measures
# finer than the 10 ms ticks /proc counts in.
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
# measure NAME FROM LENGTH [first-launch] [assets DIR] SCRIPT-LINES...: the game's CPU from FROM seconds after its
# start, over LENGTH. `first-launch` starts as a new player does (with the welcome gift); `assets DIR` runs on
# other assets.
measure() {
  local name=$1 from=$2 length=$3
  shift 3
  local skip=(--skip-welcome-gift) use=$assets
  if [ "${1:-}" = first-launch ]; then skip=(); shift; fi
  if [ "${1:-}" = assets ]; then use=$2; shift 2; fi
  local data="$work/$name" gpid t0 t1 status=0
  mkdir -p "$data"
  printf '%s\n' "$@" 'wait 120' > "$data/idle.txt"
  DISPLAY=:$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin" "${skip[@]}" --assets "$use" \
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

# Paths a player takes, as the harness scripts in tests/e2e/scripts take them. Each ends by checking that the
# screen or page is there, so a path the game no longer takes ends the run early instead of measuring elsewhere.
home=('wait-until-active Canvas/Home/ClassicButton 4' 'wait 0.5')
to_world_list=("${home[@]}" 'tap Canvas/Home/ClassicButton' 'wait 1' 'expect-scene 2')
to_level_grid=("${to_world_list[@]}" 'tap Canvas/Worlds/World_0' 'wait 1' 'expect-scene 3')
to_level=("${to_level_grid[@]}" 'tap Canvas/Levels/Scroll/Viewport/Content/Level_0' 'wait 1' 'expect-scene 4')
# One slide wins Classic level 1 (tests/e2e/scripts/first_level.txt).
win_level_1=("${to_level[@]}" 'drag -82 -100 83 -100 0.2')
# Skips Classic level N+1 (the progress before it set up): its win card offers the level's pop-ups.
skip_level() {
  skipped=('ads fail interstitial' 'set-setting continue_play_mode Classic' "set-setting continue_play_level $1"
           "set-setting unlocked_level_Classic_0 $1" 'wait-until-active Canvas/Home/PlayButton 4' 'wait 0.5'
           'tap Canvas/Home/PlayButton' 'wait 1' 'expect-scene 4' 'tap Canvas/Game/SkipButton' 'wait 0.5'
           'tap Canvas/Dialogs/SkipLevelDialog/Card/SkipButton')
}
# The shipped configuration offers the watch-to-unlock page at no level: assets of links to the real ones but for
# a configuration of its own offer it at the win of level 1. (The build's folders may be links into the sources:
# nothing is written through them.)
unlock_assets="$work/assets-watch-to-unlock"
mkdir -p "$unlock_assets/config"
for entry in "$assets"/*; do
  [ "$(basename "$entry")" = config ] || ln -s "$(readlink -f "$entry")" "$unlock_assets/"
done
for entry in "$assets"/config/*; do
  [ "$(basename "$entry")" = ad_configs.json ] || ln -s "$(readlink -f "$entry")" "$unlock_assets/config/"
done
sed 's/"WatchToUnlockPopList_LC": \[\]/"WatchToUnlockPopList_LC": [1]/' "$assets/config/ad_configs.json" \
  > "$unlock_assets/config/ad_configs.json"

# Screens.
start "home" 10 "$seconds" "${home[@]}"
start "home settings open" 12 "$seconds" "${home[@]}" 'tap Canvas/Home/SettingsButton' \
  'wait-until-active Canvas/Home/Settings/Card/DoneButton 2'
start "world list" 10 "$seconds" "${to_world_list[@]}"
start "level grid" 20 "$seconds" "${to_level_grid[@]}"
# With the music switched off nothing plays: the audio device rests too.
start "level grid, music off" 22 "$seconds" "${home[@]}" 'tap Canvas/Home/SettingsButton' 'wait 1' \
  'tap Canvas/Home/Settings/Card/MusicSwitch' 'wait 0.5' 'tap Canvas/Home/Settings/Card/DoneButton' 'wait 1' \
  "${to_level_grid[@]:2}"
# Level 1 of Classic, where a hand shows the first move three times (about 8 s from the level's start, 5 s after
# the game's) and then rests until a touch: the animation on its own, then the screen at rest.
start "game screen, hand showing" 8 6 "${to_level[@]}"
start "game screen, hand resting" 20 "$seconds" "${to_level[@]}"
start "daily puzzle" 12 "$seconds" "${home[@]}" 'tap Canvas/Home/DailyButton' 'wait 1.5' 'expect-scene 6'
# The game screen's cards.
start "pause card" 20 "$seconds" "${to_level[@]}" 'tap Canvas/Game/PauseButton' \
  'wait-until-active Canvas/Dialogs/PauseDialog 2'
start "skip card" 20 "$seconds" "${to_level[@]}" 'tap Canvas/Game/SkipButton' \
  'wait-until-active Canvas/Dialogs/SkipLevelDialog 2'
start "win card" 20 "$seconds" "${win_level_1[@]}" 'wait-until-active Canvas/Dialogs/WinDialog/Card/NextButton 6'
# The pop-up pages: the first launch's welcome gift and, once claimed, the menu ad; a day later the home screen
# offers the daily gift, two hours away the offline earnings; the back key on home opens the exit pop-up; the
# levels configured for them offer the gift box (and with a video watched, the rubies it added), the rating, the
# sharing and the watch-to-unlock pages.
start "welcome gift page" 14 "$seconds" first-launch \
  'wait-until-active AdManager/Canvas/WelcomeGiftPage/PopUp/ClaimBtn 3'
start "menu ad page" 18 "$seconds" first-launch 'wait-until-active AdManager/Canvas/WelcomeGiftPage/PopUp/ClaimBtn 3' \
  'wait 0.6' 'tap AdManager/Canvas/WelcomeGiftPage/PopUp/ClaimBtn' \
  'wait-until-active AdManager/Canvas/MenuAdPage/Content/MenuAdImg 4'
start "daily gift page" 22 "$seconds" "${home[@]}" 'wait 1' 'clock +25' 'tap Canvas/Home/ClassicButton' 'wait 1' \
  'key back' 'wait-until-active Canvas/DailyGiftPage/PopUp/Claim 5'
start "offline earnings page" 22 "$seconds" "${home[@]}" 'wait 1' 'background 7200' 'tap Canvas/Home/ClassicButton' \
  'wait 1' 'key back' 'wait-until-active Canvas/OfflineEarningsPage/PopUp/Claim 5'
start "exit pop-up" 12 "$seconds" "${home[@]}" 'key back' 'wait 0.6' 'expect-active Canvas/ExitPopUp/PopUp_NoAd'
skip_level 14
start "gift box page" 22 "$seconds" "${skipped[@]}" \
  'wait-until-active AdManager/Canvas/GiftBoxPopUp/PopUp/ContinueBtn 4'
start "rubies added page" 26 "$seconds" 'ads fill rewarded' "${skipped[@]}" \
  'wait-until-active AdManager/Canvas/GiftBoxPopUp/PopUp/ContinueBtn 4' 'wait 0.5' \
  'tap AdManager/Canvas/GiftBoxPopUp/PopUp/ContinueBtn' 'wait 0.2' 'ads earn' 'ads close' \
  'wait-until-active AdManager/Canvas/CoinsAddedPopUp/PopUp/Claim2XBtn 3'
skip_level 7
start "rate page" 22 "$seconds" "${skipped[@]}" 'wait-until-active AdManager/Canvas/RatePage/PopUp 4'
skip_level 44
start "share page" 22 "$seconds" "${skipped[@]}" 'wait-until-active AdManager/Canvas/SharePage/PopUp/ShareBtn 4'
start "watch to unlock page" 24 "$seconds" assets "$unlock_assets" 'ads fail interstitial' "${win_level_1[@]}" \
  'wait-until-active AdManager/Canvas/WatchToUnlockPopUp/PopUp/WatchTounlockPop 6'
wait "${mpids[@]}"
for i in $(seq ${#names[@]}); do cat "$work/$i.line"; done
