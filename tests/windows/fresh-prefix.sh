# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the program folder or the installer under
# Wine on an X display: a fresh 64-bit Wine prefix in a scratch folder ($work),
# removed with all that runs in it when the test ends; $wine runs a program.
command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'WINEPREFIX=$work/prefix /usr/lib/wine/wineserver64 -k 2>/dev/null || true; rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 WINEPREFIX=$work/prefix WINEDEBUG=-all WINEARCH=win64
# No offer of Mono or Gecko, no menu files written into the home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
# Making the prefix is the machine's set-up, not the program's: on a loaded
# machine, with many prefixes made at once, it may fail at the first try.
make_prefix() { "$wine" wineboot --init >"$work/wineboot.log" 2>&1 && /usr/lib/wine/wineserver64 --wait; }
if ! make_prefix && ! { sleep 2; make_prefix; }; then
    echo "the Wine prefix could not be made:" >&2
    cat "$work/wineboot.log" >&2
    exit 1
fi

# The first visible window whose name matches $1, waited for up to 30 s;
# fails when none shows.
visible_window() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
