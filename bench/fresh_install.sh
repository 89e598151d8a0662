#!/usr/bin/env bash
# What the README's commands cost a newcomer: each one run in a fresh Debian 12 chroot that holds only the
# committed tree (the team's fresh-machine tool; needs root and debootstrap), timed from the start of the command
# to its end, with the disk the chroot then uses beside the bare base system's.
#   bench/fresh_install.sh [COMMAND ...]     default: the play command, the test command and CI
# FRESH_MACHINE names the tool (default ../shared/tools/fresh-machine.sh beside the checkout).
set -uo pipefail
cd "$(dirname "$0")/.."
tool=${FRESH_MACHINE:-../shared/tools/fresh-machine.sh}
[ -x "$tool" ] || { echo "fresh_install: no fresh-machine tool at $tool (set FRESH_MACHINE)" >&2; exit 2; }
commands=("$@")
if [ ${#commands[@]} -eq 0 ]; then
  commands=("scripts/play.sh --headless --skip-welcome-gift --exit-on-scene 1" "scripts/test.sh" "bash .ci/run")
fi
for c in "${commands[@]}"; do
  "$tool" "base=\$(du -sxm / | cut -f1); s=\$(date +%s); $c >/tmp/command.log 2>&1; rc=\$?; e=\$(date +%s);
    echo \"fresh: [$c] exit \$rc, \$((e - s)) s, \$((\$(du -sxm / | cut -f1) - base)) MB more disk, load \$(cut -d' ' -f1 /proc/loadavg)\"" \
    "$PWD" | grep '^fresh: \['
done
