// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// A window manager whose title bar is taller than the design's frame leaves
// (openbox with large title fonts: 42 pixels, as kwin's Breeze has 41): the
// bands grow by the difference, so that their client areas keep the design's
// size, and the bands below move down by as much.
#include "tests/support/Harness.h"
#include "theory/Unit1.h"
#include "practice/Unit7.h"
#include "tests/support/X11.h"

#include <csignal>

class TallFrameTest : public QObject {
    Q_OBJECT
    TForm1 *menu = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(setWorkArea(QRect(0, 0, 1024, 768)));
        menu = startProgram<TForm1>();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    }

    void theBandsKeepTheirClientAreas()
    {
        // The design's frame is 27 high (a 19-pixel caption, 4-pixel borders):
        // the menu's client area is 390 - 27 high, the exercise's 349 - 27.
        QTRY_COMPARE(menu->windowHandle()->frameMargins(), QMargins(1, 42, 1, 5));
        QTRY_COMPARE(clientOnServer(menu), QRect(1, 42, 1022, 363));
        QCOMPARE(menu->frameGeometry(), QRect(0, 0, 1024, 410));
        // Its buttons stand clear of the horizontal scroll bar.
        for (QWidget *button : {static_cast<QWidget *>(menu->BitBtn1), static_cast<QWidget *>(menu->BitBtn2)})
            QCOMPARE(button->visibleRegion().boundingRect(), button->rect());

        menu->BitBtn1Click();
        TForm7 *exercise = visible<TForm7>().value(0);
        QVERIFY(QTest::qWaitForWindowExposed(exercise));
        QTRY_COMPARE(exercise->BoundsRect().height(), 369);
        // Whole, down to the work area's bottom: the menu above it is cut by the rest.
        QTRY_COMPARE(exercise->frameGeometry(), QRect(0, 399, 1024, 369));
        QTRY_COMPARE(menu->frameGeometry(), QRect(0, 0, 1024, 399));
    }
};

int main(int argc, char *argv[])
{
    const pid_t wm = startOpenbox({"--config-file", SOURCE_DIR "/tests/x11/openbox-tall-title.xml"});
    int result = 1;
    {
        TApplication app(argc, argv, ProgramTitle);
        Application->Initialize();
        TallFrameTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    kill(-wm, SIGTERM);
    return result;
}
#include "tall_frame_x11_test.moc"
