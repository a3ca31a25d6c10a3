#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmark in Release and runs it on a virtual display of its own,
# with a private session bus; prints the table, after the browser build's
# (tests/web/bench.mjs). Arguments go to bench
# (--runs N start-up runs of each program, --passes N passes through the chain).
# Installs what it needs first (may run sudo apt-get).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench >/dev/null

# The browser build against a bare Qt page built alike (tests/web/bench.mjs).
site=$(bash tools/web.sh --floor)
(cd tests/web && npm ci --no-audit --no-fund --silent)
node tests/web/bench.mjs "$site" "$(dirname "$site")/floor"

bin=$PWD/build-bench/bench
source tools/display.sh
start_virtual_display
export QT_QPA_PLATFORM=xcb
# Run from an empty folder: no applause is found, so none holds up the last move.
cd "$XDG_RUNTIME_DIR"
dbus-run-session -- "$bin/bench" "$@" 2> >(grep -v "fd limit" >&2)
