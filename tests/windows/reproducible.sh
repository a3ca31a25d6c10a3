#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer and zip do not depend on where the libraries' cache
# and the build folder lie, nor on when they were built: tools/windows.sh
# builds them twice, with two cache folders and two build folders, and the
# two installers and the two zips must be the same, byte for byte.
#   tests/windows/reproducible.sh [CACHE_A [CACHE_B]]
# Each CACHE is a folder as XDG_CACHE_HOME names one: CACHE_A is the user's
# (its libraries built there if missing), CACHE_B a fresh temporary one, so
# Qt is built once more (minutes). Prints each build's time; on a difference,
# the files of the program folder that differ, and keeps both builds.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d "${TMPDIR:-/tmp}/word-groups-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
cache_a=${1:-${XDG_CACHE_HOME:-$HOME/.cache}}
cache_b=${2:-$work/cache}
for side in a b; do
    cache=cache_$side
    started=$(date +%s)
    XDG_CACHE_HOME=${!cache} WINDOWS_BUILD=$work/build-$side bash tools/windows.sh >/dev/null
    echo "build $side: $(($(date +%s) - started)) s, the libraries in ${!cache}/word-groups"
done
status=0
for a in "$work"/build-a/word-groups-*-setup.exe "$work"/build-a/word-groups-*-portable.zip; do
    b=$work/build-b/${a##*/}
    if cmp -s "$a" "$b"; then
        echo "the same: ${a##*/} ($(stat -c %s "$a") bytes)"
    else
        echo "different: ${a##*/}"
        status=1
    fi
done
if [ $status != 0 ]; then
    folder=$(cd "$work/build-a" && echo word-groups-*/ | cut -d/ -f1)
    (cd "$work/build-a/$folder" && find . -type f | LC_ALL=C sort) | while read -r file; do
        cmp -s "$work/build-a/$folder/$file" "$work/build-b/$folder/$file" ||
            echo "  $file: $(cmp -l "$work/build-a/$folder/$file" "$work/build-b/$folder/$file" 2>/dev/null | wc -l) bytes differ"
    done
    rm -rf "$work/cache"
    trap - EXIT
    echo "both builds are kept in $work"
fi
exit $status
