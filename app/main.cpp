// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: start-up, the event loop, the end (Program.cpp).
#include "app/Program.h"

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv);
}
