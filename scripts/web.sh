#!/usr/bin/env bash
# Builds Tilepath for the browser: installs the toolchain, builds the libraries once, builds the game, serves it.
#   scripts/web.sh           install what is missing, build the libraries (cached), build the game into build-web/
#   scripts/web.sh --serve   the same, then serve the site (build-web/site) on 127.0.0.1, port TILEPATH_WEB_PORT or 8080
#   scripts/web.sh --test [DIR]  the same, then play the first levels in headless chromium (web/test/play.mjs),
#                            keeping its pictures in DIR (default build-web/screenshots; scripts/docs.sh passes
#                            docs/screenshots)
#   scripts/web.sh --deps    only the toolchain and the libraries
# Everything comes from Debian's archive and npm; the library cache lives outside the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
MODE=${1:-build}
CACHE=${TILEPATH_WEB_CACHE:-$HOME/.cache/tilepath-web}
PREFIX=$CACHE/prefix
JOBS=${TILEPATH_WEB_JOBS:-6}
mkdir -p "$CACHE/src" "$CACHE/build" "$CACHE/logs" "$CACHE/stamps" "$PREFIX"

# --- toolchain -------------------------------------------------------------------------------------------
# The packages (and Debian's source archive) come from scripts/setup.sh, which knows every list.
install_tools() { scripts/setup.sh --web; }

# Debian's library sources (setup.sh adds the main archive's deb-src entry).
SOURCE_PACKAGES=(zlib libsdl2 libsdl2-image freetype libsdl2-ttf libsdl2-mixer sqlite3 openssl)

fetch_sources() {
  local p
  for p in "${SOURCE_PACKAGES[@]}"; do
    [ -f "$CACHE/stamps/src-$p" ] && continue
    echo "web: fetching the source of $p"
    rm -rf "$CACHE/src/$p"
    mkdir -p "$CACHE/src/$p"
    (cd "$CACHE/src/$p" && apt-get source -qq "$p" >/dev/null 2>&1) \
      || { echo "web: apt-get source $p failed" >&2; exit 1; }
    touch "$CACHE/stamps/src-$p"
  done
}

# The extracted source folder of a package (apt-get source leaves exactly one directory).
src_dir() { find "$CACHE/src/$1" -mindepth 1 -maxdepth 1 -type d | head -n1; }

# --- emscripten environment --------------------------------------------------------------------------------
setup_emscripten() {
  export NODE_PATH=/usr/share/nodejs
  # The packaged system-library cache is read-only: work on a writable copy.
  export EM_CACHE=$CACHE/emcache
  export EM_FROZEN_CACHE=
  if [ ! -d "$EM_CACHE" ]; then
    local packaged=/usr/share/emscripten/cache
    if [ -d "$packaged" ]; then cp -r "$packaged" "$EM_CACHE"; else mkdir -p "$EM_CACHE"; fi
  fi
  export CFLAGS="-O2 -fwasm-exceptions"
  export CXXFLAGS="-O2 -fwasm-exceptions"
  export PKG_CONFIG_PATH=$PREFIX/lib/pkgconfig PKG_CONFIG_LIBDIR=$PREFIX/lib/pkgconfig
}

# emcmake with the flags every library shares; a library finds the others only in the prefix.
em_cmake() {
  local src=$1 build=$2; shift 2
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$build" -j "$JOBS"
  cmake --install "$build"
}

build_zlib() {
  local s; s=$(src_dir zlib)
  rm -rf "$CACHE/build/zlib"; cp -r "$s" "$CACHE/build/zlib"
  cd "$CACHE/build/zlib"
  CC=emcc AR=emar RANLIB=emranlib CHOST= emconfigure ./configure --static --prefix="$PREFIX"
  emmake make -j "$JOBS" libz.a
  emmake make install
}

