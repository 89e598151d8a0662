#!/usr/bin/env bash
# Measures every performance figure docs/performance.md records, in one run on this machine, and prints them as
# markdown tables with the command behind each: frame cost of the measured screens next to the strict floor (wall
# clock and callgrind instructions), the slowest frames of scene changes, idle CPU per screen in a real window for both renderers, start-up, first
# window frame, shutdown and peak RSS next to a bare SDL2 program, the level solver and checker, the daily puzzle, and analytics.
# The load average is printed beside each part, since other work on the machine moves wall-clock figures.
#
# Usage: bench/run.sh [BUILD_DIR] [RUNS]
#   BUILD_DIR  a RelWithDebInfo build tree (default: build); built first with -j3
#   RUNS       repeats behind each median (default 5; the idle figures, about 45 s a run, take (RUNS+1)/2)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
idle_runs=$(( (runs + 1) / 2 ))
cmake --build "$build" -j3 >/dev/null
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
revision=$(git -C "$source_dir" rev-parse --short HEAD 2>/dev/null || echo unknown)

load() { cut -d' ' -f1-3 /proc/loadavg; }
# Prints the command and runs it; `fenced` puts what it prints (not markdown) in a code block.
run() {
  echo
  echo "\`$*\`"
  echo
  "$@"
}
fenced() {
  echo
  echo "\`$*\`"
  echo
  echo '```'
  "$@"
  echo '```'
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
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), build $build (source $source_dir at $revision), $(nproc) cores of" \
  "$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1), load average $(load) at the start."

echo
echo "## Frames: measured screens next to the strict floor (headless software renderer)"
echo
echo "Load average $(load)."
run "$build/bench/screen_frame_bench" --runs "$runs"

if command -v valgrind >/dev/null 2>&1; then
  echo
  echo "Instructions per frame under callgrind (only the 90 measured frames are counted):"
  echo
  echo "\`valgrind --tool=callgrind --instr-atstart=no $build/bench/screen_frame_bench --count CASE WIDTH\`"
  echo
  out=$(mktemp -d)
  for w in 540 720; do
    for c in floor game grid; do
      valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/$c-$w" \
        "$build/bench/screen_frame_bench" --count "$c" "$w" >/dev/null 2>&1 &
    done
    wait
  done
  per_frame() { callgrind_annotate "$1" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",","",$1); printf "%.0f", $1/90}'; }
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
      n=$(per_frame "$out/$c-$w")
      f=$(per_frame "$out/floor-$w")
      line="$line $(awk -v n="$n" -v f="$f" 'BEGIN{printf "%.1f M | %.2fx", n/1e6, n/f}') |"
    done
    echo "$line"
  done
  rm -rf "$out"
fi

echo
echo "## Scene changes: the slowest frames of a walk through the screens (headless software renderer)"
echo
echo "Load average $(load)."
run "$build/bench/screen_frame_bench" --scenes --runs "$runs"

if command -v Xvfb >/dev/null 2>&1; then
  echo
  echo "## Idle CPU per screen, in a real window (Xvfb, /proc over 20 s, the hand's demonstration over 6 s; every screen at once)"
  echo
  echo "Load average $(load); median of $idle_runs run(s) per screen and renderer."
  echo
  echo "\`TILEPATH_RENDERER=software|accelerated bench/idle_cpu.sh $build/tilepath LABEL\`"
  echo
  idle=$(mktemp)
  for r in software accelerated; do
    for i in $(seq "$idle_runs"); do
      TILEPATH_RENDERER=$r "$here/bench/idle_cpu.sh" "$build/tilepath" "$r" >>"$idle" 2>/dev/null
    done
  done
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
    }' "$idle"
  rm -f "$idle"

  echo
  echo "## Start-up, first window frame, shutdown and memory (whole processes)"
  echo
  echo "Load average $(load)."
  display=$(free_display)
  Xvfb ":$display" -screen 0 1024x1280x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  trap 'kill $xpid 2>/dev/null || true' EXIT
  sleep 1
  echo
  echo "\`DISPLAY=:$display $build/bench/process_bench --runs $runs\` (under \`Xvfb :$display -screen 0 1024x1280x24\`)"
  echo
  DISPLAY=":$display" "$build/bench/process_bench" --runs "$runs"
  kill $xpid 2>/dev/null || true
  trap - EXIT
else
  echo
  echo "## Start-up, shutdown and memory, headless only (no Xvfb for real windows)"
  run "$build/bench/process_bench" --runs "$runs"
fi

echo
echo "## Level solver and checker"
echo
echo "Load average $(load)."
fenced "$build/bench/solver_bench" --benchmark_min_time=2
echo
echo "\`time $build/tools/levelcheck/levelcheck $source_dir/assets/levels\` (all cores), median of $runs:"
echo
checks=()
for i in $(seq "$runs"); do
  t0=$(date +%s%N)
  "$build/tools/levelcheck/levelcheck" "$source_dir/assets/levels" >/dev/null 2>&1
  checks+=($(( ($(date +%s%N) - t0) / 1000000 )))
done
echo "levelcheck over every shipped level: $(printf '%s\n' "${checks[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p") ms"

echo
echo "## Daily puzzle: a year of dates, one weekday at a time on one core"
echo
echo "Load average $(load)."
fenced "$build/bench/daily_bench"

echo
echo "## Analytics"
echo
echo "Load average $(load)."
fenced "$build/bench/analytics_bench"
