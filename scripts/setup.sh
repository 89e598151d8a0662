#!/usr/bin/env bash
# Checks for the Debian packages a command needs and installs only the missing ones, so a second run is quick and
# offline.
#   scripts/setup.sh          what the game, its tests and benchmarks need (scripts/test.sh, scripts/docs.sh)
#   scripts/setup.sh --play   only what building and starting the game needs (scripts/play.sh)
#   scripts/setup.sh --web    the tests' packages, the browser build's tools, and Debian's source archive
#                             (scripts/web.sh builds the libraries from Debian's sources)
# Installing needs root: run as root, or as a user whose sudo works. Anyone else gets the one line to run as root.
set -euo pipefail

play=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libssl-dev nlohmann-json3-dev libcairo2-dev
  fonts-dejavu-core
)
tests=(libgtest-dev libgmock-dev libbenchmark-dev valgrind)
# The browser build: the compiler, the test's browser, and the tools that pack its assets (Ogg Vorbis sounds,
# palette pictures, font subsets); dpkg-dev and tcl make the library sources.
web=(emscripten chromium dpkg-dev tcl python3 nodejs vorbis-tools pngquant fonttools)

mode=${1:-}
case "$mode" in
  "") wanted=("${play[@]}" "${tests[@]}") ;;
  --play) wanted=("${play[@]}") ;;
  --web)
    wanted=("${play[@]}" "${tests[@]}" "${web[@]}")
    # Debian's nodejs comes without npm; a Node.js from elsewhere (NodeSource) carries its own.
    command -v npm >/dev/null 2>&1 || wanted+=(npm) ;;
  *) echo "usage: scripts/setup.sh [--play | --web]" >&2; exit 2 ;;
esac

SRC_LIST=/etc/apt/sources.list.d/tilepath-web-src.sources

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
need_sources=0
if [ "$mode" = --web ] && [ ! -f "$SRC_LIST" ]; then need_sources=1; fi
if [ ${#missing[@]} -eq 0 ] && [ $need_sources -eq 0 ]; then exit 0; fi

# Root, a sudo that needs no password, or a sudo that may ask for one on this terminal; otherwise say what to do.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
    as_root=(sudo)
  else
    echo "setup: these Debian packages are missing: ${missing[*]:-(none)}" >&2
    if [ $need_sources -eq 1 ]; then
      echo "setup: and Debian's source archive is not in apt's list ($SRC_LIST)" >&2
    fi
    echo "setup: installing them needs root, and this user ($(id -un)) has no working sudo. As root, run:" >&2
    if [ ${#missing[@]} -gt 0 ]; then
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    fi
    if [ $need_sources -eq 1 ]; then
      echo "  (or, for the packages and the source archive together: scripts/setup.sh --web)" >&2
    fi
    echo "setup: then run this command again." >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
if [ $need_sources -eq 1 ]; then
  # Debian's library sources, from the main archive only (security-update source versions are not always there).
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: %s\n' \
    /usr/share/keyrings/debian-archive-keyring.gpg | "${as_root[@]}" tee "$SRC_LIST" >/dev/null
fi
if [ ${#missing[@]} -gt 0 ]; then echo "setup: installing ${missing[*]}"; fi
"${as_root[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
