#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the browser tests (chain.test.mjs) against the page in SITE:
#   run.sh SITE WEB-LAYOUT SCREENSHOTS WORKDIR
# WEB-LAYOUT and SCREENSHOTS: the native helpers that write where the
# chain's controls lie and draw every screen as the desktop does (offscreen,
# 1024 x 768, unframed).
set -euo pipefail
site=$1 layout_tool=$2 screenshots=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$site/word-groups.wasm" ] || { echo "no web build in $site: run tools/web.sh" >&2; exit 1; }
# puppeteer-core and pngjs at the versions of the lock file, once.
if ! cmp -s "$here/package-lock.json" "$here/node_modules/.package-lock.json.copy"; then
    (cd "$here" && npm ci --no-audit --no-fund --silent)
    cp "$here/package-lock.json" "$here/node_modules/.package-lock.json.copy"
fi
mkdir -p "$work/native"
export QT_QPA_PLATFORM="offscreen:configfile=$here/../support/offscreen.json" QT_LOGGING_RULES="default.info=false"
"$layout_tool" "$work/layout.json"
"$screenshots" "$work/native" >/dev/null
SITE=$site CHAIN=$here/../support/chain.json LAYOUT=$work/layout.json NATIVE=$work/native node --test "$here"/*.test.mjs
