#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and runs the whole test suite on a virtual display of its
# own, then again built with the sanitizers. Installs what it needs first
# (may run sudo apt-get). With CI=true a compiler warning fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
# The sound tests play on a null sink of a PipeWire server of their own; the
# desktop tests validate the desktop files, drive the program on the AT-SPI
# bus and compare its windows under several locales; the gallery test brings
# its shots to 256 colours with imagemagick, and needs the desktop font the
# gallery was drawn with (DejaVu Sans, in the message box); the package tests
# build the Debian package and run Debian's checks on it; the program runs
# natively on weston (Qt's Wayland platform) as on a Wayland-only desktop;
# reuse checks that every file says its licence; the two-monitor test sets up
# its monitors with xrandr (x11-xserver-utils); the colour scheme tests give
# the screens a desktop's dark and high-contrast schemes through the qt6ct
# platform theme, and GTK's dark themes through Qt's gtk3 platform theme
# (qt6-gtk-platformtheme, which Qt picks by itself on a GNOME or Xfce
# desktop); the window manager tests run the drags, the bands and the
# feedback dialog under xfwm4, metacity, mutter and kwin with its Breeze
# decoration (kwin-x11, kwin-style-breeze) as well as openbox: each ignores a
# window's requests while it drags it, and each frames, places and maximises
# windows its own way (about 45 s more of installing on a fresh machine); the
# teacher's record is written by thirty processes through a Samba share that
# the test serves itself on 127.0.0.1 (samba) and mounts over FUSE (smbnetfs:
# no kernel SMB client needed).
install_packages "${BUILD_PACKAGES[@]}" xvfb xauth openbox xfwm4 metacity mutter kwin-x11 kwin-style-breeze \
    x11-utils x11-xserver-utils qt6ct qt6-gtk-platformtheme xdotool \
    imagemagick fonts-dejavu-core weston qt6-wayland \
    pipewire wireplumber pipewire-pulse pulseaudio-utils dbus \
    desktop-file-utils appstream at-spi2-core python3-pyatspi \
    qt6-base-private-dev "${SANITIZER_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" lintian reuse samba smbnetfs
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake --preset normal -DWORD_GROUPS_WERROR=$werror >/dev/null
cmake --build --preset normal
# The same suite built with AddressSanitizer and UBSan by clang, with the
# fuzzers of the file decoders, each run for a few seconds.
cmake --preset san -DWORD_GROUPS_WERROR=$werror >/dev/null
cmake --build --preset san
# The program for Windows with its installer (Qt, libjpeg and libsndfile
# cross-built once into the user's cache folder), and the suites that need no
# X display built for it, to run under Wine.
bash tools/windows.sh >/dev/null
# The program for the browser (Qt, libjpeg and libsndfile built for it once
# into the user's cache folder), which the web_browser test drives in Chromium.
bash tools/web.sh >/dev/null

source tools/display.sh
start_virtual_display
# Both suites run even when the first fails.
status=0
ctest --preset normal -j "$(nproc)" || status=1
ctest --preset san -j "$(nproc)" || status=1
# Under Wine: the suites, and the installed program end to end, bare and under openbox.
ctest --test-dir build-windows -j "$(nproc)" --output-on-failure || status=1
exit $status
