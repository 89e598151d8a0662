#!/usr/bin/env bash
# scripts/setup.sh run by a user who is not root and has no working sudo, on a machine that lacks packages: it
# stops at once, names the missing packages and prints the one line to run as root, whether sudo is missing or
# refuses. The machine is faked with stand-ins for id, dpkg-query and sudo at the front of a minimal PATH.
set -u
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

stand_in() {  # NAME BODY: a stand-in command in the fake machine's bin folder
  printf '#!/bin/sh\n%s\n' "$2" > "$work/bin/$1"
  chmod +x "$work/bin/$1"
}

# CASE SUDO EXPECT...: runs setup.sh as user 1000 with sudo either absent or refusing, and checks its output.
check() {
  local name=$1 sudo=$2 mode=$3; shift 3
  rm -rf "$work/bin"; mkdir -p "$work/bin"
  stand_in id 'case "$1" in -u) echo 1000 ;; -un) echo player ;; *) echo "uid=1000(player)" ;; esac'
  stand_in dpkg-query 'exit 1'  # nothing is installed
  stand_in apt-get 'echo "apt-get must not run" >&2; exit 99'
  [ "$sudo" = refusing ] && stand_in sudo 'echo "sudo: a password is required" >&2; exit 1'
  local tool
  for tool in grep cat mktemp; do ln -s "$(command -v $tool)" "$work/bin/$tool"; done
  local out rc
  out=$(PATH="$work/bin" "$BASH" "$setup" $mode 2>&1 </dev/null)
  rc=$?
  local ok=1
  [ $rc -eq 1 ] || { echo "$name: exit $rc, wanted 1"; ok=0; }
  local want
  for want in "$@"; do
    grep -qF -- "$want" <<<"$out" || { echo "$name: the output lacks \"$want\""; ok=0; }
  done
  if grep -q "apt-get must not run\|command not found" <<<"$out"; then echo "$name: it tried to install"; ok=0; fi
  if [ $ok -eq 0 ]; then echo "--- $name printed:"; echo "$out"; failures=$((failures + 1)); fi
}

check "no sudo" absent "" \
  "missing: build-essential cmake" "no working sudo" \
  "apt-get update && apt-get install -y --no-install-recommends build-essential cmake ninja-build" "libgtest-dev"
check "sudo refuses" refusing --play \
  "player" "apt-get install -y --no-install-recommends build-essential" "fonts-dejavu-core"
check "browser tools" absent --web "emscripten chromium" " npm"

# --play asks for none of the tests' packages.
PATH="$work/bin" "$BASH" "$setup" --play </dev/null 2>&1 | grep -q libgtest-dev && {
  echo "--play asked for the tests' packages"; failures=$((failures + 1)); }

exit $((failures > 0))
