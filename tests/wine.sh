#!/usr/bin/env bash
# Runs a test suite built for Windows under Wine, on Qt's offscreen platform:
#   wine.sh SUITE.exe [arguments]
# Environment (from CTest): WINE_TEST_PREFIX, the Wine prefix the suites share
# (made on first use); WINE_DLL_FOLDERS, where Qt's and the compilers' DLLs
# are (colon-separated); OFFSCREEN_CONFIG, the offscreen platform's screen.
# The suites need no X display: Wine gets none.
set -euo pipefail
export WINEPREFIX=$WINE_TEST_PREFIX WINEDEBUG=-all WINEARCH=win64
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
        touch "$WINEPREFIX/.made"
    fi
) 9>"$WINEPREFIX.lock"

dll_path=""
IFS=: read -ra folders <<<"$WINE_DLL_FOLDERS"
for folder in "${folders[@]}"; do dll_path+="$(windows_path "$folder");"; done
export WINEPATH=$dll_path
# Wine hands Windows programs no variable whose name begins with QT_; one
# beginning with WINE is handed on without that prefix.
export WINEQT_QPA_PLATFORM="offscreen:configfile=$(windows_path "$OFFSCREEN_CONFIG")"
# The offscreen platform reads its fonts from one folder: Liberation, the
# metric twins of Times New Roman and Arial.
export WINEQT_QPA_FONTDIR=$(windows_path /usr/share/fonts/truetype/liberation2)
exec "$wine" "$@"
