// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop the program shows its windows on, as each platform finds it:
// DesktopLinux.cpp (X11, or Wayland with XWayland), DesktopWindows.cpp.

// The window bands need a window system that lets a program place its
// windows: in a Wayland session with XWayland, run on X11 unless the user
// chose a platform.
void PreferX11OnWayland(int argc, char *argv[]);

// Whether there is a desktop to try before the application object connects
// to it; when there is none, says so on standard error.
bool DesktopAvailable(int argc, char *argv[]);

// Says on standard error, in plain words, that the desktop could not be
// reached (the application object failed to connect to it).
void ReportUnreachableDesktop();
