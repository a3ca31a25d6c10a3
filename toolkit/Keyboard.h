// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QKeyEvent;
class TForm;

// The dialog keys of a window: Enter and Esc press its buttons (Enter on a
// focused word clicks it), Alt+F4 closes it. Returns true when the key was taken.
bool handleDialogKey(TForm *form, QKeyEvent *e);
