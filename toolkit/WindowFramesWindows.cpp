// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's frame under Windows: Windows gives a window its frame when the
// window is made, and Qt reports any later change of it as a move or a
// resize, which the screens already follow. Nothing more to watch.
#include "toolkit/WindowFrames.h"

#include <QPoint>

#include <windows.h>

std::unique_ptr<QAbstractNativeEventFilter> WatchFrameChanges()
{
    return nullptr;
}

// Windows places a window where Qt asks: Qt's place is the window's.
bool PutClientAt(QWidget *, QPoint)
{
    return false;
}

bool MouseButtonHeld()
{
    for (int button : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2})
        if (GetAsyncKeyState(button) & 0x8000)
            return true;
    return false;
}
