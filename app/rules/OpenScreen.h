// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a screen: a new instance, owned by the application, in the state of
// its design, shown at once. Nothing keeps it: closing it (TForm::Close) is for good.
#include "toolkit/TApplication.h"

template <class T> T *OpenScreen()
{
    T *screen = Application->CreateForm<T>();
    screen->Show();
    return screen;
}
