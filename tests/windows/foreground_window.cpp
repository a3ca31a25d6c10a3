// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the title of the window that has the keyboard on Windows' side (the
// foreground window), in UTF-8, for the end-to-end run under Wine
// (windows_e2e.sh): Wine 8 does not pass a change of the foreground to the
// X server's focus.
#include <windows.h>

int main()
{
    wchar_t title[512] = {};
    const int length = GetWindowTextW(GetForegroundWindow(), title, 512);
    char text[2048];
    const int size = WideCharToMultiByte(CP_UTF8, 0, title, length, text, sizeof text, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, DWORD(size), &written, nullptr);
    return 0;
}
