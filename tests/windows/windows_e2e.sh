#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program end to end under Wine, as a school gets it, on the X
# display this runs on (own-display.sh makes one, bare or under openbox):
#   windows_e2e.sh INSTALLER PLAN FOREGROUND_WINDOW
# The installer runs silently in a fresh Wine prefix; the program starts from
# its Start-menu shortcut; the practice chain is answered by clicks and keys
# through xdotool, following PLAN (chain_plan): one wrong answer with its
# dialog, then the right one, on every screen; the bands' places are read from
# the X server; "Выход" on the completion screen (it takes the key once
# PlaySound has returned) leads back to the menu, whose "Выход" ends the
# program with exit code 0; the silent uninstaller leaves
# no file, shortcut or registry key behind. Started a second time while the
# first exercise has the keyboard, the program gives the keyboard to the menu
# (on Windows' side: foreground_window) and ends.
# WINDOWS_E2E_DPI: the Windows desktop's scale as its LogPixels (96 for 100 %,
# 120 for 125 %, 144 for 150 %); the plan's points are scaled by it, and on a
# screen whose work area is at least 1024 x 540 logical pixels every point an
# exercise is clicked at must show inside its window and on the screen: its
# answer is pressed without scrolling.
# Prints what it saw and the times.
set -euo pipefail
installer=$(realpath "$1") plan=$(realpath "$2") foreground_window=$(realpath "$3")
for tool in xdotool import; do
    command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'WINEPREFIX=$work/prefix /usr/lib/wine/wineserver64 -k 2>/dev/null || true; rm -rf "$work"' EXIT
# Wine passes Cyrillic names to Windows in the Unix character set: UTF-8.
export LC_ALL=C.UTF-8 WINEPREFIX=$work/prefix WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
title="Группы слов"
# WINDOWS_E2E_SHOTS: a folder for the menu's and the first exercise's windows as PNG.
shots=${WINDOWS_E2E_SHOTS:-}

fail() {
    echo "windows_e2e: $*" >&2
    import -window root "$work/failed.png" 2>/dev/null && [ -n "$shots" ] && cp "$work/failed.png" "$shots/failed.png"
    exit 1
}
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }

# A fresh prefix, with Times New Roman: Liberation Serif under that name.
"$wine" wineboot --init >/dev/null 2>&1
/usr/lib/wine/wineserver64 --wait
dpi=${WINDOWS_E2E_DPI:-96}
if [ "$dpi" != 96 ]; then
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    /usr/lib/wine/wineserver64 --wait
fi
eval "$(xdotool getdisplaygeometry --shell | sed 's/^/DISPLAY_/')"
# Whether the screen in logical pixels is at least 1024 x 540.
roomy=$(( DISPLAY_WIDTH * 96 >= 1024 * dpi && DISPLAY_HEIGHT * 96 >= 540 * dpi ))
echo "screen ${DISPLAY_WIDTH} x ${DISPLAY_HEIGHT} at LogPixels $dpi"
# A point of the plan, in the screen's pixels.
scaled() { echo $(( $1 * dpi / 96 )); }
/usr/bin/python3 "$(dirname "$0")/times-new-roman.py" "$WINEPREFIX/drive_c/windows/Fonts"

program_files="$WINEPREFIX/drive_c/Program Files/$title"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title.lnk"
desktop="$WINEPREFIX/drive_c/users/Public/Desktop/$title.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\word-groups'

started=$(now)
"$wine" "$installer" /S
/usr/lib/wine/wineserver64 --wait
installed=$(since "$started")
[ -f "$program_files/word-groups.exe" ] || fail "the installer put no word-groups.exe into Program Files"
[ -f "$start_menu" ] || fail "no Start-menu shortcut"
[ -f "$desktop" ] || fail "no desktop shortcut"
"$wine" reg query "$key" /v DisplayName >/dev/null 2>&1 || fail "no entry in Apps and features"
files=$(find "$program_files" -type f | wc -l)
echo "installed in $installed s: $files files, both shortcuts, the uninstall entry"

