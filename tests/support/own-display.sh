#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X display of its own of the given size, bare or
# under openbox or xfwm4, so that a test can have the screen size it needs
# while others use the shared display.
#   own-display.sh WIDTHxHEIGHT bare|openbox|xfwm4 COMMAND...
# Skips (77) when Xvfb or the window manager is not installed.
set -euo pipefail
size=$1 wm=$2
shift 2
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
[ "$wm" = bare ] || command -v "$wm" >/dev/null || { echo "$wm is not installed: skipped"; exit 77; }
runtime=$(mktemp -d)
pids=()
group=""
trap 'kill "${pids[@]}" 2>/dev/null; [ -z "$group" ] || kill -- -"$group" 2>/dev/null; rm -rf "$runtime"' EXIT
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${size}x24" 3>"$runtime/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$runtime/display")" XDG_RUNTIME_DIR="$runtime"
if [ "$wm" != bare ]; then
    case $wm in
    openbox) openbox >/dev/null 2>&1 & ;;
    # On a session bus of its own, where it keeps its settings; in a process
    # group of its own, which ends with the bus.
    xfwm4) setsid dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 &
        group=$! ;;
    esac
    pids+=($!)
    # The window manager is there once it has named itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi
"$@"
