# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages named, those that are missing only, with
# sudo apt-get when not run as root. Sourced by the scripts in tools/ and bench/.
install_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
    # sudo resets the environment: the setting goes through env.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# A source entry (deb-src) for the mirror apt already uses, once, so that
# `apt-get source` fetches Debian's own sources of the libraries we build on.
add_source_entry() {
    grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -n '1,/^$/p' /etc/apt/sources.list.d/debian.sources | sed 's/^Types:.*/Types: deb-src/' |
            $sudo tee /etc/apt/sources.list.d/word-groups-src.sources >/dev/null
    else
        grep -m1 '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            $sudo tee /etc/apt/sources.list.d/word-groups-src.list >/dev/null
    fi
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
}

# What building the program needs; libcanberra-pulse lets the applause play
# through the desktop's sound server rather than on the sound card alone;
# libxcb1-dev for the X event the toolkit reads a window's frame from and the
# mouse buttons it asks the X server about (the tests also talk to the X
# server through it).
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libjpeg62-turbo-dev fonts-liberation2 fontconfig
    libcanberra-dev libcanberra-pulse libasound2-dev libsndfile1-dev libxcb1-dev libfontconfig-dev)

# What the sanitizer build and the fuzzers need.
SANITIZER_PACKAGES=(clang libclang-rt-14-dev)

# What building the Debian package needs: the hardening flags and the
# dependencies computed from the binary (dpkg-dev), and CPack's look at which
# files are programs (file).
PACKAGE_PACKAGES=(dpkg-dev file)

# What the benchmark needs.
BENCH_PACKAGES=(xvfb xauth libxcb1-dev dbus valgrind)

# What the Windows build needs (tools/windows.sh): the mingw-w64 cross
# compilers with POSIX threads (Qt needs them), the host Qt whose moc, rcc and
# uic the cross build runs, nasm for libjpeg-turbo's SIMD code, dpkg-dev for
# `apt-get source`, the icon made from our SVG (librsvg2-bin, icoutils), NSIS
# for the installer, zip for the portable folder; and what its tests need:
# Wine, python3-fonttools to give Liberation Serif the name Times New Roman
# (Wine has none), DejaVu Sans, and for the end-to-end run on an X display
# of its own Xvfb, openbox, xdotool, setxkbmap (x11-xkb-utils), xprop
# (x11-utils) and imagemagick for its screenshots.
WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
    qt6-base-dev nasm dpkg-dev librsvg2-bin icoutils nsis zip wine wine64 fonts-liberation2
    python3-fonttools fonts-dejavu-core xvfb xauth openbox xdotool x11-xkb-utils x11-utils imagemagick)

# What the web build needs (tools/web.sh): Debian's emscripten (its clang,
# binaryen and node), the host Qt whose moc, rcc and uic the cross build runs,
# dpkg-dev for `apt-get source`, the pre-compressed copies (brotli; gzip is
# always there), the fonts put into the program
# (named Times New Roman with python3-fonttools), the icon (librsvg2-bin);
# and for its tests and benchmark Debian's Chromium, driven by puppeteer-core
# from npm (the npm beside the machine's node).
WEB_PACKAGES=(cmake ninja-build emscripten nodejs qt6-base-dev dpkg-dev brotli fonts-liberation2 python3-fonttools librsvg2-bin
    chromium)

# For the scripts that build libraries from Debian's sources (tools/windows.sh,
# tools/web.sh): a Debian source package at the version of an installed
# binary package, unpacked in $2 (once). Prints the source folder.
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
        echo "$(basename "$0"): failed, the whole log is $log" >&2
        exit 1
    fi
}
