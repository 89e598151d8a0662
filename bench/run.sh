#!/usr/bin/env bash
# Measures every performance figure docs/performance.md records, in one run on this machine, and prints them as
# markdown tables with the command behind each: frame cost of the measured screens next to the strict floor (wall
# clock and callgrind instructions), the slowest frames of scene changes, idle CPU per screen in a real window for
# both renderers, start-up, first window frame, shutdown and peak RSS next to a bare SDL2 program on the game's own
# drawing path, the level solver and checker, the daily puzzle, and analytics.
#
# With --baseline the same figures of a second build stand beside each one (before, then after): every measured
# command runs once per repeat for each build, the two taking turns (before first in odd repeats, after first in
# even ones), so a change of load hits both alike; a table cell is the median of its repeats. The load average (1
# minute, the median over that part's runs of each build) stands in the last column of every table.
#
# Usage: bench/run.sh [BUILD_DIR] [RUNS] [--baseline BASE_DIR]
#   BUILD_DIR  a RelWithDebInfo build tree with the benchmarks (default: build); built first with -j3
#   RUNS       repeats behind each median (default 5; the idle figures, about 45 s a run, take (RUNS+1)/2)
#   BASE_DIR   an earlier build of the same kind, measured alongside (not rebuilt); the start-up figures of both
#              are taken by this build's process_bench and bare floor program, so the floors are one program
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
positional=()
base=""
while [ $# -gt 0 ]; do
  case $1 in
    --baseline) base=$(cd "$2" && pwd); shift 2 ;;
    *) positional+=("$1"); shift ;;
  esac
done
build=$(cd "${positional[0]:-build}" && pwd)
runs=${positional[1]:-5}
idle_runs=$(( (runs + 1) / 2 ))
cmake --build "$build" -j3 >/dev/null
source_of() { sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$1/CMakeCache.txt"; }
revision_of() { git -C "$(source_of "$1")" rev-parse --short HEAD 2>/dev/null || echo unknown; }
source_dir=$(source_of "$build")
tables="$here/bench/tables.awk"

# The builds measured, as side:dir, in the order of odd repeats.
sides=("after:$build")
if [ -n "$base" ]; then sides=("before:$base" "after:$build"); fi
work=$(mktemp -d)
xpid=""
trap 'if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT

load() { cut -d' ' -f1-3 /proc/loadavg; }
load1() { cut -d' ' -f1 /proc/loadavg; }
median_of() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'; }

# The order of the sides in repeat $1: before first in odd repeats, after first in even ones.
sides_in() {
  if [ $(( $1 % 2 )) -eq 1 ] || [ ${#sides[@]} -eq 1 ]; then printf '%s\n' "${sides[@]}"
  else printf '%s\n' "${sides[@]}" | tac; fi
}

# measure PART REPEATS COMMAND...: runs COMMAND (with @B@ standing for each build's directory) REPEATS times for
# each build, taking turns; keeps each output in $work/PART/SIDE.N and the load before each in $work/PART/SIDE.load.
measure() {
  local part=$1 repeats=$2
  shift 2
  mkdir -p "$work/$part"
  for i in $(seq "$repeats"); do
    while IFS=: read -r side dir; do
      local cmd=()
      for a in "$@"; do cmd+=("${a//@B@/$dir}"); done
      load1 >>"$work/$part/$side.load"
      "${cmd[@]}" >"$work/$part/$side.$i" 2>/dev/null || echo "(failed: ${cmd[*]})" >>"$work/$part/$side.$i"
    done < <(sides_in "$i")
  done
}

# report PART: the part's tables, the median of the repeats, the two builds side by side with their loads.
report() {
  local part=$1
  for s in "${sides[@]}"; do
    local side=${s%%:*}
    awk -v mode=median -f "$tables" "$work/$part/$side".[0-9]* >"$work/$part/$side.md"
  done
  local after_load before_load
  after_load=$(median_of <"$work/$part/after.load")
  if [ -n "$base" ]; then
    before_load=$(median_of <"$work/$part/before.load")
    awk -v mode=sides -v load_before="$before_load" -v load_after="$after_load" -f "$tables" \
      "$work/$part/before.md" "$work/$part/after.md"
  else
    echo "(load average $after_load over these runs)"
    echo
    cat "$work/$part/after.md"
  fi
}

# A display number no X server holds, for the real windows (Xvfb).
free_display() {
  for n in $(seq 60 99); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      echo "$n"
      return
    fi
  done
  echo 99
}

echo "# Performance run"
echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores of $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo |
  head -1), load average $(load) at the start."
echo
echo "- after: build $build (source $source_dir at $(revision_of "$build"))"
if [ -n "$base" ]; then echo "- before: build $base (source $(source_of "$base") at $(revision_of "$base"))"; fi
echo
echo "Commands name the after build; the before build runs the same ones from its own tree."

echo
echo "## Frames: measured screens next to the strict floor (headless software renderer)"
echo
echo "\`$build/bench/screen_frame_bench --runs 1\`, $runs times"
echo
measure frames "$runs" @B@/bench/screen_frame_bench --runs 1
report frames

if command -v valgrind >/dev/null 2>&1; then
  echo
  echo "Instructions per frame under callgrind (only the 90 measured frames are counted; the counts do not move with"
  echo "the load, so each is taken once):"
  echo
  echo "\`valgrind --tool=callgrind --instr-atstart=no $build/bench/screen_frame_bench --count CASE WIDTH\`"
  echo
  per_frame() { callgrind_annotate "$1" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",","",$1); printf "%.0f", $1/90}'; }
  mkdir -p "$work/callgrind"
  for s in "${sides[@]}"; do
    side=${s%%:*}
    dir=${s#*:}
    load1 >>"$work/callgrind/$side.load"
    for w in 540 720; do
      for c in floor game grid; do
        valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/callgrind/$side-$c-$w" \
          "$dir/bench/screen_frame_bench" --count "$c" "$w" >/dev/null 2>&1 &
      done
      wait
    done
    {
      echo "| case | 540x960 | x floor | 720x1280 | x floor |"
      echo "|---|---|---|---|---|"
      for c in floor game grid; do
        case $c in
          floor) name="strict floor" ;;
          game) name="game screen, ball running" ;;
          grid) name="level grid, scrolling" ;;
        esac
        line="| $name |"
        for w in 540 720; do
          n=$(per_frame "$work/callgrind/$side-$c-$w")
          f=$(per_frame "$work/callgrind/$side-floor-$w")
          line="$line $(awk -v n="$n" -v f="$f" 'BEGIN{printf "%.1f M | %.2fx", n/1e6, n/f}') |"
        done
        echo "$line"
      done
    } >"$work/callgrind/$side.1"
  done
  report callgrind
