#include "WindowBands.h"

QList<QRect> stackTop(const QRect &workArea, const QList<QRect> &windows)
{
    QList<int> order;
    for (int i = 0; i < windows.size(); ++i) {
        auto at = order.begin();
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
