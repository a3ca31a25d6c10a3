#!/usr/bin/env bash
# Builds the screenshot tool and renders the screens to PNG files on Qt's
# offscreen platform, on a 1024 x 768 desktop.
#   tools/screenshots.sh [OUTDIR [SHOT...]]   default: build/screenshots, every shot
#   tools/screenshots.sh --gallery            refreshes the README's gallery in docs/screenshots
#   SCALE=2 tools/screenshots.sh ...          the same desktop at a scale factor of 2
# The shots are those of tools/screenshots.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_packages "${BUILD_PACKAGES[@]}"
cmake --preset normal -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset normal --target screenshots

scale=${SCALE:-1}
config=$(mktemp --suffix=.json)
trap 'rm -f "$config"' EXIT
cat >"$config" <<JSON
{ "synchronousWindowSystemEvents": true, "windowFrameMargins": false,
  "screens": [ { "name": "screen", "x": 0, "y": 0, "width": $((1024 * scale)), "height": $((768 * scale)),
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
export QT_QPA_PLATFORM="offscreen:configfile=$config" QT_SCALE_FACTOR=$scale

if [ "${1:-}" = "--gallery" ]; then
  # A few screens only, in 256 colours, to keep the repository small.
  install_packages imagemagick
  rm -rf docs/screenshots
  build/screenshots docs/screenshots 1 2 7 8 10 19-solved 21-marked 23 feedback
  for png in docs/screenshots/*.png; do
    convert "$png" -strip -dither None -colors 256 "PNG8:$png"
  done
  exit
fi
build/screenshots "${1:-build/screenshots}" "${@:2}"
