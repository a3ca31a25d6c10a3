// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/WindowBands.h"

#include <algorithm>

// Plain rectangle arithmetic: stacking keeps full heights even past the work area's bottom, and
// the two height functions work out the trimming separately.
QList<QRect> stackTop(const QRect &workArea, const QList<QRect> &windows)
{
    QList<int> order;
    for (int i = 0; i < windows.size(); ++i) {
        auto at = order.begin();
        // Stepping past equal tops keeps ties in list order.
        while (at != order.end() && windows[*at].top() <= windows[i].top())
            ++at;
        order.insert(at, i);
    }
    QList<QRect> placed(windows);
    int top = workArea.top();
    for (int i : order) {
        placed[i] = QRect(workArea.left(), top, workArea.width(), windows[i].height());
        top += windows[i].height();
    }
    return placed;
}

int topBandCut(const QRect &workArea, int height, int below)
{
    const int area = workArea.height();
    // Area 800: below 500 stays 500, but 700 exceeds 600 and becomes 266.
    const int kept = below <= area - area / 4 ? below : area / 3;
    // The clamp needs a non-negative height.
    return std::clamp(height - (area - kept), 0, height);
}

int shownHeight(const QRect &workArea, const QRect &placed)
{
    // QRect's bottom() is top + height - 1, hence the 1.
    const int room = workArea.bottom() + 1 - placed.top();
    if (room <= 0)
        return placed.height();
    return std::min(placed.height(), room);
}
