// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the topic menu on the offscreen screen of 1024 x 768.
#include "tests/support/Harness.h"

#include <QTimer>
#include "theory/Unit1.h"
#include "theory/Unit2.h"
#include "theory/Unit4.h"
#include "theory/Unit5.h"
#include "theory/Unit6.h"
#include "practice/Unit7.h"

#include <QPointer>

// Drives the live menu window with simulated mouse and key events, then checks which screens are
// visible, where they stand and what holds the focus. All cases share the one menu opened in
// initTestCase, and Qt Test runs cleanup after each case and each data row, so counts of visible
// screens start again from the menu alone. Qt Test runs the slots in declaration order, which
// matters because the final case ends the application and empties its list of created forms.
class MenuTest : public QObject {
    Q_OBJECT
    TForm1 *menu = nullptr;

private slots:
    void initTestCase()
    {
        menu = startProgram<TForm1>();
        // Focus and key checks depend on the menu being the active window, so nothing proceeds
        // until it is.
        QVERIFY(QTest::qWaitForWindowActive(menu));
    }

    void cleanup() { closeAllScreens(); }

    void startsWithTheMenuAlone()
    {
        // The whole set of forms exists from the start, although only the menu is visible.
        QCOMPARE(Application->Forms().size(), ScreenCount);
        QCOMPARE(visibleScreens(), QList<TForm *>{menu});
        QCOMPARE(menu->windowTitle(), QString("Группы слов по лексическому значению - Теория"));
        // The top band: the top of the work area, its full width, 390 high.
        QCOMPARE(menu->frameGeometry(), QRect(0, 0, 1024, 390));
        QCOMPARE(QApplication::focusWidget(), menu->BitBtn1);
        QCOMPARE(menu->BitBtn1->text(), QString("Практика"));
    }

    void topicLinksOpenTheirPages_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("caption");
        QTest::newRow("омонимы") << "Label2"
                                 << "Омонимы - Теория";
        QTest::newRow("синонимы") << "Label3"
                                  << "Синонимы - Теория";
        QTest::newRow("антонимы") << "Label4"
                                  << "Антонимы - Теория";
        QTest::newRow("паронимы") << "Label5"
                                  << "Паронимы - Теория";
    }

    void topicLinksOpenTheirPages()
    {
        QFETCH(QString, link);
        QFETCH(QString, caption);
        auto *label = control<TLabel>(menu, link.toLatin1());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        // The click is delivered straight to the label widget, so a page opened by the first click
        // cannot intercept the second.
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseClick(label, Qt::LeftButton);
        const QList<TForm *> shown = visibleScreens();
        // The menu is at index 0, so two clicks give 1 + 2 = 3 screens; reusing one page would
        // give 2.
        QCOMPARE(shown.size(), 3); // each click a new page, the menu beneath
        QCOMPARE(shown[1]->windowTitle(), caption);
        QCOMPARE(shown[2]->windowTitle(), caption);
        QCOMPARE(shown[2]->frameGeometry().topLeft(), QPoint(0, 0));
    }

    void headingPictureAndPromptDoNothing()
    {
        for (const char *name : {"Label1", "Image1", "Label6"})
            QTest::mouseClick(control<QWidget>(menu, name), Qt::LeftButton);
        QCOMPARE(visibleScreens().size(), 1);
        QCOMPARE(control<TLabel>(menu, "Label1")->cursor().shape(), Qt::ArrowCursor);
    }

    void enterOpensTheFirstExerciseBelowTheMenu()
    {
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        // The key goes to whatever holds the focus in the menu, since this case does not set the
        // focus itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const QList<TForm7 *> exercises = visible<TForm7>();
        QCOMPARE(exercises.size(), 1);
        // The exercise starts at y = 390, where the menu's band ends, and its 349 rows reach 739,
        // inside the 768-high screen.
        QCOMPARE(exercises[0]->frameGeometry(), QRect(0, 390, 1024, 349));
        QCOMPARE(QApplication::activeWindow(), exercises[0]);
    }

    void escapeAndModifiedEnterDoNothing()
    {
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        menu->BitBtn1->setFocus();
        QTest::keyClick(menu->BitBtn1, Qt::Key_Escape);
        QTest::keyClick(menu->BitBtn1, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(menu->BitBtn1, Qt::Key_Return, Qt::ControlModifier);
        // Key_Enter is the keypad's key, distinct from the Key_Return sent above.
        QTest::keyClick(menu->BitBtn1, Qt::Key_Enter, Qt::AltModifier);
        QCOMPARE(visibleScreens().size(), 1);
        QVERIFY(!Application->Terminated());
    }

    void tabMovesToExit()
    {
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        menu->BitBtn1->setFocus();
        QTest::keyClick(menu->BitBtn1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), menu->BitBtn2);
        // Qt reports Shift+Tab as Key_Backtab, so both the key and the modifier are given.
        QTest::keyClick(menu->BitBtn2, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), menu->BitBtn1);
    }

    void closedScreensAreReleasedTheRestStay()
    {
        // A QPointer turns null when its object is destroyed, which lets the checks below tell a
        // released screen from a merely hidden one.
        QPointer<TForm> exercise = OpenScreenNumber(7);
        QPointer<TForm> page = OpenScreenNumber(2);
        exercise->Close();
        page->Close();
        // Deferred deletions normally wait for control to return to an event loop; sending them
        // here carries them out before the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!exercise);
        QVERIFY(!page);
        QCOMPARE(Application->CreatedForms().size(), ScreenCount); // the start-up instances stay
        QVERIFY(menu->isVisible());
    }

    // Last: ends the program. In the program's own event loop, as the
    // program runs: "Выход" with pages open ends the loop, so that the
    // program's entry returns and the process ends, its windows gone.
    void exitEndsTheProgramWithPagesOpen()
    {
        // The zero timer fires only once Run() below is processing events, so the clicks happen
        // inside the program's loop.
        QTimer::singleShot(0, menu, [this] {
            menu->Label2Click();
            menu->BitBtn1Click();
            QTest::mouseClick(menu->BitBtn2, Qt::LeftButton);
        });
        bool stillRunning = false;
        // A watchdog: if the exit button fails to end the loop, this ends it after 5 s and sets
        // the flag, so the case fails instead of hanging.
        QTimer::singleShot(5000, Application, [&] {
            stillRunning = true;
            Application->exit(1);
        });
        Application->Run();
        QVERIFY2(!stillRunning, "the program is still running 5 s after Выход");
        QVERIFY(Application->Terminated());
        QVERIFY(Application->CreatedForms().isEmpty());
    }
};

WORD_GROUPS_TEST_MAIN(MenuTest)
#include "menu_test.moc"
