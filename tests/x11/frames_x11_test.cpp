// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Frames, minimising and maximising under a real window manager (openbox).
#include "tests/support/Chain.h"
#include "theory/Unit1.h"
#include "theory/Unit2.h"
#include "practice/Unit23.h"
#include "practice/Unit7.h"
#include "tests/support/X11.h"

#include <csignal>
#include <unistd.h>

// Checks window geometry when openbox adds frames: the bands, the message dialog and the
// completion screen are compared by outer frame, and a dragged or minimised window must end up
// where the program wants it. main() starts openbox before the application and stops it
// afterwards. One menu window, opened in initTestCase(), serves the whole run; tests open further
// screens from it, and cleanup() closes those between tests. Placement is asynchronous, so most
// checks poll until the window manager has answered.
class FramesTest : public QObject {
    Q_OBJECT
    TForm1 *menu = nullptr;

private slots:
    void initTestCase()
    {
        // Set before the menu opens, so its first placement is already worked out from this area.
        QVERIFY(setWorkArea(QRect(0, 0, 1024, 768)));
        menu = startProgram<TForm1>();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    }

    void cleanup()
    {
        closeAllScreens();
        // Brings the menu back if a test stopped while it was minimised, since the next test uses
        // the same window.
        menu->showNormal();
    }

    void outerBoundsIncludeTheFrame()
    {
        // Waited for first, because a still unframed window filling the band would pass the next
        // comparison too.
        QTRY_VERIFY(menu->height() < 390); // framed: the title bar takes its share
        QTRY_COMPARE(menu->frameGeometry(), QRect(0, 0, 1024, 390));
        menu->BitBtn1Click();
        TForm7 *exercise = visible<TForm7>().value(0);
        // Below the menu's frame, not its client area.
        QTRY_COMPARE(exercise->frameGeometry(), QRect(0, 390, 1024, 349));
    }

    void dragsAreRefused()
    {
        menu->BitBtn1Click();
        // Client area inside the band 0, 390, 1024 x 349: top 390 + 20 = 410, width 1024 - 1 - 1 =
        // 1022, height 349 - 20 - 5 = 324.
        TForm7 *exercise = visible<TForm7>().value(0);
        // Framed where the title bar is to be taken: openbox's frame is 1, 20, 1, 5.
        QTRY_COMPARE(clientOnServer(exercise), QRect(1, 410, 1022, 324));
        // The window manager moves it, and the window goes back.
        MoveSeen moved(exercise);
        QVERIFY(dragTitleBar(exercise, 100, -150));
        // The final place equals the starting one, so without this wait the comparison could pass
        // before the window had moved at all.
        QTRY_VERIFY(moved.seen);
        QTRY_COMPARE(clientOnServer(exercise), QRect(1, 410, 1022, 324));
    }

    // Centred by its frame, title bar included, once the window manager has framed it.
    void theFeedbackDialogIsCentredByItsFrame()
    {
        QRect frame;
        QMargins margins;
        // The geometry is copied out while the dialog is open and compared afterwards: a failing
        // QCOMPARE inside the lambda would return from the lambda alone.
        feedbackOf([] { MessageDlg(QStringLiteral("Молодец!"), mtInformation, mbOK, 0); }, Dismiss::OkButton, [&] {
            QWidget *box = ActiveMessageDlg();
            (void)QTest::qWaitFor([&] { return box->windowHandle()->frameMargins().top() > 0; }, 3000);
            const QPoint centre(1024 / 2, 768 / 2);
            (void)QTest::qWaitFor([&] { return (box->frameGeometry().center() - centre).manhattanLength() <= 2; }, 3000);
            frame = box->frameGeometry();
            margins = box->windowHandle()->frameMargins();
        });
        QCOMPARE(margins, QMargins(1, 20, 1, 1)); // a dialog frame: no grip at the bottom
        // QRect::center() rounds down for even sizes, so a centred frame may give 511, 383: a
        // distance of 1 + 1 = 2, still accepted.
        QVERIFY2((frame.center() - QPoint(512, 384)).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("the frame's centre is at %1, %2").arg(frame.center().x()).arg(frame.center().y())));
    }

    void minimisingTheMenuMinimisesTheProgram()
    {
        menu->BitBtn1Click();
        menu->Label2Click();
        TForm7 *exercise = visible<TForm7>().value(0);
        TForm2 *page = visible<TForm2>().value(0);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        menu->showMinimized();
        QTRY_VERIFY(exercise->isMinimized());
        QTRY_VERIFY(page->isMinimized());
        menu->showNormal();
        QTRY_VERIFY(!exercise->isMinimized());
        QTRY_VERIFY(!page->isMinimized());
        QTRY_COMPARE(exercise->frameGeometry(), QRect(0, 390, 1024, 349));
    }

    void aMinimisedExerciseIsLeftOutOfTheStack()
    {
        menu->BitBtn1Click();
        TForm7 *first = visible<TForm7>().value(0);
        QTRY_COMPARE(first->frameGeometry(), QRect(0, 390, 1024, 349));
        first->showMinimized();
        QTRY_VERIFY(first->isMinimized());
        menu->BitBtn1Click();
        // A minimised widget still counts as visible to Qt, so the first exercise keeps index 0
        // and the new one is at 1.
        QTRY_COMPARE(visible<TForm7>().value(1)->frameGeometry(), QRect(0, 390, 1024, 349));
    }

    void theCompletionScreenIsMaximised()
    {
        // Thirty pixels shorter than the display, so filling the work area differs from covering
        // the whole screen.
        QVERIFY(setWorkArea(QRect(0, 0, 1024, 738)));
        auto *done = OpenScreen<TForm23>();
        QTRY_VERIFY(chain::completionAsDesigned(done));
        QTRY_COMPARE(done->frameGeometry(), QRect(0, 0, 1024, 738));
        QVERIFY(setWorkArea(QRect(0, 0, 1024, 768)));
    }
};

int main(int argc, char *argv[])
{
    const pid_t wm = startOpenbox();
    int result = 1;
    {
        TApplication app(argc, argv, ProgramTitle);
        Application->Initialize();
        FramesTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    // A negative pid signals the whole process group; the inner block has already destroyed the
    // application by then.
    kill(-wm, SIGTERM);
    return result;
}
#include "frames_x11_test.moc"
