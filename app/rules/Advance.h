// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The success step of the practice chain, the same on every exercise: the
// feedback dialog until the pupil dismisses it, then the answered screen
// closes, then its successor opens. Returns the successor.
#include "app/rules/Feedback.h"
#include "app/rules/OpenScreen.h"
#include "toolkit/TForm.h"

// For the one exercise whose success shows no dialog.
template <class Next> Next *AdvanceWithoutDialog(TForm *from)
{
    from->Close();
    return OpenScreen<Next>();
}

template <class Next> Next *Advance(TForm *from, const QString &text = WellDone)
{
    Feedback(text);
    return AdvanceWithoutDialog<Next>(from);
}
