// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared look of the screens: every text is set in "Times New Roman".
#include "toolkit/TGraphics.h"

inline const QString TimesNewRoman = QStringLiteral("Times New Roman");

inline TFont Times(int height, TFontStyle style, TColor color)
{
    return TFont{TimesNewRoman, height, style, color};
}
