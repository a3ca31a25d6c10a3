// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop in a browser: the page's own, always there; the program's
// windows are drawn on the page's canvas.
#include "app/Desktop.h"

#include <cstdio>

void PreferX11OnWayland(int, char *[]) {}

bool DesktopAvailable(int, char *[])
{
    return true;
}

void ReportUnreachableDesktop()
{
    // Goes to the browser's console; the page says in Russian that the
    // program could not start.
    std::fputs("word-groups cannot draw on this page: the browser's WebGL is off or missing.\n", stderr);
}
