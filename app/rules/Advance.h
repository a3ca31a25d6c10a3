// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The success step of the practice chain, the same on every exercise: the
// feedback dialog; once the pupil has dismissed it, the answered screen
// closes, then its successor opens, and `then`, if given, goes on with it.
#include "app/rules/Feedback.h"
#include "app/rules/OpenScreen.h"
#include "toolkit/TForm.h"

#include <QPointer>

#include <functional>

// For the one exercise whose success shows no dialog.
template <class Next> void AdvanceWithoutDialog(TForm *from, const std::function<void(Next *)> &then = {})
{
    from->Close();
    Next *next = OpenScreen<Next>();
    if (then)
        then(next);
}

template <class Next>
void Advance(TForm *from, const QString &text = WellDone, std::function<void(Next *)> then = {})
{
    // A screen closed while its dialog was up (the program ending) hands on to none.
    QPointer<TForm> answered = from;
    Feedback(text, [answered, then = std::move(then)] {
        if (answered && answered->isVisible())
            AdvanceWithoutDialog<Next>(answered, then);
    });
}
