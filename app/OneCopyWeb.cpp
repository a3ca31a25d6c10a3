// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// One copy in a browser: every tab is a program of its own, with its own
// windows on its own page; tabs never meet.
#include "app/OneCopy.h"

void StartClaimingOneCopy() {}

bool ClaimOneCopy()
{
    return true;
}
