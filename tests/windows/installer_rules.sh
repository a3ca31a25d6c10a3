#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# What the installer and the uninstaller refuse, under Wine in a fresh prefix,
# on the X display this runs on (own-display.sh makes one):
#   installer_rules.sh INSTALLER PLAN
# - /D= naming a folder that holds someone else's file: exit code 4, the file
#   untouched, nothing installed;
# - /D= naming a new folder in new folders: the installation in Program Files
#   is removed first (one installation a machine, one uninstall entry);
# - while a copy of the program runs: the silent installer and the silent
#   uninstaller (run in its folder, as the entry's quiet command runs it) end
#   with exit code 3 and change no file; with pages, the installer asks for
#   the program to be closed, in a box that names it «Группы слов», and ends
#   with 3 on "Отмена";
# - once the program has ended, the uninstaller ends with 0 and leaves none
#   of the folders the installation made.
# Wine takes no Cyrillic letters in a command line: the folders named here are Latin.
set -euo pipefail
installer=$(realpath "$1") plan=$(realpath "$2")
source "$(dirname "$0")/fresh-prefix.sh"

title="Группы слов"
drive=$WINEPREFIX/drive_c
program_files="$drive/Program Files/$title"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\word-groups'
fail() {
    echo "installer_rules: $*" >&2
    exit 1
}
# Runs a Windows program to its end; prints its exit code.
status_of() {
    local status=0
    "$wine" "$@" >/dev/null 2>&1 || status=$?
    echo $status
}
# The uninstall entry's value $1.
entry() { "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
# Every file under $1 with its checksum.
contents() { (cd "$1" && find . -type f -exec md5sum {} + | LC_ALL=C sort); }

[ "$(status_of "$installer" /S)" = 0 ] || fail "the first installation failed"
/usr/lib/wine/wineserver64 --wait
[ -f "$program_files/word-groups.exe" ] || fail "nothing installed in Program Files"

# Someone else's folder.
mkdir -p "$drive/Teacher"
echo "the teacher's own" >"$drive/Teacher/applause.wav"
status=$(status_of "$installer" /S '/D=C:\Teacher')
[ "$status" = 4 ] || fail "into a folder with someone else's file: exit code $status, not 4"
[ "$(cat "$drive/Teacher/applause.wav")" = "the teacher's own" ] || fail "the teacher's file was changed"
[ "$(ls "$drive/Teacher")" = applause.wav ] || fail "files were installed beside the teacher's"
# (Wine's reg prints no Cyrillic letters.)
[[ "$(entry InstallLocation)" == 'C:\Program Files\'* ]] || fail "the uninstall entry changed: $(entry InstallLocation)"
echo "a folder holding someone else's file: exit code 4, nothing changed"

# A new folder in new folders replaces the installation in Program Files.
status=$(status_of "$installer" /S '/D=C:\School\Programs\WG')
/usr/lib/wine/wineserver64 --wait
[ "$status" = 0 ] || fail "into a new folder: exit code $status"
folder=$drive/School/Programs/WG
[ -f "$folder/word-groups.exe" ] || fail "nothing installed in C:\\School\\Programs\\WG"
[ -e "$program_files" ] && fail "the installation in Program Files is left: $(find "$program_files" | head -3 | tr '\n' ' ')"
[ "$(entry InstallLocation)" = 'C:\School\Programs\WG' ] || fail "the uninstall entry names $(entry InstallLocation)"
echo "a new folder: the installation in Program Files was removed first"

# A copy of the program running; a file of the installation changed, to see
# that nothing is written.
echo changed >>"$folder/applause.wav"
before=$(contents "$folder")
(cd "$folder" && exec "$wine" word-groups.exe) &
program=$!
menu_caption=$(awk -F'\t' '$1 == "menu" { print $2 }' "$plan")
menu_exit=$(awk -F'\t' '$1 == "menu" { print $5, $6 }' "$plan")
menu=$(visible_window "^$menu_caption\$") || fail "the program's menu did not open"
status=$(status_of "$installer" /S)
[ "$status" = 3 ] || fail "the silent installer, the program running: exit code $status, not 3"
[ "$(contents "$folder")" = "$before" ] || fail "the silent installer changed files while the program ran"
status=$(status_of 'C:\School\Programs\WG\uninstall.exe' /S '_?=C:\School\Programs\WG')
[ "$status" = 3 ] || fail "the silent uninstaller, the program running: exit code $status, not 3"
[ "$(contents "$folder")" = "$before" ] || fail "the silent uninstaller changed files while the program ran"
[ -n "$(entry InstallLocation)" ] || fail "the silent uninstaller removed the uninstall entry while the program ran"
echo "the program running: the silent installer and uninstaller ended with exit code 3, nothing changed"

# With pages: a box asks to close the program; "Отмена" (Escape) ends the installer.
"$wine" "$installer" &
pages=$!
box=$(visible_window "«$title»") || fail "with pages, no box named «$title» asked to close the program"
echo "with pages: \"$(xdotool getwindowname "$box")\" asks to close the program"
xdotool windowfocus --sync "$box" key --delay 50 Escape
status=0
wait $pages || status=$?
[ "$status" = 3 ] || fail "with pages, \"Отмена\": exit code $status, not 3"
[ "$(contents "$folder")" = "$before" ] || fail "the installer with pages changed files"
echo "with pages: \"Отмена\" ended the installer with exit code 3, nothing changed"

# The program ends by its menu's "Выход"; the uninstaller then removes all.
xdotool mousemove --window "$menu" $menu_exit sleep 0.1 click 1
wait $program || fail "the program did not end with exit code 0"
/usr/lib/wine/wineserver64 --wait
status=$(status_of 'C:\School\Programs\WG\uninstall.exe' /S '_?=C:\School\Programs\WG')
/usr/lib/wine/wineserver64 --wait
[ "$status" = 0 ] || fail "the uninstaller: exit code $status"
[ -e "$drive/School" ] && fail "left behind: $(find "$drive/School" | tr '\n' ' ')"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is left"
echo "the program ended: the uninstaller ended with exit code 0 and left no folder it made"
