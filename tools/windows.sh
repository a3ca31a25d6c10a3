#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for 64-bit Windows on Debian: Qt's qtbase and
# libjpeg-turbo from Debian's own source packages (the versions the Linux
# build links), cross-built with mingw-w64 once into the user's cache folder,
# then the program, its installer and its portable zip in build-windows/.
# Prints the installer's and the zip's paths. Installs what it needs first
# (may run sudo apt-get).
#   tools/windows.sh           everything
#   tools/windows.sh --deps    Qt and libjpeg only; prints their folders
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_packages "${WINDOWS_PACKAGES[@]}"

triplet=x86_64-w64-mingw32
toolchain=$PWD/windows/toolchain.cmake
cache=${XDG_CACHE_HOME:-$HOME/.cache}/word-groups
# Qt takes minutes on all cores; a shared machine may ask for fewer (JOBS=8).
jobs=${JOBS:-$(nproc)}
# Both libraries are built with the same compilers: their version is part of
# each cache folder's name.
compilers=$($triplet-g++-posix -dumpfullversion)
export WINDOWS_PREFIXES=""

# A Debian source package at the version of an installed binary package,
# unpacked in $2 (once). Prints the source folder.
debian_source() {
    local binary=$1 work=$2 name version
    name=$(dpkg-query -W -f='${source:Package}' "$binary")
    version=$(dpkg-query -W -f='${source:Version}' "$binary")
    if ! [ -f "$work/.unpacked" ]; then
        add_source_entry >&2
        rm -rf "$work" && mkdir -p "$work"
        (cd "$work" && apt-get source -qq "$name=$version" >/dev/null 2>&1)
        touch "$work/.unpacked"
    fi
    find "$work" -maxdepth 1 -mindepth 1 -type d -name "$name-*"
}

# Runs a build step with its output in a log, shown when it fails.
logged() {
    local log=$1
    shift
    if ! "$@" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "windows.sh: failed, the whole log is $log" >&2
        exit 1
    fi
}

# qtbase: Core, Gui, Widgets and Test, the windows platform plugin with the
# vista style, and the offscreen one for the tests. Its own PCRE, zlib, PNG
# and FreeType (the offscreen platform draws with FreeType). Debian's tarball
# has no copy of the tablet library, hence no tablet events. The host tools
# (moc, rcc, uic) are Debian's Qt of the same version.
QT_OPTIONS=(-release -shared -opensource -confirm-license -nomake examples -nomake tests
    -xplatform win32-g++ -qt-host-path /usr
    -qt-pcre -qt-zlib -qt-libpng -qt-freetype -no-feature-tabletevent
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-dbus -no-feature-xml -no-feature-imageformat_jpeg -no-icu)
build_qt() {
    local version key prefix work src
    version=$(dpkg-query -W -f='${source:Version}' libqt6core6)
    key=$(echo "${QT_OPTIONS[*]} $compilers" | sha256sum | cut -c1-12)
    prefix=$cache/qtbase-$version-$triplet-$key
    if ! [ -f "$prefix/.built" ]; then
        work=$cache/work/qtbase-$version
        src=$(debian_source libqt6core6 "$work")
        echo "Building Qt $version for Windows into $prefix (once; minutes)" >&2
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
    WINDOWS_PREFIXES="$WINDOWS_PREFIXES $prefix"
    QT_PREFIX=$prefix
}

# libjpeg-turbo, static (nothing more to ship), with its SIMD code.
build_libjpeg() {
    local version key prefix work src
    version=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo)
    key=$(echo "static simd $compilers" | sha256sum | cut -c1-12)
    prefix=$cache/libjpeg-turbo-$version-$triplet-$key
    if ! [ -f "$prefix/.built" ]; then
        work=$cache/work/libjpeg-turbo-$version
        src=$(debian_source libjpeg62-turbo "$work")
        rm -rf "$work/build" "$prefix"
        logged "$work/configure.log" cmake -S "$src" -B "$work/build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
            -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON -DREQUIRE_SIMD=ON
        logged "$work/build.log" cmake --build "$work/build" --parallel "$jobs"
        logged "$work/install.log" cmake --install "$work/build"
        touch "$prefix/.built"
        rm -rf "$work/build"
    fi
    WINDOWS_PREFIXES="$WINDOWS_PREFIXES $prefix"
    JPEG_PREFIX=$prefix
}

build_libjpeg
build_qt
if [ "${1:-}" = --deps ]; then
    echo "$QT_PREFIX"
    echo "$JPEG_PREFIX"
    exit 0
fi
