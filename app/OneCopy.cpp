// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// What every platform's one-copy rule does in the running copy; how a later
// start reaches it is each platform's own (OneCopyLinux.cpp, OneCopyWindows.cpp).
#include "app/OneCopy.h"

#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

#include <QApplication>

QWidget *BringMenuToFront()
{
    TForm *menu = Application ? Application->MainForm : nullptr;
    if (!menu || !menu->isVisible())
        return nullptr;
    if (menu->isMinimized())
        menu->setWindowState(menu->windowState() & ~Qt::WindowMinimized);
    menu->raise();
    QWidget *front = QApplication::activeModalWidget();
    if (front)
        front->raise();
    QWidget *keyboard = front ? front : menu;
    keyboard->activateWindow();
    return keyboard;
}
