// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the program on Windows: not kept yet (Windows has no session
// bus); every start runs, as on a Linux desktop without one.
#include "app/OneCopy.h"

bool ClaimOneCopy()
{
    return true;
}
