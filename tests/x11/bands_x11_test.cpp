// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The window bands on a virtual X display without a window manager.
#include "tests/support/Harness.h"
#include "theory/Unit1.h"
#include "theory/Unit2.h"
#include "practice/Unit23.h"
#include "practice/Unit7.h"
#include "practice/Unit8.h"
#include "tests/support/X11.h"

#include <QScrollArea>
#include <QScrollBar>

class BandsTest : public QObject {
    Q_OBJECT
    TForm1 *menu = nullptr;
    const QRect Desktop{0, 0, 1024, 768};

private slots:
    void initTestCase()
    {
        QVERIFY(setWorkArea(Desktop));
        menu = startProgram<TForm1>();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    }

    void cleanup()
    {
        closeAllScreens();
        QVERIFY(setWorkArea(Desktop));
    }

    void menuFillsTheTopBand()
    {
        QTRY_COMPARE(menu->frameGeometry(), QRect(0, 0, 1024, 390));
        QTRY_VERIFY(menu->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), menu->BitBtn1);
    }

    // marco, metacity and mutter narrow a window to the screen, and a window
    // manager rounds its size to its resize step: a size that neither the
    // program asked for nor the pupil made by dragging the frame.
    void aSizeTheWindowManagerChoosesIsNotKept()
    {
        QTRY_COMPARE(clientOnServer(menu), QRect(0, 0, 1024, 390));
        QTRY_COMPARE(menu->size(), QSize(1024, 390));
        // Here the X server resizes it at once, as a window manager would.
        QSignalSpy resized(menu->windowHandle(), &QWindow::widthChanged);
        QVERIFY(run("xdotool", {"windowsize", QString::number(menu->winId()), "1000", "400"}));
        QCOMPARE(clientOnServer(menu).size(), QSize(1000, 400));
        QTRY_VERIFY(resized.count() > 0);
        // The window goes back to its bounds, and the bands run again with them.
        QTRY_COMPARE(clientOnServer(menu), QRect(0, 0, 1024, 390));
        QCOMPARE(menu->BoundsRect(), QRect(0, 0, 1024, 390));
        menu->BitBtn1Click();
        QTRY_COMPARE(menu->frameGeometry(), QRect(0, 0, 1024, 390));
        QTRY_COMPARE(visible<TForm7>().value(0)->frameGeometry(), QRect(0, 390, 1024, 349));
    }

    void aSecondExercisePushesTheFirstDown()
    {
        menu->BitBtn1Click();
        TForm7 *first = visible<TForm7>().value(0);
        QTRY_COMPARE(first->frameGeometry(), QRect(0, 390, 1024, 349));
        QTRY_VERIFY(first->isActiveWindow());
        menu->BitBtn1Click();
        TForm7 *second = visible<TForm7>().value(1);
        QTRY_COMPARE(second->frameGeometry(), QRect(0, 390, 1024, 349));
        QTRY_COMPARE(first->frameGeometry(), QRect(0, 739, 1024, 349));
        QCOMPARE(menu->frameGeometry(), QRect(0, 0, 1024, 390));
    }

    void aTaskBarAtTheTopMovesTheBandsButNotThePages()
    {
        menu->BitBtn1Click();
        menu->Label2Click();
        QVERIFY(setWorkArea(QRect(0, 30, 1024, 738)));
        TForm7 *exercise = visible<TForm7>().value(0);
        TForm2 *page = visible<TForm2>().value(0);
        // The exercise whole down to the work area's bottom, the menu a pixel short of its design.
        QTRY_COMPARE(menu->frameGeometry(), QRect(0, 30, 1024, 389));
        QTRY_COMPARE(exercise->frameGeometry(), QRect(0, 419, 1024, 349));
        QCOMPARE(page->frameGeometry().topLeft(), QPoint(0, 0));
        // A new exercise also enters below the menu.
        menu->BitBtn1Click();
        QTRY_COMPARE(visible<TForm7>().value(1)->frameGeometry(), QRect(0, 419, 1024, 349));
    }

    void aWiderWorkAreaStretchesTheBands()
    {
        menu->BitBtn1Click();
        QVERIFY(setWorkArea(QRect(0, 0, 900, 700)));
        // Shorter than the two bands: the menu is cut, the exercise shows whole.
        QTRY_COMPARE(menu->frameGeometry(), QRect(0, 0, 900, 351));
        QTRY_COMPARE(visible<TForm7>().value(0)->frameGeometry(), QRect(0, 351, 900, 349));
        // Narrower than the design: the controls stay where they are and scroll bars show.
        auto *scroller = menu->findChild<QAbstractScrollArea *>();
        QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
        QCOMPARE(control<QWidget>(menu, "Label5")->pos(), QPoint(872, 256));
    }

    void screensCannotBeMovedFromOutside_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("menu") << 1;
        QTest::newRow("theory page") << 2;
        QTest::newRow("exercise") << 8;
    }

    void screensCannotBeMovedFromOutside()
    {
        QFETCH(int, screen);
        TForm *form = screen == 1 ? menu : OpenScreenNumber(screen);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const QRect placed = form->frameGeometry();
        QTRY_COMPARE(clientOnServer(form), placed); // no frames here
        // With no window manager the X server moves it at once; the program
        // has handled no event since, so it can only put it back afterwards.
        QVERIFY(moveFromOutside(form, 200, 100));
        QCOMPARE(clientOnServer(form).topLeft(), QPoint(200, 100));
        QTRY_COMPARE(clientOnServer(form), placed);
        QCOMPARE(form->frameGeometry(), placed);
    }

    void theCompletionScreenFillsTheWorkArea()
    {
        QVERIFY(setWorkArea(QRect(0, 0, 1024, 738)));
        auto *done = OpenScreen<TForm23>();
        QTRY_COMPARE(done->frameGeometry(), QRect(0, 0, 1024, 738));
        QVERIFY(setWorkArea(QRect(0, 30, 1024, 738)));
        QTRY_COMPARE(done->frameGeometry(), QRect(0, 30, 1024, 738));
    }
};

WORD_GROUPS_TEST_MAIN(BandsTest)
#include "bands_x11_test.moc"
