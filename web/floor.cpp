// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The page the browser build is measured against: a bare Qt Widgets program
// built alike, with the same fonts inside, drawing one 1024 x 390 window
// with one Cyrillic letter in the program's serif.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    for (const QFileInfo &font : QDir(QStringLiteral(":/program-fonts")).entryInfoList(QDir::Files))
        QFontDatabase::addApplicationFont(font.filePath());
    QWidget window;
    window.setGeometry(0, 0, 1024, 390);
    auto *letter = new QLabel(QStringLiteral("Ж"), &window);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(19);
    letter->setFont(font);
    window.setVisible(true);
    return app.exec();
}
