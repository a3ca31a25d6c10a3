// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shade of an exercise's cell by its wrong answers: none, one, more. Light
// enough for black text on it at well over 4.5:1; the number is always there
// too, for whoever does not see the colours.
#include <QColor>

inline QColor WrongCountColour(int wrong)
{
    return wrong <= 0 ? QColor(0xc8, 0xf0, 0xc8) : wrong == 1 ? QColor(0xff, 0xf0, 0xa0) : QColor(0xff, 0xc0, 0xc0);
}
