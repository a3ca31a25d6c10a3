// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's frame in a browser: Qt draws the frames itself, knows them when
// a window is made and places a window exactly where it is asked to.
#include "toolkit/WindowFrames.h"

#include <QPoint>

#include <emscripten.h>

std::unique_ptr<QAbstractNativeEventFilter> WatchFrameChanges()
{
    return nullptr;
}

bool PutClientAt(QWidget *, QPoint)
{
    return false;
}

// The page keeps the buttons held down (web/index.html), as the browser
// reports them to it: Qt drags a window by its title bar itself.
EM_JS(int, heldMouseButtons, (), { return globalThis.wordGroupsButtons | 0; });

bool MouseButtonHeld()
{
    return heldMouseButtons() != 0;
}
