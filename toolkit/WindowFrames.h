// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window system tells of a change of a window's frame only in its
// own events, a screen hears of it through TForm::FitFrame: on X11
// (WindowFramesX11.cpp). On Windows (WindowFramesWindows.cpp) the frame is
// known when the window is made, and Qt reports its changes itself.
#include <QAbstractNativeEventFilter>

#include <memory>

// The filter the application installs for its lifetime, or null where none
// is needed.
std::unique_ptr<QAbstractNativeEventFilter> WatchFrameChanges();
