// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The floors the program is measured against: bare Qt Widgets programs doing
// the same kind of work, each ended (time and memory printed) at its first
// frame. Modes:
//   bench-floor                the bare window: one empty 1024 x 390 window
//   bench-floor --text FAMILY  the text floor: the bare window with one
//                              Cyrillic letter in FAMILY, the font our texts resolve to
//   bench-floor --memory       the memory floor: the bare window, then a
//                              maximised window; the peak resident set
//   bench-floor --font         prints the family "Times New Roman" resolves to (not timed)
#include "FirstFrame.h"

#include <QFontInfo>
#include <QLabel>
#include <QScreen>

namespace {
void report(long long at)
{
    std::printf("first-frame-ns %lld\nrss-kib %ld\nhwm-kib %ld\n", at, statusKiB("VmRSS"), statusKiB("VmHWM"));
    std::fflush(stdout);
    std::_Exit(0);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (mode == "--font") {
        std::printf("font %s\n", qPrintable(QFontInfo(QFont(QStringLiteral("Times New Roman"))).family()));
        return 0;
    }
    FirstFrames frames;
    QWidget window;
    window.setGeometry(0, 0, 1024, 390);
    if (mode == "--text") {
        auto *letter = new QLabel(QStringLiteral("Ж"), &window);
        QFont font(QString::fromLocal8Bit(argc > 2 ? argv[2] : "Times New Roman"));
        font.setPixelSize(19);
        letter->setFont(font);
    }
    QWidget maximised;
    frames.OnFrame = [&](QWidget *w, long long at) {
        if (mode == "--memory" && w == &window) {
            // As the completion screen does: without a window manager nothing else would size it.
            maximised.setGeometry(maximised.screen()->availableGeometry());
            maximised.showMaximized();
        } else
            report(at);
    };
    window.show();
    return app.exec();
}
