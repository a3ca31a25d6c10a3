#pragma once
// Where the window system tells of a change of a window's frame only in its
// own events, a screen hears of it through TForm::FitFrame: on X11
// (WindowFramesX11.cpp). On Windows (WindowFramesWindows.cpp) the frame is
// known when the window is made, and Qt reports its changes itself.
void WatchFrameChanges();
