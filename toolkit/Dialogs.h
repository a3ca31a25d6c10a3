// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message box of the screens.
#include <QString>

enum TMsgDlgType { mtInformation };
enum TMsgDlgBtn { mbOK };

// Shows an application-modal information box with its text and one "OK"
// button, centred on the primary screen, and returns once it is dismissed
// (OK, Enter, Space, Esc or the close box all end it the same way, so it
// gives no result).
void MessageDlg(const QString &message, TMsgDlgType type, TMsgDlgBtn buttons, int helpContext);

// The message box being shown, if any (for tests and accessibility).
class QMessageBox;
QMessageBox *ActiveMessageDlg();
