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
    $sudo apt-get update -qq
    # sudo resets the environment: the setting goes through env.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What building the program needs; libcanberra-pulse lets the applause play
# through the desktop's sound server rather than on the sound card alone;
# libxcb1-dev for the X event the toolkit reads a window's frame from and the
# mouse buttons it asks the X server about (the tests also talk to the X
# server through it).
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libjpeg62-turbo-dev fonts-liberation2 fontconfig
    libcanberra-dev libcanberra-pulse libasound2-dev libsndfile1-dev libxcb1-dev)

# What the sanitizer build and the fuzzers need.
SANITIZER_PACKAGES=(clang libclang-rt-14-dev)

# What building the Debian package needs: the hardening flags and the
# dependencies computed from the binary (dpkg-dev), and CPack's look at which
# files are programs (file).
PACKAGE_PACKAGES=(dpkg-dev file)

# What the benchmark needs.
BENCH_PACKAGES=(xvfb xauth libxcb1-dev dbus valgrind)
