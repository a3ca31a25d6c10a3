// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stack rule of windows aligned to the top of the work area.
#include <QList>
#include <QRect>

// Given the outer bounds of the windows to stack, the trigger window first
// (when it takes part) and then the rest in the order of the list of forms,
// returns their new bounds in the same order: ordered by top (of equal tops
// the one listed first stays first), each moved to the work area's left edge,
// stretched to its width and stacked from its top, keeping its height.
QList<QRect> stackTop(const QRect &workArea, const QList<QRect> &windows);

// The height a band window placed at `placed` is shown with: cut at the work
// area's bottom if its top is inside the work area (the window scrolls where
// its controls need more), otherwise its own height. A window manager keeps a
// window inside the screen (kwin) and would move one that reaches past it up
// over the band above.
int shownHeight(const QRect &workArea, const QRect &placed);

// How much of the top band of the given height is cut away where the work
// area is too short for it and the band below (`below` high): the band below
// is shown whole, its answer on view without scrolling, while that leaves the
// top band a quarter of the work area (a netbook, a laptop at 125 % or 150 %);
// on a shorter one it gets a third. The top band scrolls then, and the band
// below moves up by as much.
int topBandCut(const QRect &workArea, int height, int below);
