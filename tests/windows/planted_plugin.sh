#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# The program takes Qt's plugins from its own folder only, wherever that lies.
# The program folder is put, as from the portable zip, into a folder every
# user can write (the public Downloads), beside which someone has planted
# lib\libQt6Core.a (which makes Qt take the parent for an installation of
# its own, and search the parent's plugins first) and a style plugin under
# the vista style's name in plugins\styles. The program starts under Wine on
# this X display; once its menu shows, the planted plugin must not have been
# loaded.
#   planted_plugin.sh PROGRAM_FOLDER PLUGIN PLAN
set -euo pipefail
folder=$(realpath "$1") plugin=$(realpath "$2") plan=$(realpath "$3")
source "$(dirname "$0")/fresh-prefix.sh"

downloads=$WINEPREFIX/drive_c/users/Public/Downloads
mkdir -p "$downloads/lib" "$downloads/plugins/styles"
cp -r "$folder" "$downloads/"
: >"$downloads/lib/libQt6Core.a"
cp "$plugin" "$downloads/plugins/styles/"
export PLANTED_PLUGIN_MARKER='C:\planted-plugin-loaded'
mark=$WINEPREFIX/drive_c/planted-plugin-loaded

(cd "$downloads/${folder##*/}" && exec "$wine" word-groups.exe) &
menu_caption=$(awk -F'\t' '$1 == "menu" { print $2 }' "$plan")
visible_window "^$menu_caption\$" >/dev/null || { echo "planted_plugin: the menu did not open" >&2; exit 1; }
if [ -e "$mark" ]; then
    echo "planted_plugin: the program loaded the style plugin planted in ${downloads#"$WINEPREFIX/drive_c/"}/plugins/styles" >&2
    exit 1
fi
echo "the menu shows; the plugin planted beside the program folder was not loaded"
