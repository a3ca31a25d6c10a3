// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The completion screen on a virtual X display: drawn on the screen before
// the applause takes the program's only thread.
#include "tests/support/Chain.h"
#include "practice/Unit23.h"
#include "tests/support/X11.h"

class CompletionTest : public QObject {
    Q_OBJECT

    // How many pixels of the colour the X server shows within a screen rectangle.
    static int pixelsOnScreen(const QRect &area, QRgb colour)
    {
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(area);
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += (shown.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
        return count;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setWorkArea(QRect(0, 0, 1024, 768)));
        CreateStartupForms();
    }

    void paintedOnScreenWhenUpdateReturns()
    {
        auto *done = OpenScreen<TForm23>();
        int red = 0, green = 0;
        bool drawn = false;
        done->Update([&] {
            // Straight from the X server, with no event handled since.
            const QRect heading(done->Label1->mapToGlobal(QPoint(0, 0)), done->Label1->size());
            const QRect praise(done->Label2->mapToGlobal(QPoint(0, 0)), done->Label2->size());
            red = pixelsOnScreen(heading, clRed);
            green = pixelsOnScreen(praise, clGreen);
            drawn = true;
        });
        QTRY_VERIFY(drawn);
        QVERIFY(red > 500);
        QVERIFY(green > 1500);
        QVERIFY(chain::completionAsDesigned(done));
    }
};

WORD_GROUPS_TEST_MAIN(CompletionTest)
#include "completion_x11_test.moc"
