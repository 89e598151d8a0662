#!/usr/bin/env bash
# The test command's wall time in two build trees, measured in alternating runs (before, after, after, before, ...)
# so that a change in the machine's load falls on both alike; the load average is printed beside each run. Then the
# ten slowest tests of each tree by ctest's own timing, averaged over the runs.
#
# Usage: bench/test_wall_time.sh BEFORE_BUILD AFTER_BUILD [RUNS]
#   BEFORE_BUILD, AFTER_BUILD  build trees with tests (scripts/test.sh's build or build-asan); not rebuilt here
#   RUNS                       runs of each tree (default 3)
# JOBS sets ctest's parallel jobs (default 3). A sanitizer build runs as scripts/test.sh runs it.
set -euo pipefail
if [ $# -lt 2 ]; then
  sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
before=$(cd "$1" && pwd)
after=$(cd "$2" && pwd)
runs=${3:-3}
jobs=${JOBS:-3}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LC_ALL=C

load() { cut -d' ' -f1-3 /proc/loadavg; }

# Runs the tests of tree $1 once, its output in $2; prints the wall seconds.
run_tests() {
  local tree=$1 out=$2 exclude=docs start end
  local -a env=()
  if grep -q '^TILEPATH_SANITIZE:BOOL=ON' "$tree/CMakeCache.txt"; then
    exclude="sanitize-skip|docs"
    env=(ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
  fi
  start=$(date +%s.%N)
  env "${env[@]}" ctest --test-dir "$tree" -j"$jobs" -LE "$exclude" >"$out" 2>&1 || true
  end=$(date +%s.%N)
  echo "$start $end" | awk '{printf "%.1f", $2 - $1}'
}

# "passed/total" from a ctest output.
summary() { sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1 failed of \2/p' "$1"; }

printf '| run | tree | wall (s) | load before | load after | failed |\n|---|---|---|---|---|---|\n'
for ((i = 1; i <= runs; ++i)); do
  order=(before after)
  if ((i % 2 == 0)); then order=(after before); fi
  for which in "${order[@]}"; do
    tree=$before
    [ "$which" = after ] && tree=$after
    l0=$(load)
    wall=$(run_tests "$tree" "$logs/$which.$i.log")
    printf '| %d | %s | %s | %s | %s | %s |\n' "$i" "$which" "$wall" "$l0" "$(load)" "$(summary "$logs/$which.$i.log")"
    echo "$wall" >>"$logs/$which.walls"
  done
done

median() { sort -n "$1" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
echo
echo "median wall: before $(median "$logs/before.walls") s, after $(median "$logs/after.walls") s" \
  "($runs runs each, -j$jobs)"
echo "before: $before"
echo "after:  $after"

# ctest prints "N/M Test #K: name ....   Passed    1.23 sec" per test; each tree's mean per test over its runs.
for which in before after; do
  cat "$logs/$which".*.log | sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\1 \2/p' |
    awk '{sum[$1] += $2; n[$1]++} END {for (t in sum) printf "%s %.2f\n", t, sum[t] / n[t]}' |
    sort >"$logs/$which.means"
done
join -a1 -a2 -e - -o 0,1.2,2.2 "$logs/before.means" "$logs/after.means" >"$logs/both"
for which in before after; do
  column=2
  [ "$which" = after ] && column=3
  echo
  echo "ten slowest $which (ctest's seconds, mean over the runs):"
  echo
  echo '| before | after | test |'
  echo '|---|---|---|'
  sort -k"$column","$column"rn "$logs/both" | awk 'NR <= 10 {printf "| %s | %s | %s |\n", $2, $3, $1}'
done
