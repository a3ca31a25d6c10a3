// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Keyboard.h"

#include "toolkit/TControls.h"
#include "toolkit/TForm.h"

#include <QApplication>
#include <QKeyEvent>

bool handleDialogKey(TForm *form, QKeyEvent *e)
{
    const Qt::KeyboardModifiers held = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_F4 && held == Qt::AltModifier) {
        form->Close();
        return true;
    }
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool escape = e->key() == Qt::Key_Escape;
    if (!enter && !escape)
        return false;
    if (held)
        return true; // Enter and Esc with Shift, Ctrl or Alt press nothing
    QWidget *focused = QApplication::focusWidget();
    // Enter on a focused word is its click, as on a focused button.
    if (auto *word = qobject_cast<TLabel *>(focused); enter && word && word->OnClick) {
        word->Click();
        return true;
    }
    TBitBtn *button = nullptr;
    if (escape)
        button = form->CancelButton();
    else if (auto *focusedButton = qobject_cast<TBitBtn *>(focused))
        button = focusedButton;
    else
        button = form->DefaultButtonFor(focused);
    if (button)
        button->click();
    return true;
}
