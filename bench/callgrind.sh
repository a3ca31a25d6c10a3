#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the instruction counts of start-up (process start to the menu's first
# frame), of the text floor and of the equal-work floor under valgrind's
# callgrind, and the ratios: figures that timing noise cannot move. Builds the
# benchmark in Release first (it may run sudo apt-get for what is missing); the
# profiles stay in build-bench/callgrind.out (ours), build-bench/callgrind-floor.out
# and build-bench/callgrind-menu-floor.out.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench-startup bench-floor >/dev/null

out=$PWD/build-bench
bin=$PWD/build-bench/bench
source tools/display.sh
start_virtual_display
export QT_QPA_PLATFORM=xcb
cd "$XDG_RUNTIME_DIR"
family=$(dbus-run-session -- "$bin/bench-floor" --font 2>/dev/null | sed -n 's/^font //p')
count() { # profile, program and arguments
    local profile=$1
    shift
    # One run first warms the font cache, as on any machine but the very first start.
    dbus-run-session -- "$@" >/dev/null 2>&1
    dbus-run-session -- valgrind --tool=callgrind --callgrind-out-file="$profile" "$@" >/dev/null 2>&1
    awk '/^summary:/ {print $2}' "$profile"
}
ours=$(count "$out/callgrind.out" "$bin/bench-startup")
floor=$(count "$out/callgrind-floor.out" "$bin/bench-floor" --text "$family")
menu=$(count "$out/callgrind-menu-floor.out" "$bin/bench-floor" --menu "$family")
echo "startup-instructions $ours"
echo "text-floor-instructions $floor ($family)"
echo "equal-work-floor-instructions $menu"
awk -v a="$ours" -v b="$floor" 'BEGIN { printf "startup-instructions-ratio-text-floor %.2f\n", a / b }'
awk -v a="$ours" -v b="$menu" 'BEGIN { printf "startup-instructions-ratio-equal-work-floor %.3f\n", a / b }'
