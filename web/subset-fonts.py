#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Cuts the fonts that go inside the browser's program down to the characters
# its texts can show: printable ASCII and every other character written in
# the sources named (the screens' texts, the feedback texts), with their
# layout tables, so that the page downloads a tenth of each font.
#   subset-fonts.py FROM-FOLDER TO-FOLDER SOURCE...
import sys
from pathlib import Path

from fontTools import subset

source, target = Path(sys.argv[1]), Path(sys.argv[2])
characters = {chr(c) for c in range(0x20, 0x7F)}
for name in sys.argv[3:]:
    characters |= {c for c in Path(name).read_text(encoding="utf-8") if ord(c) >= 0xA0}
options = subset.Options()
options.layout_features = ["*"]
options.name_IDs = ["*"]
options.notdef_outline = True
options.glyph_names = False
target.mkdir(parents=True, exist_ok=True)
for font_file in sorted(source.glob("*.ttf")):
    font = subset.load_font(str(font_file), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    subset.save_font(font, str(target / font_file.name), options)