fi

echo
echo "## Scene changes: the slowest frames of a walk through the screens (headless software renderer)"
echo
echo "\`$build/bench/screen_frame_bench --scenes --runs 1\`, $runs times"
echo
measure scenes "$runs" @B@/bench/screen_frame_bench --scenes --runs 1
report scenes

if command -v Xvfb >/dev/null 2>&1; then
  echo
  echo "## Idle CPU per screen, in a real window (Xvfb, /proc over 20 s, the hand's demonstration over 6 s; every screen at once)"
  echo
  echo "Median of $idle_runs run(s) per screen, renderer and build."
  echo
  echo "\`TILEPATH_RENDERER=software|accelerated bench/idle_cpu.sh $build/tilepath LABEL\`"
  echo
  mkdir -p "$work/idle"
  for i in $(seq "$idle_runs"); do
    while IFS=: read -r side dir; do
      for r in software accelerated; do
        load1 >>"$work/idle/$side.load"
        TILEPATH_RENDERER=$r "$here/bench/idle_cpu.sh" "$dir/tilepath" "$r" >>"$work/idle/$side.lines" 2>/dev/null || true
      done
    done < <(sides_in "$i")
  done
  for s in "${sides[@]}"; do
    side=${s%%:*}
    # Lines read "RENDERER SCREEN... N.NN% of one core".
    awk '
      match($0, /[0-9.]+% of one core/) {
        r = $1; rest = substr($0, length($1) + 1, RSTART - length($1) - 1); gsub(/^ +| +$/, "", rest)
        v = substr($0, RSTART); sub(/%.*/, "", v)
        if (!(rest in seen)) { seen[rest] = 1; order[++n] = rest }
        vals[r, rest] = vals[r, rest] " " v
      }
      function median(s,   a, k, i, j, t) {
        k = split(s, a, " "); if (k == 0) return "-"
        for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
        return sprintf("%.2f%%", k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2)
      }
      END {
        print "| screen (share of one core) | software renderer | accelerated renderer |"
        print "|---|---|---|"
        for (i = 1; i <= n; i++) printf "| %s | %s | %s |\n", order[i], median(vals["software", order[i]]), median(vals["accelerated", order[i]])
      }' "$work/idle/$side.lines" >"$work/idle/$side.1" 2>/dev/null || true
  done
  report idle

  echo
  echo "## Start-up, first window frame, shutdown and memory (whole processes)"
  echo
  display=$(free_display)
  Xvfb ":$display" -screen 0 1024x1280x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  sleep 1
  echo "\`DISPLAY=:$display $build/bench/process_bench --runs 1 --game BUILD\` (under \`Xvfb :$display -screen 0"
  echo "1024x1280x24\`), $runs times for each build"
  echo
  saved_display=${DISPLAY-}
  export DISPLAY=":$display"
  measure process "$runs" "$build/bench/process_bench" --runs 1 --game @B@
  if [ -n "$saved_display" ]; then export DISPLAY=$saved_display; else unset DISPLAY; fi
  report process
  kill "$xpid" 2>/dev/null || true
  wait "$xpid" 2>/dev/null || true
  xpid=""
