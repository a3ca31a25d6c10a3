// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes, as JSON, what the browser test needs to drive the practice chain
// by the pointer and the keyboard: for each screen of the chain, in order,
// its right answer (the tests' own table, tests/support/Chain.h) and where
// each of its named controls lies in its client area (design pixels), as
// the screen draws them here, on Qt's offscreen platform:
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
    QJsonArray screens;
    for (const QString &name : chain::Order) {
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
        const chain::Key &key = chain::keys().at(name);
        screens.append(QJsonObject{
            {"screen", name},
            {"client", QJsonArray{screen->width(), screen->height()}},
            {"controls", controls},
            {"ticked", QJsonArray::fromStringList(key.ticked)},
            {"radio", key.radio},
            {"clicked", QJsonArray::fromStringList(key.clicked)},
            {"typed", QJsonArray::fromStringList(key.typed)},
            {"judge", key.judge},
            {"feedback", key.feedback},
        });
        screen->Close();
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(screens).toJson()) < 0)
        qFatal("cannot write %s", argv[1]);
    return 0;
}