build_sdl2() {
  em_cmake "$(src_dir libsdl2)" "$CACHE/build/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}

build_freetype() {
  em_cmake "$(src_dir freetype)" "$CACHE/build/freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
}

build_sdl2_image() {
  # PNG and QOI through the bundled loaders: no libpng needed.
  em_cmake "$(src_dir libsdl2-image)" "$CACHE/build/sdl2-image" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_QOI=ON -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF
}

build_sdl2_ttf() {
  em_cmake "$(src_dir libsdl2-ttf)" "$CACHE/build/sdl2-ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF
}

build_sdl2_mixer() {
  # WAV is all the game plays; OGG through the bundled decoder so the mixer's start-up check passes.
  em_cmake "$(src_dir libsdl2-mixer)" "$CACHE/build/sdl2-mixer" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVPACK=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
}

build_sqlite() {
  # Debian's source has no amalgamation: make it with the host tools, then compile it with emcc.
  local s; s=$(src_dir sqlite3)
  rm -rf "$CACHE/build/sqlite"; cp -r "$s" "$CACHE/build/sqlite"
  cd "$CACHE/build/sqlite"
  (unset CFLAGS CXXFLAGS PKG_CONFIG_PATH PKG_CONFIG_LIBDIR; ./configure --disable-tcl >/dev/null && make sqlite3.c)
  # No WAL: its shared-memory index needs mmap semantics the browser's file system does not give.
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_OMIT_WAL
  emar rcs libsqlite3.a sqlite3.o
  mkdir -p "$PREFIX/lib" "$PREFIX/include"
  cp libsqlite3.a "$PREFIX/lib/"
  cp sqlite3.h sqlite3ext.h "$PREFIX/include/"
}

# The game uses AES-GCM, MD5, SHA-256, PBKDF2, random bytes and base64. Every other algorithm is left out: the
# default provider's tables would link them all in (0.22 MB of the page's compressed wasm).
OPENSSL_LEFT_OUT="no-aria no-bf no-blake2 no-camellia no-cast no-chacha no-cmac no-cms no-comp no-ct no-des no-dh
  no-dsa no-ec no-ec2m no-gost no-idea no-md4 no-mdc2 no-ocb no-poly1305 no-rc2 no-rc4 no-rmd160 no-scrypt no-seed
  no-siphash no-siv no-sm2 no-sm3 no-sm4 no-srp no-whirlpool no-ts no-ocsp no-srtp no-sock no-legacy no-deprecated
  no-dgram no-psk no-nextprotoneg no-ssl no-tls no-dtls"

build_openssl_lean() {
  local s; s=$(src_dir openssl)
  rm -rf "$CACHE/build/openssl"; cp -r "$s" "$CACHE/build/openssl"
  cd "$CACHE/build/openssl"
  # shellcheck disable=SC2086
  CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads no-shared no-pic no-tests \
    no-dso no-engine no-afalgeng no-ui-console $OPENSSL_LEFT_OUT --prefix="$PREFIX" --libdir=lib >/dev/null
  make -j "$JOBS" CROSS_COMPILE= build_generated >/dev/null
  make -j "$JOBS" CROSS_COMPILE= libcrypto.a >/dev/null
  mkdir -p "$PREFIX/lib" "$PREFIX/include"
  # Moved into place whole: a build linking from the shared cache meanwhile sees the old library or the new.
  cp libcrypto.a "$PREFIX/lib/libcrypto.a.new" && mv "$PREFIX/lib/libcrypto.a.new" "$PREFIX/lib/libcrypto.a"
  rm -rf "$PREFIX/include/openssl.new"
  cp -r include/openssl "$PREFIX/include/openssl.new"
  rm -rf "$PREFIX/include/openssl" && mv "$PREFIX/include/openssl.new" "$PREFIX/include/openssl"
}

# Runs build_NAME once, logging to the cache; a stamp makes the next run skip it.
step() {
  local name=$1
  [ -f "$CACHE/stamps/lib-$name" ] && return 0
  echo "web: building $name (log: $CACHE/logs/$name.log)"
  if ( "build_${name//-/_}" ) >"$CACHE/logs/$name.log" 2>&1; then
    touch "$CACHE/stamps/lib-$name"
  else
    echo "web: building $name failed; the end of its log:" >&2
    tail -n 30 "$CACHE/logs/$name.log" >&2
    return 1
  fi
}

build_deps() {
  fetch_sources
  setup_emscripten
  # Independent libraries build side by side; the SDL satellites wait for SDL2 and freetype.
  step zlib
  local pids=()
  step sdl2 & pids+=($!)
  step freetype & pids+=($!)
  step sqlite & pids+=($!)
  step openssl-lean & pids+=($!)
  local p rc=0
  for p in "${pids[@]}"; do wait "$p" || rc=1; done
  [ $rc -eq 0 ] || exit 1
  pids=()
  step sdl2-image & pids+=($!)
  step sdl2-ttf & pids+=($!)
  step sdl2-mixer & pids+=($!)
  for p in "${pids[@]}"; do wait "$p" || rc=1; done
  [ $rc -eq 0 ] || exit 1
}


# --- the game ------------------------------------------------------------------------------------------------
# The desktop build makes the art and sounds with its host tools; the page packs a smaller copy of them
# (web/pack_assets.sh), redone only when an asset or the packing changed.
stage_assets() {
  # The host's compiler flags and pkg-config, not the web libraries'.
  local host=(env -u PKG_CONFIG_PATH -u PKG_CONFIG_LIBDIR -u CFLAGS -u CXXFLAGS)
  if [ ! -f build/build.ninja ]; then
    "${host[@]}" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  "${host[@]}" cmake --build build -j 4 --target assets >/dev/null
  # The art for screens with two and three times the pixels, by the same artgen; the desktop keeps the 1x set.
  local dense=build-web/dense
  if [ ! -f "$dense/.stamp" ] || [ build/tools/artgen/artgen -nt "$dense/.stamp" ]; then
    echo "web: drawing the art at 2x and 3x"
    rm -rf "$dense"
    mkdir -p "$dense"
    local d
    for d in 2 3; do build/tools/artgen/artgen "$dense/sprites@${d}x" --density "$d"; done
    touch "$dense/.stamp"
  fi
  local stamp=build-web/assets.stamp
  local changed
  changed=$(find -L build/assets assets "$dense" web/pack_assets.sh -newer "$stamp" -print -quit 2>/dev/null || echo x)
  if [ -f "$stamp" ] && [ -z "$changed" ]; then
    return 0
  fi
  echo "web: packing the assets for the page"
  web/pack_assets.sh build/assets build-web/assets "$JOBS" "$dense"
  touch "$stamp"
}

build_game() {
  setup_emscripten
  unset CFLAGS CXXFLAGS  # the web project sets its own
  mkdir -p "$PREFIX/include"
  [ -d "$PREFIX/include/nlohmann" ] || cp -r /usr/include/nlohmann "$PREFIX/include/"
  stage_assets
  if [ ! -f build-web/build.ninja ]; then
    emcmake cmake -S web -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DTILEPATH_WEB_PREFIX="$PREFIX" -DTILEPATH_WEB_ASSETS="$ROOT/build-web/assets" >/dev/null
  fi
  cmake --build build-web -j "$JOBS"
  local plain brotli
  plain=$(du -sk --exclude='*.br' --exclude='*.gz' build-web/site | cut -f1)
  brotli=$(cat build-web/site/*.br | wc -c | awk '{printf "%d", $1 / 1024}')
  echo "web: built the site in build-web/site ($plain KB, $brotli KB as Brotli, every art density)"
}

# The test's node packages, exactly as the lock file pins them; puppeteer's own browser download stays off.
install_test_packages() {
  if [ ! -d web/test/node_modules/puppeteer-core ] || [ web/test/package-lock.json -nt web/test/node_modules ]; then
    (cd web/test && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
}

case "$MODE" in
  build) install_tools; build_deps; build_game ;;
  --deps) install_tools; build_deps ;;
  --serve)
    install_tools; build_deps; build_game
    exec node web/serve.mjs build-web/site "${TILEPATH_WEB_PORT:-8080}" ;;
  --test)
    install_tools; build_deps; build_game; install_test_packages
    shots=${2:-build-web/screenshots}
    mkdir -p "$shots"
    node web/test/play.mjs build-web "$shots" ;;
  *) echo "usage: scripts/web.sh [--deps | --serve | --test]" >&2; exit 2 ;;
esac
