// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// A projector as the primary monitor, to the right of the laptop's screen or
// below it: two RandR monitors on one virtual X screen (PROJECTOR=right or
// below; the command gives a display of 2048 x 768 or 1024 x 1536). Every
// window of the program goes on the screen the menu is on.
#include "tests/support/Chain.h"
#include "theory/Unit1.h"
#include "theory/Unit2.h"
#include "practice/Unit23.h"
#include "practice/Unit7.h"
#include "tests/support/X11.h"

class ProjectorTest : public QObject {
    Q_OBJECT
    TForm1 *menu = nullptr;
    QRect projector;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        projector = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(projector.topLeft() != QPoint(0, 0));
        menu = startProgram<TForm1>();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    }

    void cleanup() { closeAllScreens(); }

    void theBandsAreOnTheMenusScreen()
    {
        QTRY_COMPARE(menu->frameGeometry(), QRect(projector.topLeft(), QSize(1024, 390)));
        menu->BitBtn1Click();
        TForm7 *exercise = visible<TForm7>().value(0);
        QTRY_COMPARE(exercise->frameGeometry(), QRect(projector.topLeft() + QPoint(0, 390), QSize(1024, 349)));
    }

    void aTheoryPageStandsAtTheScreensCorner()
    {
        menu->Label2Click();
        TForm2 *page = visible<TForm2>().value(0);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTRY_COMPARE(clientOnServer(page).topLeft(), projector.topLeft());
        QCOMPARE(page->screen(), QGuiApplication::primaryScreen());
    }

    void theCompletionScreenFillsTheMenusScreen()
    {
        auto *done = OpenScreen<TForm23>();
        QVERIFY(QTest::qWaitForWindowExposed(done));
        QTRY_COMPARE(clientOnServer(done), projector);
        QVERIFY(chain::completionAsDesigned(done));
        QCOMPARE(done->screen(), QGuiApplication::primaryScreen());
    }
};

int main(int argc, char *argv[])
{
    // The laptop's screen keeps the X screen's output; the projector is primary.
    const bool below = qgetenv("PROJECTOR") == "below";
    if (!run("xrandr", {"--setmonitor", "laptop", "1024/270x768/203+0+0", "screen"})
        || !run("xrandr", {"--setmonitor", "*projector", below ? "1024/270x768/203+0+768" : "1024/270x768/203+1024+0",
                           "none"}))
        qFatal("xrandr could not set up the two monitors");
    TApplication app(argc, argv, ProgramTitle);
    Application->Initialize();
    ProjectorTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "projector_x11_test.moc"