else
  echo
  echo "## Start-up, shutdown and memory, headless only (no Xvfb for real windows)"
  echo
  echo "\`$build/bench/process_bench --runs 1 --game BUILD\`, $runs times for each build"
  echo
  measure process "$runs" "$build/bench/process_bench" --runs 1 --game @B@
  report process
fi

if command -v valgrind >/dev/null 2>&1; then
  echo
  echo "Instructions from the spawn to a frame, headless, the whole process under callgrind (the counts do not move"
  echo "with the load, so each is taken once):"
  echo
  echo "\`SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind --tool=callgrind $build/tilepath --headless --skip-welcome-gift"
  echo "--assets DIR/assets --data-dir FRESH --exit-on-scene 0|1\`, next to \`$build/bench/bare_sdl_frame --headless\`"
  echo
  total() { callgrind_annotate "$1" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",","",$1); print $1}'; }
  mkdir -p "$work/spawn"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --callgrind-out-file="$work/spawn/bare" \
    "$build/bench/bare_sdl_frame" --headless >/dev/null 2>&1
  bare=$(total "$work/spawn/bare")
  for s in "${sides[@]}"; do
    side=${s%%:*}
    dir=${s#*:}
    load1 >>"$work/spawn/$side.load"
    {
      echo "| what | instructions | x floor |"
      echo "|---|---|---|"
      echo "| bare SDL2 program: clear, present | $(awk -v n="$bare" 'BEGIN{printf "%.1f M", n/1e6}') | 1.0x |"
      for scene in 0 1; do
        data=$(mktemp -d)
        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind --tool=callgrind \
          --callgrind-out-file="$work/spawn/$side-$scene" "$dir/tilepath" --headless --skip-welcome-gift \
          --assets "$dir/assets" --data-dir "$data" --exit-on-scene "$scene" >/dev/null 2>&1 || true
        rm -rf "$data"
        n=$(total "$work/spawn/$side-$scene")
        what="home screen taking touches"
        if [ "$scene" = 0 ]; then what="first frame (loading screen)"; fi
        echo "| Tilepath: $what | $(awk -v n="$n" -v f="$bare" 'BEGIN{printf "%.1f M | %.1fx", n/1e6, n/f}') |"
      done
    } >"$work/spawn/$side.1"
  done
  report spawn
fi

echo
echo "## Level solver and checker"
echo
# Google Benchmark's own output is no markdown table: each build's stands in its own block.
measure solver 1 @B@/bench/solver_bench --benchmark_min_time=2
for s in "${sides[@]}"; do
  side=${s%%:*}
  echo "\`${s#*:}/bench/solver_bench --benchmark_min_time=2\` ($side, load average $(cat "$work/solver/$side.load")):"
  echo
  echo '```'
  cat "$work/solver/$side.1"
  echo '```'
  echo
done
echo "\`time $build/tools/levelcheck/levelcheck $source_dir/assets/levels\` (all cores), $runs times:"
echo
levelcheck_row() {
  local t0
  t0=$(date +%s%N)
  "$1/tools/levelcheck/levelcheck" "$source_dir/assets/levels" >/dev/null 2>&1
  printf '| what | time |\n|---|---|\n| levelcheck over every shipped level | %s ms |\n' $(( ($(date +%s%N) - t0) / 1000000 ))
}
measure levelcheck "$runs" levelcheck_row @B@
report levelcheck

for bench in daily analytics; do
  echo
  if [ "$bench" = daily ]; then echo "## Daily puzzle: a year of dates, one weekday at a time on one core"
  else echo "## Analytics"; fi
  echo
  measure "$bench" 1 "@B@/bench/${bench}_bench"
  for s in "${sides[@]}"; do
    side=${s%%:*}
    echo "\`${s#*:}/bench/${bench}_bench\` ($side, load average $(cat "$work/$bench/$side.load")):"
    echo
    echo '```'
    cat "$work/$bench/$side.1"
    echo '```'
    echo
  done
done
