#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes Liberation Serif, the metric twin of Times New Roman, under the name
# "Times New Roman" into a folder, for the Windows programs under Wine, which
# has no Times New Roman and, unlike fontconfig, no rule that stands one in:
#   times-new-roman.py FOLDER
# Files: times.ttf, timesbd.ttf, timesi.ttf, timesbi.ttf, as on Windows.
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

SOURCE = Path("/usr/share/fonts/truetype/liberation2")
STYLES = {"Regular": "times", "Bold": "timesbd", "Italic": "timesi", "BoldItalic": "timesbi"}

folder = Path(sys.argv[1])
folder.mkdir(parents=True, exist_ok=True)
for style, name in STYLES.items():
    font = TTFont(SOURCE / f"LiberationSerif-{style}.ttf")
    subfamily = {"Regular": "Regular", "Bold": "Bold", "Italic": "Italic", "BoldItalic": "Bold Italic"}[style]
    full = "Times New Roman" if style == "Regular" else f"Times New Roman {subfamily}"
    # The names a font database reads: family, style, full and PostScript name
    # (and the typographic family, where the font has one).
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = "Times New Roman"
        elif record.nameID == 4:
            record.string = full
        elif record.nameID == 6:
            record.string = "TimesNewRomanPS" + ("" if style == "Regular" else "-" + style) + "MT"
    font.save(folder / f"{name}.ttf")
