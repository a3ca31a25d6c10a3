// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer key of a check-box exercise: the names of the boxes that must be
// ticked. Every other check box of the screen must be clear.
#include "toolkit/TControls.h"

#include <QStringList>
#include <QWidget>

using TickKey = QStringList;

// True when the ticks on the screen match the key exactly.
inline bool TicksMatch(const QWidget *screen, const TickKey &mustBeTicked)
{
    for (const TCheckBox *box : screen->findChildren<TCheckBox *>())
        if (box->Checked() != mustBeTicked.contains(box->objectName()))
            return false;
    return true;
}
