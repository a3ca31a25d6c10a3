// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

inline const QString ProgramTitle = QStringLiteral("Группы слов");

// Creates the start-up instances of every screen, in order, all hidden;
// the first, the topic menu, becomes the main window.
void CreateStartupForms();

class TForm;
// The number of screens, TForm1 to TForm<ScreenCount> (app/Screens.cmake).
extern const int ScreenCount;
// Opens a new instance of the screen TForm<number> (tools and tests).
TForm *OpenScreenNumber(int number);

// The program's entry: start-up, the event loop until the main window is
// closed, then every window destroyed. Returns the exit code: 1 when there is
// no display to show the windows on.
int RunProgram(int &argc, char *argv[]);

// The window bands need a window system that lets a program place its
// windows: in a Wayland session with XWayland, run on X11 unless the user
// chose a platform.
void PreferX11OnWayland(int argc, char *argv[]);
