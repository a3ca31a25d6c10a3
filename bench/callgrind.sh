#!/usr/bin/env bash
# Prints the instruction count of start-up (process start to the menu's first
# frame) under valgrind's callgrind: a figure that timing noise cannot move.
# Builds the benchmark in Release first; the profile stays in build-bench/callgrind.out.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target bench-startup >/dev/null

out=$PWD/build-bench/callgrind.out
program=$PWD/build-bench/bench/bench-startup
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$XDG_RUNTIME_DIR/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 50); do [ -s "$XDG_RUNTIME_DIR/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$XDG_RUNTIME_DIR/display")" QT_QPA_PLATFORM=xcb
cd "$XDG_RUNTIME_DIR"
# One run first warms the font cache, as on any machine but the very first start.
dbus-run-session -- "$program" >/dev/null 2>&1
dbus-run-session -- valgrind --tool=callgrind --callgrind-out-file="$out" "$program" >/dev/null 2>&1
echo "startup-instructions $(awk '/^summary:/ {print $2}' "$out")"
