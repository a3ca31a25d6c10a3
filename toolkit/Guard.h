// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running an event handler: a failure it raises is shown in the error box and
// the program goes on. Needs no application object of the toolkit.
#include <QString>

#include <functional>

void Guard(const std::function<void()> &handler);
// Opens the error box, application-modal, under the caption SetErrorCaption
// gave, and returns at once (one modal box at a time: see OpenModalBox).
void ShowException(const QString &message);
// The program's title, which the error box carries.
void SetErrorCaption(const QString &caption);
