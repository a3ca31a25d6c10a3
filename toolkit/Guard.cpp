// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Guard.h"
#include "toolkit/Dialogs.h"

#include <QMessageBox>

#include <exception>

namespace {
QString Caption;
}

void SetErrorCaption(const QString &caption)
{
    Caption = caption;
}

void Guard(const std::function<void()> &handler)
{
    try {
        // An empty handler throws std::bad_function_call, a std::exception too, so it also ends in
        // the error box.
        handler();
    } catch (const std::exception &e) {
        ShowException(QString::fromUtf8(e.what()));
    }
}

void ShowException(const QString &message)
{
    // The box takes the caption now: a later SetErrorCaption does not change one already waiting
    // its turn.
    OpenModalBox(new QMessageBox(QMessageBox::Critical, Caption, message, QMessageBox::Ok));
}
