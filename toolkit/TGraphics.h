// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours and fonts as the screen designs write them.
#include <QColor>
#include <QFont>
#include <QString>

#include "toolkit/TStyle.h"

enum TColor : QRgb {
    clBlack = 0xff000000,
    clGreen = 0xff008000,
    clNavy = 0xff000080,
    clRed = 0xffff0000,
    clBlue = 0xff0000ff,
    clWindowText = 0xff000000, // the standard scheme's window text
    clBtnHighlight = 0xffffffff, // the standard scheme's button highlight: every window's colour
    clWindow = 0xffffffff,
};

enum TFontStyle { fsRegular, fsBold, fsItalic, fsBoldItalic };

// A font as the designs give it: the family, the character height in pixels
// (the em size, which is Qt's pixel size), the style and the colour.
struct TFont {
    QString Name;
    int Height = 11;
    TFontStyle Style = fsRegular;
    TColor Color = clWindowText;

    QFont qfont() const
    {
        const TFontFamily &installed = InstalledFamily(Name);
        QFont f(installed.Family);
        // A family with the Cyrillic letters needs no stand-ins for missing ones.
        if (installed.Cyrillic)
            f.setStyleStrategy(QFont::NoFontMerging);
        f.setPixelSize(Height);
        f.setBold(Style == fsBold || Style == fsBoldItalic);
        f.setItalic(Style == fsItalic || Style == fsBoldItalic);
        // The designs were measured without kerning and with every glyph's
        // advance hinted to whole pixels; with fractional advances long lines
        // come out a few pixels off.
        f.setKerning(false);
        f.setHintingPreference(QFont::PreferFullHinting);
        return f;
    }
};
