// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop on Windows: always there, and one window system only.
#include "app/Desktop.h"

#include <cstdio>

void PreferX11OnWayland(int, char *[]) {}

bool DesktopAvailable(int, char *[])
{
    return true;
}

void ReportUnreachableDesktop()
{
    // Qt's windows platform plugin is missing or broken beside the program.
    std::fputs("word-groups cannot open its windows: reinstall the program.\n", stderr);
}
