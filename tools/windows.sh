#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for 64-bit Windows on Debian: Qt's qtbase, libjpeg-turbo
# and libsndfile from Debian's own source packages (the versions the Linux
# build links), cross-built with mingw-w64 once into the user's cache folder,
# then the program, its installer and its portable zip in build-windows/, with
# the test suites that run under Wine (ctest --test-dir build-windows).
# Prints the paths of the installer, the zip and the source archive.
# Installs what it needs first (may run sudo apt-get).
#   tools/windows.sh           everything
#   tools/windows.sh --deps    the libraries only; prints their folders
# JOBS: how many compilers at once (default: all cores).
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
# What the libraries and the program are all built with: Debian's hardening
# (the stack protector and fortified calls, both from GCC's libssp, which is
# shipped), no time stamp in a file's header, and the cache's folder written
# as a fixed name, so that where the cache lies changes no byte.
hardening="-fstack-protector-strong -D_FORTIFY_SOURCE=2"
no_stamp="-Wl,--no-insert-timestamp"
path_map="-ffile-prefix-map=$cache/="
# Part of each cache folder's KEY: what changes a library's bytes, but not the
# cache's path.
flags="$hardening $no_stamp -ffile-prefix-map"
# CMake starts each fresh build of a library from these.
export CFLAGS="$hardening $path_map" CXXFLAGS="$hardening $path_map" LDFLAGS="$no_stamp"

