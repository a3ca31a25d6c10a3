// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Drags refused under the window manager named by WINDOW_MANAGER: openbox
// puts a window back when the program asks during the drag; xfwm4 (like
// metacity, marco and kwin) ignores the request until the drag has ended,
// and maximises a window dropped at the screen's top edge (as metacity does).
#include "tests/support/Harness.h"
#include "theory/Unit1.h"
#include "practice/Unit7.h"
#include "tests/support/X11.h"

#include <csignal>

class DragsTest : public QObject {
    Q_OBJECT
    TForm1 *menu = nullptr;

    // Presses the title bar and drags the window through the given points.
    static bool drag(QWidget *window, const QList<QPoint> &path)
    {
        const QRect frame = window->frameGeometry();
        const QPoint at(frame.center().x(), frame.top() + 10);
        QStringList args{"mousemove", QString::number(at.x()), QString::number(at.y()), "mousedown", "1"};
        for (const QPoint &p : path)
            args << "sleep" << "0.1" << "mousemove" << QString::number(p.x()) << QString::number(p.y());
        args << "sleep" << "0.1" << "mouseup" << "1";
        QProcess p;
        p.start("xdotool", args);
        return QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 5000) && p.exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setWorkArea(QRect(0, 0, 1024, 768)));
        menu = startProgram<TForm1>();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTRY_VERIFY(menu->windowHandle()->frameMargins().top() > 0);
    }

    void cleanup() { closeAllScreens(); }

    void aDroppedExerciseGoesBack()
    {
        menu->BitBtn1Click();
        TForm7 *exercise = visible<TForm7>().value(0);
        QVERIFY(QTest::qWaitForWindowExposed(exercise));
        QTRY_VERIFY(exercise->windowHandle()->frameMargins().top() > 0);
        const QRect placed = exercise->BoundsRect();
        QTRY_COMPARE(exercise->frameGeometry(), placed);
        QTest::qWait(1000); // settled, as when a pupil reaches for it
        const QPoint from(placed.center().x(), placed.top() + 10);
        MoveSeen moved(exercise);
        QVERIFY(drag(exercise, {from + QPoint(30, -40), from + QPoint(60, -80), from + QPoint(100, -150)}));
        QTRY_VERIFY(moved.seen);
        // As the X server has it: the program's own view is the place it asked for.
        const QRect client = placed.marginsRemoved(exercise->windowHandle()->frameMargins());
        QTRY_COMPARE(clientOnServer(exercise), client);
        QTest::qWait(500);
        QCOMPARE(clientOnServer(exercise), client);
    }

    void aMenuDroppedAtTheTopEdgeIsNotMaximised()
    {
        const QRect placed = menu->BoundsRect();
        QTRY_COMPARE(menu->frameGeometry(), placed);
        QTest::qWait(1000);
        const QPoint from(placed.center().x(), placed.top() + 10);
        QVERIFY(drag(menu, {from + QPoint(0, 100), from + QPoint(0, 200), QPoint(from.x(), 1), QPoint(from.x(), 0)}));
        const QRect client = placed.marginsRemoved(menu->windowHandle()->frameMargins());
        QTRY_VERIFY(!menu->isMaximized());
        QTRY_COMPARE(clientOnServer(menu), client);
        QTest::qWait(500);
        QVERIFY(!menu->isMaximized());
        QCOMPARE(clientOnServer(menu), client);
    }
};

int main(int argc, char *argv[])
{
    const QByteArray wm = qgetenv("WINDOW_MANAGER");
    // xfwm4 keeps its settings on a session bus of its own; no accessibility
    // bus is wanted for it.
    qputenv("NO_AT_BRIDGE", "1");
    const pid_t manager = wm == "xfwm4"
        ? startWindowManager({"dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"})
        : startOpenbox();
    int result = 1;
    {
        TApplication app(argc, argv, ProgramTitle);
        Application->Initialize();
        DragsTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    kill(-manager, SIGTERM);
    return result;
}
#include "drags_x11_test.moc"
