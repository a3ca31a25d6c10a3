#pragma once
// The shared look of the screens: every text is set in "Times New Roman".
#include "toolkit/TGraphics.h"

inline TFont Times(int height, TFontStyle style, TColor color)
{
    return TFont{QStringLiteral("Times New Roman"), height, style, color};
}
