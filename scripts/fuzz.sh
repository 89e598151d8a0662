#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each for SECONDS (default 60).
# New inputs that reach new code go to a scratch corpus in build-fuzz/; a crash is written to
# tests/fuzz/crashes/TARGET/ so that, once fixed, the normal test command replays it for good.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
scripts/setup.sh

# clang and its runtime libraries (libFuzzer, the sanitizers) come from Debian's packages.
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "fuzz: installing clang"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends clang libclang-rt-dev >/dev/null
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=()
  for f in tests/fuzz/targets/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTILEPATH_FUZZ=ON -DTILEPATH_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for t in "${targets[@]}"; do
  echo "== fuzz $t for ${seconds} s"
  work=build-fuzz/corpus/$t
  crashes=tests/fuzz/crashes/$t
  mkdir -p "$work" "$crashes"
  # -max_len: the readers' inputs are small files; longer inputs only slow the search down.
  if ! build-fuzz/tests/fuzz/fuzz_"$t" "$work" tests/fuzz/corpus/"$t" -max_total_time="$seconds" -max_len=8192 \
      -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1 2>build-fuzz/fuzz_"$t".log; then
    echo "fuzz: $t found a crash (see $crashes/ and build-fuzz/fuzz_$t.log)"
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+.*DONE' build-fuzz/fuzz_"$t".log || true
done
exit $status
