#!/bin/bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# The program shows its Russian texts the same whatever the locale it is
# started in: its menu window, captured on the X display, is the same picture
# under LANG=C.UTF-8, with no locale at all, under LANG=C and under
# LANG=ru_RU.UTF-8 (whether that locale is installed or not), and its title
# reads back as the Russian caption.
#   locale_x11_test.sh PROGRAM
set -euo pipefail
program=$1
for tool in xdotool import compare; do
  command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
[ -n "${DISPLAY:-}" ] || { echo "no X display: skipped"; exit 77; }
tmp=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && { kill $pid; wait $pid || true; } 2>/dev/null; rm -rf "$tmp"' EXIT
menu="Группы слов по лексическому значению - Теория"

# Starts the program under the locale settings given; sets window to its menu window.
start() {
  env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANGUAGE -u LANG "$@" QT_QPA_PLATFORM=xcb "$program" \
      >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    for window in $(xdotool search --onlyvisible --pid $pid 2>/dev/null); do
      # xdotool prints the title's UTF-8 bytes as they are, in any locale.
      [ "$(xdotool getwindowname "$window")" = "$menu" ] && return
    done
    sleep 0.1
  done
  echo "no window titled \"$menu\" within 10 seconds (${*:-no locale})"
  exit 1
}
stop() { kill $pid; wait $pid || true; pid=""; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

# The reference: grabbed until two grabs in a row agree (the window is drawn).
start LANG=C.UTF-8
import -window "$window" "$tmp/reference.png"
for _ in $(seq 50); do
  import -window "$window" "$tmp/again.png"
  same "$tmp/reference.png" "$tmp/again.png" && break
  mv "$tmp/again.png" "$tmp/reference.png"
done
stop

for setting in "" LANG=C LANG=ru_RU.UTF-8; do
  start $setting
  for _ in $(seq 50); do
    import -window "$window" "$tmp/shot.png"
    same "$tmp/reference.png" "$tmp/shot.png" && break
  done
  if ! same "$tmp/reference.png" "$tmp/shot.png"; then
    keep=${TMPDIR:-/tmp}/locale_x11_test-$(date +%s)
    mkdir -p "$keep" && cp "$tmp/reference.png" "$tmp/shot.png" "$keep/"
    echo "the menu differs under '${setting:-no locale}' from under LANG=C.UTF-8 (pictures in $keep)"
    exit 1
  fi
  stop
  echo "the menu under '${setting:-no locale}' is the one under LANG=C.UTF-8"
done