# Where the source of a library shipped with the program is to be had.
source_note() {
    local name version pool
    name=$(dpkg-query -W -f='${source:Package}' "$1")
    version=$(dpkg-query -W -f='${source:Version}' "$1")
    echo "Built from Debian's source package $name, version $version (Debian 12):"
    echo "  apt-get source $name=$version"
    pool=${name:0:1}
    [[ $name == lib* ]] && pool=${name:0:4}
    echo "  https://deb.debian.org/debian/pool/main/$pool/$name/"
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
# Qt's MIME database is compressed by Qt's own script, whose gzip header holds
# no time (CMake's archiving writes the build's time into Qt6Core.dll).
QT_CMAKE_OPTIONS=(-DQT_AVOID_CMAKE_ARCHIVING_API=ON)
QT_THIRD_PARTY_LICENCES="freetype/LICENSE.txt freetype/docs/FTL.TXT freetype/docs/GPLv2.TXT
    harfbuzz-ng/COPYING libpng/LICENSE pcre2/LICENCE pcre2/LICENCE-SLJIT zlib/LICENSE
    double-conversion/LICENSE md4c/LICENSE.md icc/LICENSE.txt blake2/COPYING easing/LICENSE
    sha3/BRG_ENDIAN_LICENSE sha3/CC0_LICENSE rfc6234/LICENSE tinycbor/LICENSE"
build_qt() {
    local version key prefix work src
    version=$(dpkg-query -W -f='${source:Version}' libqt6core6)
    key=$(echo "${QT_OPTIONS[*]} ${QT_CMAKE_OPTIONS[*]} $flags $compilers $QT_THIRD_PARTY_LICENCES" | sha256sum | cut -c1-12)
    prefix=$cache/qtbase-$version-$triplet-$key
    if ! [ -f "$prefix/.built" ]; then
        work=$cache/work/qtbase-$version-$key
        src=$(debian_source libqt6core6 "$work")
        echo "Building Qt $version for Windows into $prefix (once; minutes)" >&2
        rm -rf "$work/build" "$prefix" && mkdir -p "$work/build"
        (cd "$work/build" &&
            logged "$work/configure.log" "$src/configure" -prefix "$prefix" "${QT_OPTIONS[@]}" -- \
                -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${QT_CMAKE_OPTIONS[@]}" \
                -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
        logged "$work/build.log" cmake --build "$work/build" --parallel "$jobs"
        logged "$work/install.log" cmake --install "$work/build"
        mkdir -p "$prefix/licences/qtbase"
        cp "$src/LICENSES/LGPL-3.0-only.txt" "$src/LICENSES/GPL-3.0-only.txt" "$prefix/licences/qtbase/"
        # The other projects' code built into Qt's libraries, each with its
        # licence: FreeType, HarfBuzz, libpng, PCRE2 and zlib in their own
        # folders, the smaller ones included by Qt's sources.
        for file in $QT_THIRD_PARTY_LICENCES; do
            mkdir -p "$prefix/licences/qtbase/$(dirname "$file")"
            cp "$src/src/3rdparty/$file" "$prefix/licences/qtbase/$file"
        done
        source_note libqt6core6 >"$prefix/licences/qtbase/SOURCE.txt"
        touch "$prefix/.built"
        rm -rf "$work/build"
    fi
    WINDOWS_PREFIXES="$WINDOWS_PREFIXES $prefix"
    QT_PREFIX=$prefix
}

# A library built with CMake: $1 the Debian binary package whose source it
# is, $2 its cache name, $3 the licence files to ship (in its source), then
# its CMake options. Sets LIBRARY_PREFIX.
build_cmake_library() {
    local binary=$1 name=$2 licences=$3 version key prefix work src
    shift 3
    version=$(dpkg-query -W -f='${source:Version}' "$binary")
    key=$(echo "$* $flags $compilers" | sha256sum | cut -c1-12)
    prefix=$cache/$name-$version-$triplet-$key
    if ! [ -f "$prefix/.built" ]; then
        work=$cache/work/$name-$version-$key
        src=$(debian_source "$binary" "$work")
        rm -rf "$work/build" "$prefix"
        logged "$work/configure.log" cmake -S "$src" -B "$work/build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
        logged "$work/build.log" cmake --build "$work/build" --parallel "$jobs"
        logged "$work/install.log" cmake --install "$work/build"
        mkdir -p "$prefix/licences/$name"
        for file in $licences; do cp "$src/$file" "$prefix/licences/$name/"; done
        source_note "$binary" >"$prefix/licences/$name/SOURCE.txt"
        touch "$prefix/.built"
        rm -rf "$work/build"
    fi
    WINDOWS_PREFIXES="$WINDOWS_PREFIXES $prefix"
    LIBRARY_PREFIX=$prefix
}

# libjpeg-turbo, static (nothing more to ship), with its SIMD code.
build_cmake_library libjpeg62-turbo libjpeg-turbo "LICENSE.md README.ijg" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON -DREQUIRE_SIMD=ON
JPEG_PREFIX=$LIBRARY_PREFIX
# libsndfile, which checks a wave file before it is played: a DLL, loaded at
# the first sound as on Linux; wave files need none of its codec libraries.
build_cmake_library libsndfile1 libsndfile "COPYING" \
    -DBUILD_SHARED_LIBS=ON -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DBUILD_PROGRAMS=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF -DBUILD_REGTEST=OFF
SNDFILE_PREFIX=$LIBRARY_PREFIX
build_qt
if [ "${1:-}" = --deps ]; then
    echo "$QT_PREFIX"
    echo "$JPEG_PREFIX"
    echo "$SNDFILE_PREFIX"
    exit 0
fi

# The program, with the test suites that run under Wine.
# WINDOWS_BUILD: the build folder (build-windows by default).
build=${WINDOWS_BUILD:-$PWD/build-windows}
werror=OFF
[ "${CI:-}" = true ] && werror=ON
rm -rf "$build/libraries" && mkdir -p "$build/libraries"
# The program links the libraries through links in the build folder: the
# linker orders a program's import tables by the paths of the import
# libraries, so the cache's own path would change the program's bytes.
links=""
for prefix in $WINDOWS_PREFIXES; do
    ln -sfn "$prefix" "$build/libraries/${prefix##*/}"
    links="$links $build/libraries/${prefix##*/}"
done
export WINDOWS_PREFIXES=$links
# A configuration that found the libraries in the cache itself is made anew.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^Qt6_DIR:PATH=$build/libraries/" "$build/CMakeCache.txt"; then
    rm "$build/CMakeCache.txt"
fi
# The pictures' entries in the program's resources are dated by the last
# commit, not by the checkout; the files of the program folder below too.
stamp=$(git log -1 --format=%ct 2>/dev/null || echo 0)
export SOURCE_DATE_EPOCH=$stamp QT_RCC_SOURCE_DATE_OVERRIDE=$stamp
logged "$build/configure.log" cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DWORD_GROUPS_WERROR=$werror \
    -DCMAKE_CXX_FLAGS="$hardening $path_map -ffile-prefix-map=$PWD=. -ffile-prefix-map=$build=build-windows" \
    -DCMAKE_EXE_LINKER_FLAGS="$no_stamp" -DCMAKE_SHARED_LINKER_FLAGS="$no_stamp" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
logged "$build/build.log" cmake --build "$build" --parallel "$jobs"

# The program folder, stripped, every file dated by the last commit, so that
# the same sources make the same installer and zip.
version=$(sed -n 's/^project(word-groups VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
folder=$build/word-groups-$version
rm -rf "$folder"
cmake --install "$build" --prefix "$folder" >/dev/null
# The program's own source, as the GPL asks: the archive of the commit built
# (of the checkout's changes too, when there are any), beside the installer
# and in the zip; the program folder says where it is.
source=$build/word-groups-$version-source.tar.gz
tree=$(git stash create 2>/dev/null) || true
git archive --format=tar.gz --prefix="word-groups-$version/" -o "$source" "${tree:-HEAD}"
touch -d "@$stamp" "$source"
commit=$(git rev-parse HEAD)
[ -z "$tree" ] || echo "windows.sh: the checkout has changes; the source archive holds them, not commit $commit alone" >&2
{
    echo "The source of this program, from which it was built (commit $commit), is"
    echo "${source##*/}: beside the installer, and in the portable zip beside this folder."
} >"$folder/licences/word-groups/SOURCE.txt"
# strip writes the time into each file's header, unless given one.
find "$folder" \( -name '*.exe' -o -name '*.dll' \) -exec env SOURCE_DATE_EPOCH="$stamp" $triplet-strip --strip-unneeded {} +
find "$folder" -exec touch -h -d "@$stamp" {} +

# The installer (NSIS, its pages in Russian); it installs and uninstalls
# exactly the files of the folder.
installer=$build/word-groups-$version-setup.exe
size=$(du -sk --apparent-size "$folder" | cut -f1)
# The folder's files and sub-folders as NSIS commands: what is installed
# and, backwards, what is removed.
(
    cd "$folder"
    find . -type f | LC_ALL=C sort | sed 's|^\./||' | while read -r file; do
        dir=$(dirname "$file")
        [ "$dir" = . ] && dir="" || dir="\\${dir//\//\\}"
        echo "SetOutPath \"\$INSTDIR$dir\""
        echo "File \"$folder/$file\""
    done >"$build/install-files.nsh"
    {
        find . -type f | LC_ALL=C sort | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
        find . -mindepth 1 -type d | LC_ALL=C sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
    } >"$build/uninstall-files.nsh"
)
SOURCE_DATE_EPOCH=$stamp logged "$build/installer.log" makensis -INPUTCHARSET UTF8 -V3 \
    -DVERSION="$version" -DFOLDER="$folder" -DOUTFILE="$installer" -DSIZE_KB="$size" \
    -DINSTALL_FILES="$build/install-files.nsh" -DUNINSTALL_FILES="$build/uninstall-files.nsh" \
    -DICON="$build/windows/word-groups.ico" -DLICENCE="$PWD/LICENSE" \
    windows/installer.nsi

# The portable zip: the same folder, under its own name, and the source.
zip=$build/word-groups-$version-portable.zip
rm -f "$zip"
(cd "$build" && { LC_ALL=C find "word-groups-$version" | LC_ALL=C sort; echo "${source##*/}"; } |
    TZ=UTC zip -X -q -@ "$zip")

echo "$installer"
echo "$zip"
echo "$source"
