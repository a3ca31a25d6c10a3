#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the screenshot tool and renders the screens to PNG files on Qt's
# offscreen platform, on a 1024 x 768 desktop. Installs what it needs first
# (may run sudo apt-get).
#   tools/screenshots.sh [OUTDIR [SHOT...]]   default: build/screenshots, every shot
#   tools/screenshots.sh --gallery            refreshes the README's gallery in docs/screenshots
#   tools/screenshots.sh --check-gallery [PROGRAM [OUTDIR]]
#                                             fails when a gallery image differs from what the
#                                             screenshot tool PROGRAM (default: build it) renders
#                                             now; the fresh images stay in OUTDIR for a look
#   SCALE=2 tools/screenshots.sh ...          the same desktop at a scale factor of 2
# The shots are those of tools/screenshots.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

mode=${1:-}
program=build/tools/screenshots
if [ "$mode" = "--check-gallery" ] && [ -n "${2:-}" ]; then
  program=$2
else
  install_packages "${BUILD_PACKAGES[@]}"
  cmake --preset normal >/dev/null
  cmake --build --preset normal --target screenshots
fi

# The gallery is drawn at the design's own scale, whatever SCALE says.
scale=${SCALE:-1}
case $mode in --gallery | --check-gallery) scale=1 ;; esac
config=$(mktemp --suffix=.json)
trap 'rm -f "$config"' EXIT
cat >"$config" <<JSON
{ "synchronousWindowSystemEvents": true, "windowFrameMargins": false,
  "screens": [ { "name": "screen", "x": 0, "y": 0, "width": $((1024 * scale)), "height": $((768 * scale)),
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
export QT_QPA_PLATFORM="offscreen:configfile=$config" QT_SCALE_FACTOR=$scale

GALLERY=(1 2 7 8 9 10 19-solved 21-marked 23 feedback)

# Renders the gallery's shots to DIR, in 256 colours and without metadata, to
# keep the repository small. DIR holds only those shots afterwards.
render_gallery() {
  install_packages imagemagick
  # The shots alone: a folder of other screenshots inside (windows/) stays.
  mkdir -p "$1"
  rm -f "$1"/*.png
  QT_LOGGING_RULES="default.info=false" "$program" "$1" "${GALLERY[@]}"
  for png in "$1"/*.png; do
    convert "$png" -strip -dither None -colors 256 "PNG8:$png"
  done
}

case $mode in
  --gallery)
    render_gallery docs/screenshots
    ;;
  --check-gallery)
    fresh=${3:-build/gallery-now}
    render_gallery "$fresh"
    stale=()
    for name in $(ls docs/screenshots "$fresh" | grep '\.png$' | sort -u); do
      # compare exits 0 only when no pixel differs.
      compare -metric AE "docs/screenshots/$name" "$fresh/$name" null: 2>/dev/null || stale+=("$name")
    done
    # A picture of the gallery the repository holds but this folder lost
    # (those made under Wine too), where the sources are a git checkout.
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
      gone=$(git ls-files --deleted -- docs/screenshots)
      if [ -n "$gone" ]; then
        echo "Pictures of the gallery are gone from docs/screenshots:"
        printf '  %s\n' $gone
        echo "Bring them back with: git checkout -- docs/screenshots"
        exit 1
      fi
    fi
    if [ ${#stale[@]} -gt 0 ]; then
      echo "The README's gallery is out of date: these images differ from what the program shows now"
      echo "(the fresh ones are in $fresh):"
      printf '  docs/screenshots/%s\n' "${stale[@]}"
      echo "Refresh the gallery with: tools/screenshots.sh --gallery"
      exit 1
    fi
    echo "The gallery in docs/screenshots shows the screens as the program draws them now."
    ;;
  *)
    "$program" "${1:-build/screenshots}" "${@:2}"
    ;;
esac