# A visible window whose name is exactly $1, other than $2; waits up to 30 s.
window_named() {
    local id
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            [ "$id" != "${2:-}" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
gone() {
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qx "$2" || return 0
        sleep 0.1
    done
    return 1
}
geometry() { xdotool getwindowgeometry --shell "$1" | tr '\n' ' '; }
click_in() {
    xdotool mousemove --window "$1" "$(scaled "$2")" "$(scaled "$3")" sleep 0.1 click 1
}
# On a roomy screen: the point $2, $3 of the plan shows inside the window $1
# and on the screen.
on_view() {
    [ "$roomy" = 1 ] || return 0
    local x y
    x=$(scaled "$2") y=$(scaled "$3")
    eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/VIEW_/')"
    [ "$x" -lt "$VIEW_WIDTH" ] && [ "$y" -lt "$VIEW_HEIGHT" ] &&
        [ $((VIEW_X + x)) -lt "$DISPLAY_WIDTH" ] && [ $((VIEW_Y + y)) -lt "$DISPLAY_HEIGHT" ] ||
        fail "$caption: the point $x, $y is not on view in its window ($(geometry "$1"))"
}
# Dismisses $1 feedback dialogs with Enter, each once it shows.
dismiss() {
    local dialog
    for _ in $(seq "$1"); do
        dialog=$(window_named Information) || fail "no feedback dialog after clicking $2"
        xdotool windowfocus --sync "$dialog" key --delay 50 Return
        gone Information "$dialog" || fail "the feedback dialog stayed after Enter"
        dialogs=$((dialogs + 1))
    done
}

# The program, started as its Start-menu shortcut starts it: the shortcut's
# target in the shortcut's start folder. (Wine 8's "start" on the shortcut
# itself fails with "Invalid name" on the Cyrillic folder, as its command
# line does on any Cyrillic argument; the folder as the current one works.)
shortcut=$(/usr/bin/python3 - "$start_menu" <<'PY'
import re, sys
data = open(sys.argv[1], "rb").read()
# The shortcut's UTF-16 names: those of its target's path, from the drive
# down, then the start folder (after its length).
names = [t.decode("utf-16le").lstrip("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f"
                                      "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f")
         for t in re.findall(rb"(?:[^\x00][\x00-\x04]|\x00\x04){6,}", data)]
folder = next(n for n in names if n.startswith("C:\\"))
target = "C:\\" + "\\".join(n for n in names if not n.startswith("C:\\"))
print("%s|%s" % (target, folder))
PY
)
echo "shortcut: ${shortcut%|*}, started in ${shortcut#*|}"
[ "$shortcut" = "C:\\Program Files\\$title\\word-groups.exe|C:\\Program Files\\$title" ] ||
    fail "the shortcut is not the program in its folder: $shortcut"
# The crossword's words are typed on a Russian keyboard: Wine reads the
# keyboard's layout when it starts, and takes no letter that xdotool lends a
# spare key for meanwhile.
setxkbmap ru
(cd "$program_files" && exec "$wine" word-groups.exe) &
program=$!
menu_caption=$(awk -F'\t' '$1 == "menu" { print $2 }' "$plan")
menu=$(window_named "$menu_caption") || fail "the menu did not open"
echo "menu: $(geometry "$menu")"
[ -n "$shots" ] && import -window "$menu" "$shots/menu.png"

# The title of the window with the keyboard on Windows' side.
foreground() { "$wine" "$foreground_window"; }
# Started again from the same shortcut while the exercise $1 has the
# keyboard, the program brings the running copy's menu to the front with the
# keyboard and ends, opening no second menu; then $1 gets the keyboard back.
second_start() {
    xdotool windowfocus --sync "$1"
    [ "$(foreground)" = "$caption" ] || fail "before a second start the exercise has not the keyboard"
    local again status=0 menus
    (cd "$program_files" && exec "$wine" word-groups.exe) &
    again=$!
    for _ in $(seq 100); do kill -0 $again 2>/dev/null || break; sleep 0.1; done
    kill -0 $again 2>/dev/null && { kill $again; fail "a second start is still running after 10 s"; }
    wait $again || status=$?
    [ $status = 0 ] || fail "a second start ended with exit code $status"
    menus=$(xdotool search --onlyvisible --name "^$menu_caption\$" | wc -l)
    [ "$menus" = 1 ] || fail "a second start left $menus menus"
    [ "$(foreground)" = "$menu_caption" ] || fail "after a second start the menu has not the keyboard"
    echo "second start: ended with exit code 0; the running copy's menu has the keyboard"
    xdotool windowfocus --sync "$1"
}

screens=0 dialogs=0 window="" previous=""
while IFS=$'\t' read -r what a b c d e; do
    case $what in
    menu)
        click_in "$menu" "$b" "$c"
        menu_exit="$d $e"
        ;;
    screen)
        [ -n "$window" ] && { gone "$caption" "$window" || fail "$caption stayed open after its right answer"; }
        caption=$a
        window=$(window_named "$caption") || fail "$caption did not open"
        screens=$((screens + 1))
        if [ $screens = 1 ]; then
            # The first exercise's band lies right below the menu's.
            echo "first exercise: $(geometry "$window")"
            eval "$(xdotool getwindowgeometry --shell "$menu" | sed 's/^/MENU_/')"
            eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/SCREEN_/')"
            [ "$SCREEN_X" = "$MENU_X" ] || fail "the exercise's band is not under the menu's (x $SCREEN_X, $MENU_X)"
            [ "$SCREEN_Y" -ge $((MENU_Y + MENU_HEIGHT)) ] || fail "the exercise's band overlaps the menu's"
            [ -n "$shots" ] && import -window "$window" "$shots/exercise.png"
            second_start "$window"
        fi
        ;;
    click)
        on_view "$window" "$a" "$b"
        click_in "$window" "$a" "$b"
        dismiss "$c" "$d"
        ;;
    type)
        click_in "$window" "$a" "$b"
        xdotool type --delay 60 "$c"
        ;;
    exit)
        # The completion screen fills the work area; its one control,
        # "Выход", has the keyboard once the applause has played.
        echo "completion screen: $(geometry "$window")"
        xdotool windowfocus --sync "$window" key --delay 50 space
        gone "$caption" "$window" || fail "the completion screen stayed after Выход"
        ;;
    esac
done <"$plan"
# Back on the menu: its "Выход" ends the program.
click_in "$menu" $menu_exit
for _ in $(seq 300); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
kill -0 $program 2>/dev/null && fail "the program did not end after Выход"
status=0
wait $program || status=$?
[ $status = 0 ] || fail "the program ended with exit code $status"
echo "chain: $screens screens, $dialogs feedback dialogs; the menu's Выход ended the program with exit code 0"

started=$(now)
"$wine" "C:\\Program Files\\$title\\uninstall.exe" /S
/usr/lib/wine/wineserver64 --wait
uninstalled=$(since "$started")
[ -e "$program_files" ] && fail "left behind: $(find "$program_files" | head -5 | tr '\n' ' ')"
[ -e "$start_menu" ] && fail "the Start-menu shortcut is left behind"
[ -e "$desktop" ] && fail "the desktop shortcut is left behind"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is left behind"
echo "uninstalled in $uninstalled s: no file, shortcut or registry key left"
