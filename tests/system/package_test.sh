#!/bin/bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the dependencies of the Debian package that package_build.sh built
# against this machine, unpacks it into a temporary root and starts the
# unpacked program the way its desktop entry does, on the X display and with
# no locale set: the topic menu must come up.
#   package_test.sh PACKAGE_DIR APP_ID
set -euo pipefail
deb=$(echo "$(realpath -m "$1")"/*.deb)
app_id=$2
[ -f "$deb" ] || { echo "no package in $1: skipped"; exit 77; }
for tool in dpkg-deb xdotool; do
  command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
[ -n "${DISPLAY:-}" ] || { echo "no X display: skipped"; exit 77; }

tmp=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && { kill $pid; wait $pid || true; } 2>/dev/null; rm -rf "$tmp"' EXIT
dpkg-deb --info "$deb"

# apt resolves the package's dependencies on this machine (a simulation: nothing is installed).
if command -v apt-get >/dev/null; then
  apt-get -s -o Debug::NoLocking=1 install "$deb" >"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log"; exit 1; }
fi
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libjpeg62-turbo libcanberra0 fonts-liberation2 qt6-translations-l10n; do
  [[ " $depends," == *" $needed "* || " $depends," == *" $needed,"* ]] || { echo "Depends lacks $needed: $depends"; exit 1; }
done

root=$tmp/root
dpkg-deb -x "$deb" "$root"

entry=$(find "$root" -path "*/share/applications/$app_id.desktop")
[ -f "$entry" ] || { echo "no desktop entry $app_id.desktop"; exit 1; }
[ -f "$(dirname "$entry")/../icons/hicolor/scalable/apps/$app_id.svg" ] || { echo "no icon"; exit 1; }
[ -f "$(dirname "$entry")/../metainfo/$app_id.metainfo.xml" ] || { echo "no metainfo"; exit 1; }
exec_line=$(sed -n 's/^Exec=//p' "$entry")
path_line=$(sed -n 's/^Path=//p' "$entry")
program=$root$exec_line
folder=$root$path_line
[ -x "$program" ] || { echo "Exec= names no program in the package: $exec_line"; exit 1; }
[ -d "$folder" ] || { echo "Path= names no folder in the package: $path_line"; exit 1; }
[ -f "$folder/applause.wav" ] || { echo "no applause.wav in Path= $path_line"; exit 1; }

# Every library the program links is in a package it depends on, or in one
# that such a package depends on itself (Qt Core under Qt Widgets, the C library).
named=$(sed 's/([^)]*)//g; s/,/ /g' <<<"$depends")
covered=" $named "
for pkg in $named; do
  covered+=" $(dpkg-query -W -f='${Depends} ${Pre-Depends}' "$pkg" 2>/dev/null | sed 's/([^)]*)//g; s/[,|]/ /g; s/:any//g') "
done
for lib in $(objdump -p "$program" | awk '/NEEDED/{print $2}'); do
  owner=$(dpkg -S "*/$lib" 2>/dev/null | head -n 1 | cut -d: -f1)
  [ -n "$owner" ] || { echo "no package holds $lib"; exit 1; }
  [[ $covered == *" $owner "* ]] || { echo "$lib (package $owner) is not among the dependencies: $depends"; exit 1; }
done

cd "$folder"
env -u LC_ALL -u LANGUAGE -u LANG QT_QPA_PLATFORM=xcb "$program" &
pid=$!
menu="Группы слов по лексическому значению - Теория"
for _ in $(seq 100); do
  kill -0 $pid 2>/dev/null || { echo "the program ended at start"; exit 1; }
  for window in $(xdotool search --onlyvisible --pid $pid 2>/dev/null); do
    # xdotool prints the title's UTF-8 bytes as they are; xprop would turn
    # them into octal escapes outside a UTF-8 locale.
    title=$(xdotool getwindowname "$window" 2>/dev/null || true)
    if [ "$title" = "$menu" ]; then
      echo "the unpacked program shows its menu"
      exit 0
    fi
  done
  sleep 0.1
done
echo "no menu window within 10 seconds"
exit 1
