// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes, as JSON, where the named controls of the menu and of each screen of
// the practice chain (the tests' own table, tests/support/chain.json) lie in its client
// area, in design pixels, as the screen draws them here on Qt's offscreen
// platform: what the browser test needs to press them on the page.
//   web-layout FILE
#include "tests/support/Chain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv, ProgramTitle);
    Application->Initialize();
    if (argc != 2)
        qFatal("usage: web-layout FILE");
    QJsonObject screens;
    for (const QString &name : QStringList{chain::Menu()} + chain::Order) {
        TForm *screen = OpenScreenNumber(name.mid(5).toInt());
        if (!screen)
            qFatal("no screen %s", qPrintable(name));
        QCoreApplication::sendPostedEvents();
        QJsonObject controls;
        for (QWidget *control : screen->findChildren<QWidget *>()) {
            if (control->objectName().isEmpty() || !control->isVisibleTo(screen))
                continue;
            const QRect r(control->mapTo(screen, QPoint(0, 0)), control->size());
            controls[control->objectName()] = QJsonArray{r.x(), r.y(), r.width(), r.height()};
        }
        screens[name] = controls;
        screen->Close();
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(screens).toJson()) < 0)
        qFatal("cannot write %s", argv[1]);
    return 0;
}
