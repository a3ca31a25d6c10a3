#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for the browser on Debian with Debian's emscripten: Qt's
# qtbase, libjpeg-turbo and libsndfile from Debian's own source packages (the
# versions the Linux build links), built for WebAssembly once into the
# user's cache folder, then the program as a folder of static files,
# build-web/site/, with a pre-compressed .br and .gz copy of each file a
# server may send compressed. Prints the folder. Installs what it needs first
# (may run sudo apt-get).
#   tools/web.sh           everything
#   tools/web.sh --deps    the libraries only; prints their folders
#   tools/web.sh --floor   also the bare Qt page the benchmark compares with
# JOBS: how many compilers at once (default: 6; the machine is shared).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_packages "${WEB_PACKAGES[@]}"

cache=${XDG_CACHE_HOME:-$HOME/.cache}/word-groups
jobs=${JOBS:-6}
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# emcc finds its JavaScript parser through Debian's node modules; the
# loader of this emscripten's output predates node's own fetch(), which it
# must not see.
export NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch
compilers=$(emcc -dumpversion)
# Qt looks for emscripten in an emsdk folder: one that names Debian's.
export EMSDK=$cache/emsdk-$compilers
if ! [ -x "$EMSDK/upstream/emscripten/emcc" ]; then
    mkdir -p "$EMSDK/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
    ln -sfn /usr/bin/emcc "$EMSDK/upstream/emscripten/emcc"
    ln -sfn /usr/share/emscripten/cmake "$EMSDK/upstream/emscripten/cmake"
fi
export WEB_PREFIXES=""

# qtbase, static: Core, Gui, Widgets and the browser's platform plugin. Its
# own PCRE, zlib, PNG, FreeType and HarfBuzz; no threads (the page is served
# without the headers shared memory needs). The host tools (moc, rcc, uic)
# are Debian's Qt of the same version.
QT_OPTIONS=(-release -static -opensource -confirm-license -nomake examples -nomake tests
    -xplatform wasm-emscripten -qt-host-path /usr
    -qt-pcre -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -no-feature-thread
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-dbus -no-feature-xml -no-feature-imageformat_jpeg -no-icu)
build_qt() {
    local version key prefix work src
    version=$(dpkg-query -W -f='${source:Version}' libqt6core6)
    key=$(echo "${QT_OPTIONS[*]} $compilers" | sha256sum | cut -c1-12)
    prefix=$cache/qtbase-$version-wasm-$key
    if ! [ -f "$prefix/.built" ]; then
        work=$cache/work/qtbase-$version-wasm
        src=$(debian_source libqt6core6 "$work")
        echo "Building Qt $version for the browser into $prefix (once; minutes)" >&2
        rm -rf "$work/build" "$prefix" && mkdir -p "$work/build"
        (cd "$work/build" &&
            logged "$work/configure.log" "$src/configure" -prefix "$prefix" "${QT_OPTIONS[@]}" -- \
                -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
                -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
        logged "$work/build.log" cmake --build "$work/build" --parallel "$jobs"
        logged "$work/install.log" cmake --install "$work/build"
        touch "$prefix/.built"
        rm -rf "$work/build"
    fi
    WEB_PREFIXES="$WEB_PREFIXES $prefix"
    QT_PREFIX=$prefix
}

# A library built with CMake: $1 the Debian binary package whose source it
# is, $2 its cache name, then its CMake options. Sets LIBRARY_PREFIX.
build_cmake_library() {
    local binary=$1 name=$2 version key prefix work src
    shift 2
    version=$(dpkg-query -W -f='${source:Version}' "$binary")
    key=$(echo "$* $compilers" | sha256sum | cut -c1-12)
    prefix=$cache/$name-$version-wasm-$key
    if ! [ -f "$prefix/.built" ]; then
        work=$cache/work/$name-$version-wasm
        src=$(debian_source "$binary" "$work")
        rm -rf "$work/build" "$prefix"
        logged "$work/configure.log" cmake -S "$src" -B "$work/build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
        logged "$work/build.log" cmake --build "$work/build" --parallel "$jobs"
        logged "$work/install.log" cmake --install "$work/build"
        touch "$prefix/.built"
        rm -rf "$work/build"
    fi
    WEB_PREFIXES="$WEB_PREFIXES $prefix"
    LIBRARY_PREFIX=$prefix
}

# libjpeg-turbo, static, without SIMD code (WebAssembly has none of its kinds).
build_cmake_library libjpeg62-turbo libjpeg-turbo \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
JPEG_PREFIX=$LIBRARY_PREFIX
# libsndfile, static, which checks the applause before it is played; wave
# files need none of its codec libraries.
build_cmake_library libsndfile1 libsndfile \
    -DBUILD_SHARED_LIBS=OFF -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DBUILD_PROGRAMS=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF -DBUILD_REGTEST=OFF
SNDFILE_PREFIX=$LIBRARY_PREFIX
build_qt
if [ "${1:-}" = --deps ]; then
    echo "$QT_PREFIX"
    echo "$JPEG_PREFIX"
    echo "$SNDFILE_PREFIX"
    exit 0
fi

# The program, as a folder of static files.
export WEB_PREFIXES WEB_QT=$QT_PREFIX
build=$PWD/build-web
werror=OFF
[ "${CI:-}" = true ] && werror=ON
mkdir -p "$build"
stamp=$(git log -1 --format=%ct 2>/dev/null || echo 0)
export SOURCE_DATE_EPOCH=$stamp QT_RCC_SOURCE_DATE_OVERRIDE=$stamp
logged "$build/configure.log" cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/web/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DWORD_GROUPS_WERROR=$werror -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$PWD=." \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
logged "$build/build.log" cmake --build "$build" --parallel "$jobs"
site=$build/site
folders=$site
if [ "${1:-}" = --floor ]; then
    logged "$build/floor.log" cmake --build "$build" --parallel "$jobs" --target floor-site
    folders="$site $build/floor"
fi

# What a server may send compressed, beside each file: brotli and gzip, at
# their strongest (made once a build, sent many times).
for folder in $folders; do
    for file in "$folder"/*.{html,js,wasm,json}; do
        [ -f "$file" ] || continue
        brotli -f -q 11 -o "$file.br" "$file"
        gzip -9nkf "$file"
    done
done
echo "$site"
