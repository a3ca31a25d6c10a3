// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message box of the screens, and the rule every modal box of the
// program keeps: one at a time, and none waits in place.
#include <QString>

#include <functional>

class QMessageBox;

enum TMsgDlgType { mtInformation };
enum TMsgDlgBtn { mbOK };

// Shows an application-modal information box with its text and one "OK"
// button, centred on the primary screen, and returns at once; `afterwards`
// runs once the box is dismissed (OK, Enter, Space, Esc or the close box all
// end it the same way, so it gives no result), with the keyboard back on the
// window that had it before.
void MessageDlg(const QString &message, TMsgDlgType type, TMsgDlgBtn buttons, int helpContext,
                std::function<void()> afterwards = {});
// Makes the next MessageDlg's box ahead, hidden, at a moment the program is
// idle: asked for, it then only takes its text. Dropped at the program's end.
void PrepareMessageDlg();
void DropPreparedMessageDlg();

// Opens a modal box the caller has made, which it owns from now on, and
// returns at once; `afterwards` runs when the box is dismissed. At most one
// modal box is open at a time: a box asked for while another is open waits,
// and opens when every box asked for before it has been dismissed and their
// `afterwards` have run. Nothing asked for is dropped, so each step after a
// box still runs, in the order the boxes were asked for.
void OpenModalBox(QMessageBox *box, std::function<void()> afterwards = {});

// The modal box open now, if any (for tests and accessibility).
QMessageBox *ActiveMessageDlg();
