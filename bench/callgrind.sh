#!/usr/bin/env bash
# Prints the instruction count of start-up (process start to the menu's first
# frame) under valgrind's callgrind: a figure that timing noise cannot move.
# Builds the benchmark in Release first; the profile stays in build-bench/callgrind.out.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench-startup >/dev/null

out=$PWD/build-bench/callgrind.out
program=$PWD/build-bench/bench/bench-startup
source tools/display.sh
start_virtual_display
export QT_QPA_PLATFORM=xcb
cd "$XDG_RUNTIME_DIR"
# One run first warms the font cache, as on any machine but the very first start.
dbus-run-session -- "$program" >/dev/null 2>&1
dbus-run-session -- valgrind --tool=callgrind --callgrind-out-file="$out" "$program" >/dev/null 2>&1
echo "startup-instructions $(awk '/^summary:/ {print $2}' "$out")"
