#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libjpeg we ship with (Debian's libjpeg-turbo, from its source
# package, at the installed version) with the fuzzers' instrumentation, so
# that the picture fuzzer is guided through the decoder and not only through
# our own code. For the fuzz build only: the program links the system library.
#   instrumented-libjpeg.sh DIR   leaves DIR/include and DIR/lib/libjpeg.a
set -euo pipefail
dest=$(realpath -m "$1")
[ -f "$dest/lib/libjpeg.a" ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
source "$(dirname "$0")/../../tools/packages.sh"
install_packages dpkg-dev cmake ninja-build clang libclang-rt-14-dev nasm

# A source entry for the mirror apt already uses, once.
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -n '1,/^$/p' /etc/apt/sources.list.d/debian.sources | sed 's/^Types:.*/Types: deb-src/' |
            $sudo tee /etc/apt/sources.list.d/word-groups-src.sources >/dev/null
    else
        grep -m1 '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            $sudo tee /etc/apt/sources.list.d/word-groups-src.list >/dev/null
    fi
    $sudo apt-get update -qq
fi

version=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo)
work="$dest/work"
rm -rf "$work" && mkdir -p "$work"
(cd "$work" && apt-get source -qq "libjpeg-turbo=$version" >/dev/null)
src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'libjpeg-turbo-*')

# The fuzzers' flags; the library's own API (libjpeg 6.2, with its SIMD
# code, as Debian builds it), static.
flags="-g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_C_COMPILER=clang \
    -DCMAKE_C_FLAGS="$flags" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
    -DWITH_SIMD=ON -DREQUIRE_SIMD=ON -DCMAKE_POSITION_INDEPENDENT_CODE=ON >/dev/null
cmake --build "$work/build" --target jpeg-static -j 4 >/dev/null
mkdir -p "$dest/include" "$dest/lib"
cp "$src"/jpeglib.h "$src"/jmorecfg.h "$src"/jerror.h "$work/build/jconfig.h" "$dest/include/"
cp "$work/build/libjpeg.a" "$dest/lib/"
echo "instrumented libjpeg-turbo $version in $dest"
