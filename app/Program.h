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
// Opens a new instance of the screen TForm<number> (the chain list, tools and
// tests); defined with the chain list, app/ChainList.cpp.
TForm *OpenScreenNumber(int number);

// The program's entry: start-up, the event loop until the main window is
// closed, then every window destroyed. Returns the exit code: 1 when there is
// no display to show the windows on.
int RunProgram(int &argc, char *argv[]);

