#!/bin/bash
# Renders every pictures/src/NAME.svg to pictures/NAME.jpg at the SVG's own pixel size:
# rsvg-convert draws it on white, pngtopnm hands the pixels to cjpeg, which writes a baseline JPEG.
set -euo pipefail
cd "$(dirname "$0")"

need() { command -v "$1" >/dev/null || { apt-get update -qq && apt-get install -y -qq "$2"; }; }
need rsvg-convert librsvg2-bin
need cjpeg libjpeg-turbo-progs
need pngtopnm netpbm

for svg in src/*.svg; do
  name=$(basename "$svg" .svg)
  case $name in
    line-*-red)     opts="-quality 100 -rgb" ;;         # YCbCr cannot hold 255,0,0 exactly; an RGB JPEG can
    line-*)         opts="-quality 100 -sample 1x1" ;;  # solid colours must stay pure
    mower|magpies)  opts="-quality 92" ;;               # crayon grain: 4:2:0 chroma keeps them small
    *)              opts="-quality 92 -sample 1x1" ;;   # crisp outlines
  esac
  rsvg-convert --background-color=white "$svg" | pngtopnm -mix -background white \
    | cjpeg $opts -optimize -baseline > "$name.jpg.tmp"
  mv "$name.jpg.tmp" "$name.jpg"
  echo "$name.jpg"
done
