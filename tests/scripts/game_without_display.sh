#!/usr/bin/env bash
# The game on a machine with no display: a windowed start (and scripts/play.sh) fails at once, saying so and pointing at --headless,
# instead of running in SDL's invisible off-screen window; a listing opens no window and no audio device and
# prints no library noise.
set -u
game=$1
play=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER)

out=$(timeout 20 "${no_display[@]}" "$game" --data-dir "$work/data" 2>&1 </dev/null)
rc=$?
if [ $rc -eq 0 ] || [ $rc -eq 124 ]; then echo "windowed start with no display: exit $rc, wanted a failure"; failures=$((failures + 1)); fi
grep -q "no display" <<<"$out" && grep -q -- "--headless" <<<"$out" \
  || { echo "windowed start with no display said:"; echo "$out"; failures=$((failures + 1)); }

# scripts/play.sh says the same before it installs or builds anything.
out=$(timeout 20 "${no_display[@]}" bash "$play" 2>&1 </dev/null)
rc=$?
[ $rc -eq 1 ] && grep -q -- "--headless" <<<"$out" \
  || { echo "play.sh with no display: exit $rc, said:"; echo "$out"; failures=$((failures + 1)); }

# A headless run leaves notifications scheduled; listing them needs no display and prints only them.
timeout 60 env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --skip-welcome-gift \
  --data-dir "$work/data" --exit-on-scene 1 >/dev/null 2>&1 </dev/null
out=$(timeout 20 "${no_display[@]}" "$game" --data-dir "$work/data" --list-notifications 2>"$work/stderr" </dev/null)
rc=$?
[ $rc -eq 0 ] || { echo "--list-notifications: exit $rc"; failures=$((failures + 1)); }
grep -q "id=" <<<"$out" || { echo "--list-notifications listed nothing"; failures=$((failures + 1)); }
[ -s "$work/stderr" ] && { echo "--list-notifications printed on stderr:"; cat "$work/stderr"; failures=$((failures + 1)); }

exit $((failures > 0))
