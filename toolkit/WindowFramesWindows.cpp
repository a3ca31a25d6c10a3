// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's frame under Windows: Windows gives a window its frame when the
// window is made, and Qt reports any later change of it as a move or a
// resize, which the screens already follow. Nothing more to watch.
#include "toolkit/WindowFrames.h"

std::unique_ptr<QAbstractNativeEventFilter> WatchFrameChanges()
{
    return nullptr;
}
