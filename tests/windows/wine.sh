#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test suite built for Windows under Wine, on Qt's offscreen platform:
#   wine.sh SUITE.exe [arguments]
# Environment (from CTest): WINE_TEST_PREFIX, the Wine prefix the suites share
# (made on first use); WINE_DLL_FOLDERS, where Qt's and the compilers' DLLs
# are (colon-separated); OFFSCREEN_CONFIG, the offscreen platform's screen.
# The suites need no X display: Wine gets none.
set -euo pipefail
# Wine keeps Windows' file names on the Linux side in the locale's encoding:
# with no locale (a fresh machine, CI) no Cyrillic name could be made, as no
# Windows machine refuses one.
export LC_ALL=C.UTF-8 WINEPREFIX=$WINE_TEST_PREFIX WINEDEBUG=-all WINEARCH=win64
# No offer of Mono or Gecko, no menu files written into the home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64

windows_path() { echo "Z:${1//\//\\}"; }

# The prefix, once, whichever suite comes first.
mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    if ! [ -f "$WINEPREFIX/.made" ]; then
        rm -rf "$WINEPREFIX"
        "$wine" wineboot --init >/dev/null 2>&1
        /usr/lib/wine/wineserver64 --wait
        # The offscreen platform's fonts: Times New Roman (Liberation Serif
        # under that name, as the screens ask for it by name), Liberation and
        # DejaVu Sans.
        /usr/bin/python3 "$(dirname "$0")/times-new-roman.py" "$WINEPREFIX/fonts"
        ln -s /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf \
            "$WINEPREFIX/fonts/"
        touch "$WINEPREFIX/.made"
    fi
) 9>"$WINEPREFIX.lock"

dll_path=""
IFS=: read -ra folders <<<"$WINE_DLL_FOLDERS"
for folder in "${folders[@]}"; do dll_path+="$(windows_path "$folder");"; done
export WINEPATH=$dll_path
# Wine hands Windows programs no variable whose name begins with QT_; one
# beginning with WINE is handed on without that prefix.
# The screen's file without a drive: Qt splits the platform's options at colons.
# Qt's messages on standard error, not to a debugger.
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEQT_QPA_PLATFORM="offscreen:configfile=$OFFSCREEN_CONFIG"
# The offscreen platform reads its fonts from one folder.
export WINEQT_QPA_FONTDIR=$(windows_path "$WINEPREFIX/fonts")
# QtTest's report reaches no Linux terminal from Wine: a suite's goes to a
# file, shown when it has ended.
case $1 in
*_test.exe) ;;
*) exec "$wine" "$@" ;;
esac
report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
status=0
"$wine" "$@" -o "$(windows_path "$report"),txt" || status=$?
cat "$report"
exit $status
