#!/bin/bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every pictures/src/NAME.svg to pictures/NAME.jpg at the SVG's own pixel size:
# rsvg-convert draws it on white, pngtopnm hands the pixels to cjpeg, which writes a baseline JPEG,
# and wrjpgcom stores the SVG's Russian <desc> as the JPEG's comment: the program reads it
# out to a screen reader as what the picture shows. Lines without a <desc> get no comment.
# Installs the tools it lacks first (may run sudo apt-get).
set -euo pipefail
cd "$(dirname "$0")"
source ../tools/packages.sh

need() { command -v "$1" >/dev/null || install_packages "$2"; }
need rsvg-convert librsvg2-bin
need cjpeg libjpeg-turbo-progs
need pngtopnm netpbm
need wrjpgcom libjpeg-turbo-progs

# The text of an SVG's <desc>, its XML escapes undone.
description() {
  sed -n 's:.*<desc[^>]*>\(.*\)</desc>.*:\1:p' "$1" | head -n 1 \
    | sed 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/'"'"'/g; s/&amp;/\&/g'
}

for svg in src/*.svg; do
  name=$(basename "$svg" .svg)
  case $name in
    line-*-red)     opts="-quality 100 -rgb" ;;         # YCbCr cannot hold 255,0,0 exactly; an RGB JPEG can
    line-*)         opts="-quality 100 -sample 1x1" ;;  # solid colours must stay pure
    magpies)        opts="-quality 92" ;;               # crayon grain: 4:2:0 chroma keeps it small
    *)              opts="-quality 92 -sample 1x1" ;;   # crisp outlines
  esac
  rsvg-convert --background-color=white "$svg" | pngtopnm -mix -background white \
    | cjpeg $opts -optimize -baseline > "$name.jpg.tmp"
  desc=$(description "$svg")
  if [ -n "$desc" ]; then
    wrjpgcom -replace -comment "$desc" "$name.jpg.tmp" > "$name.jpg.com"
    mv "$name.jpg.com" "$name.jpg.tmp"
  fi
  mv "$name.jpg.tmp" "$name.jpg"
  echo "$name.jpg"
done
