#!/usr/bin/env bash
# Builds the program and runs the whole test suite on a virtual display of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
# The sound tests play on a null sink of a PipeWire server of their own; the
# desktop tests validate the desktop files and drive the program on the AT-SPI bus;
# the gallery test brings its shots to 256 colours with imagemagick.
install_packages "${BUILD_PACKAGES[@]}" xvfb xauth openbox x11-utils xdotool \
    pipewire wireplumber pipewire-pulse pulseaudio-utils dbus \
    desktop-file-utils appstream at-spi2-core python3-pyatspi \
    qt6-base-private-dev imagemagick "${SANITIZER_PACKAGES[@]}"
cmake --preset normal >/dev/null
cmake --build --preset normal
# The same suite built with AddressSanitizer and UBSan by clang, with the
# fuzzers of the file decoders, each run for a few seconds.
cmake --preset san >/dev/null
cmake --build --preset san

source tools/display.sh
start_virtual_display
ctest --preset normal -j "$(nproc)"
ctest --preset san -j "$(nproc)"
