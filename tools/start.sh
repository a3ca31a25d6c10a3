#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and starts it. Installs what building needs first
# (may run sudo apt-get).
set -euo pipefail
cd "$(dirname "$0")/.."

# The windows need a desktop to show on: say so before spending a build on it.
needs_desktop() {
    echo "word-groups needs a graphical desktop: X11, or Wayland with XWayland." >&2
    echo "$1" >&2
    exit 1
}
reachable_x_display() {
    # A local display (":0", "unix:0.0") has its socket in /tmp/.X11-unix; a remote one is left to the program.
    local number
    [[ $DISPLAY =~ ^(unix)?:([0-9]+)(\.[0-9]+)?$ ]] || return 0
    number=${BASH_REMATCH[2]}
    [ -S "/tmp/.X11-unix/X$number" ]
}
reachable_wayland_display() {
    [[ $WAYLAND_DISPLAY == /* ]] && [ -S "$WAYLAND_DISPLAY" ] && return 0
    [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/$WAYLAND_DISPLAY" ]
}
DISPLAY=${DISPLAY:-} WAYLAND_DISPLAY=${WAYLAND_DISPLAY:-}
[ -n "$DISPLAY$WAYLAND_DISPLAY" ] || needs_desktop "Neither DISPLAY nor WAYLAND_DISPLAY is set."
if ! { [ -n "$DISPLAY" ] && reachable_x_display; } && ! { [ -n "$WAYLAND_DISPLAY" ] && reachable_wayland_display; }; then
    needs_desktop "Neither can be reached: DISPLAY=$DISPLAY, WAYLAND_DISPLAY=$WAYLAND_DISPLAY."
fi

source tools/packages.sh
install_packages "${BUILD_PACKAGES[@]}"
cmake --preset normal -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset normal
# The applause is looked up in the current folder first.
program=$PWD/build/word-groups
cd sounds
exec "$program"
