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

class QPoint;
class QWidget;

// Asks the window system where the window's client area is, and moves it to
// `wanted` (device pixels) when it is elsewhere. False where the window
// system cannot be asked: the caller places the window itself.
bool PutClientAt(QWidget *window, QPoint wanted);

// Whether a mouse button is down now, as the window system has it; true where
// it cannot be asked.
bool MouseButtonHeld();
