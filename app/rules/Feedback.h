// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the exercises tell the pupil after judging an answer.
#include "toolkit/Dialogs.h"

#include <QString>

#include <functional>
#include <utility>

inline const QString WellDone = QStringLiteral("Молодец!");
inline const QString WellDoneQuiet = QStringLiteral("Молодец"); // the second accepted answer of the first exercise
inline const QString WrongAnswer = QStringLiteral("Ответ неправильный! Попробуй ещё раз!");
inline const QString NotHomophonesButHomonyms = QStringLiteral("Это не омофоны, а ОМОНИМЫ!");
inline const QString NotHomophonesButHomoforms = QStringLiteral("Это не омофоны, а ОМОФОРМЫ!");

// Shows the feedback dialog and returns at once; `afterwards` runs once the
// pupil has dismissed it.
inline void Feedback(const QString &text, std::function<void()> afterwards = {})
{
    MessageDlg(text, mtInformation, mbOK, 0, std::move(afterwards));
}
