// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under the window manager named by WINDOW_MANAGER (openbox,
// xfwm4, metacity, mutter or kwin), as the X server has them: a dragged band
// goes back, a menu dropped at the screen's top edge is not left maximised,
// every band starts at the bottom of the band above it, and the feedback
// dialog is centred by its frame and stays where a pupil drops it. openbox
// puts a window back when the program asks during the drag; the others
// ignore the program until the drag has ended, xfwm4 and metacity maximise a
// window dropped at the top edge, kwin takes a window as wide as the screen
// for one maximised across it, and their title bars are 20 to 41 pixels high.
#include "app/rules/Feedback.h"
#include "tests/support/Chain.h"
#include "tests/support/Harness.h"
#include "theory/Unit1.h"
#include "tests/support/X11.h"

#include <QStandardPaths>

#include <csignal>
#include <cstdio>

class WindowManagersTest : public QObject {
    Q_OBJECT
    TForm1 *menu = nullptr;

    // A window's frame as the X server has it: its client area and the frame's
    // extents the window manager gives.
    static QRect outerOnServer(QWidget *window)
    {
        return clientOnServer(window).marginsAdded(window->windowHandle()->frameMargins());
    }

    // Presses the title bar and drags the window through the given points, a
    // step every `pause` seconds.
    static bool drag(QWidget *window, const QList<QPoint> &path, const char *pause = "0.1")
    {
        const QRect frame = outerOnServer(window);
        const QPoint at(frame.center().x(), frame.top() + window->windowHandle()->frameMargins().top() / 2);
        QStringList args{"mousemove", QString::number(at.x()), QString::number(at.y()), "mousedown", "1"};
        for (const QPoint &p : path)
            args << "sleep" << pause << "mousemove" << QString::number(p.x()) << QString::number(p.y());
        args << "sleep" << "0.1" << "mouseup" << "1";
        QProcess p;
        p.start("xdotool", args);
        return QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 10000) && p.exitCode() == 0;
    }

    // Waits until the window is framed and has stood still for a moment, as
    // when a pupil reaches for it.
    static bool settled(QWidget *window)
    {
        if (!QTest::qWaitForWindowExposed(window)
            || !QTest::qWaitFor([&] { return window->windowHandle()->frameMargins().top() > 0; }, 5000))
            return false;
        QRect last = clientOnServer(window);
        for (int still = 0, tries = 0; still < 5 && tries < 50; ++tries) {
            QTest::qWait(100);
            const QRect now = clientOnServer(window);
            still = now == last ? still + 1 : 0;
            last = now;
        }
        return true;
    }

    static QString where(const QRect &r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setWorkArea(QRect(0, 0, 1024, 768)));
        menu = startProgram<TForm1>();
        QVERIFY(settled(menu));
    }

    void cleanup() { closeAllScreens(); }

    void aDraggedWindowGoesBack_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QList<QPoint>>("path"); // from the point pressed
        QList<QPoint> sideways;
        for (int step = 1; step <= 10; ++step)
            sideways.append(QPoint(20, 5) * step);
        QTest::newRow("an exercise, up and right") << 7 << QList<QPoint>{{30, -40}, {60, -80}, {100, -150}};
        QTest::newRow("an exercise, sideways") << 7 << sideways;
        QTest::newRow("a theory page, sideways") << 2 << sideways;
    }

    void aDraggedWindowGoesBack()
    {
        QFETCH(int, screen);
        QFETCH(QList<QPoint>, path);
        TForm *window = OpenScreenNumber(screen);
        QVERIFY(settled(window));
        const QRect placed = outerOnServer(window);
        QCOMPARE(placed.left(), 0);
        const QPoint from(placed.center().x(), placed.top() + window->windowHandle()->frameMargins().top() / 2);
        for (QPoint &p : path)
            p += from;
        MoveSeen moved(window);
        QVERIFY(drag(window, path));
        QTRY_VERIFY(moved.seen);
        QTRY_COMPARE_WITH_TIMEOUT(outerOnServer(window).topLeft(), placed.topLeft(), 5000);
        QTest::qWait(500);
        QCOMPARE(outerOnServer(window).topLeft(), placed.topLeft());
    }

    void aMenuDroppedAtTheTopEdgeIsNotMaximised_data()
    {
        QTest::addColumn<int>("down"); // how far the menu is dragged down before it goes up
        QTest::newRow("straight up") << 0;
        QTest::newRow("down, then up") << 200;
    }

    void aMenuDroppedAtTheTopEdgeIsNotMaximised()
    {
        QFETCH(int, down);
        const QRect placed = outerOnServer(menu);
        const int x = placed.center().x();
        const int pressed = placed.top() + menu->windowHandle()->frameMargins().top() / 2;
        // Up 40 pixels a step, past the screen's top edge.
        QList<QPoint> path;
        if (down)
            path << QPoint(x, pressed + down / 2) << QPoint(x, pressed + down);
        for (int y = pressed + down - 40; y >= -80; y -= 40)
            path.append(QPoint(x, std::max(0, y)));
        QVERIFY(drag(menu, path, "0.05"));
        QTRY_VERIFY_WITH_TIMEOUT(!menu->isMaximized(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(outerOnServer(menu), placed, 5000);
        QTest::qWait(500);
        QVERIFY(!menu->isMaximized());
        QCOMPARE(outerOnServer(menu), placed);
    }

    void everyBandStartsAtTheBottomOfTheMenu_data() { chain::addExerciseRows(); }

    void everyBandStartsAtTheBottomOfTheMenu()
    {
        QFETCH(QString, screen);
        TForm *window = OpenScreenNumber(screen.mid(5).toInt());
        QVERIFY(settled(window));
        const QRect above = outerOnServer(menu);
        const QRect band = outerOnServer(window);
        QVERIFY2(band.top() == above.bottom() + 1 && band.left() == 0 && band.width() == 1024,
                 qPrintable(QStringLiteral("the menu's frame is at %1, the band's at %2").arg(where(above), where(band))));
    }

    void theFeedbackDialogIsCentredByItsFrameAndStaysWhereDropped()
    {
        const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
        QRect framed, dropped;
        QPoint droppedAt;
        // A box as wide as a wrong answer's: the middle of its title bar is clear of the frame's buttons.
        feedbackOf([] { MessageDlg(WrongAnswer, mtInformation, mbOK, 0); }, Dismiss::OkButton, [&] {
            QWidget *box = ActiveMessageDlg();
            if (!settled(box))
                return;
            (void)QTest::qWaitFor([&] { return (outerOnServer(box).center() - centre).manhattanLength() <= 2; }, 3000);
            framed = outerOnServer(box);
            const QPoint grip(framed.center().x(), framed.top() + box->windowHandle()->frameMargins().top() / 2);
            droppedAt = framed.topLeft() + QPoint(150, 100);
            if (!drag(box, {grip + QPoint(50, 30), grip + QPoint(100, 70), grip + QPoint(150, 100)}))
                return;
            QTest::qWait(1000);
            dropped = outerOnServer(box);
        });
        QVERIFY2((framed.center() - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("the frame is at %1").arg(where(framed))));
        QVERIFY2((dropped.topLeft() - droppedAt).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("dropped at %1,%2, the frame is at %3")
                                .arg(droppedAt.x())
                                .arg(droppedAt.y())
                                .arg(where(dropped))));
    }
};

int main(int argc, char *argv[])
{
    const QByteArray name = qgetenv("WINDOW_MANAGER");
    const QList<QByteArray> command = windowManagerCommand(name);
    if (command.isEmpty())
        qFatal("no window manager named %s", name.constData());
    const QByteArray program = command.constFirst() == "dbus-run-session" ? command[2] : command.constFirst();
    if (QStandardPaths::findExecutable(QString::fromLocal8Bit(program)).isEmpty()) {
        std::printf("%s is not installed: skipped\n", program.constData());
        return 77;
    }
    // No accessibility bus is wanted for the program.
    qputenv("NO_AT_BRIDGE", "1");
    const pid_t manager = startWindowManager(command);
    int result = 1;
    {
        TApplication app(argc, argv, ProgramTitle);
        Application->Initialize();
        WindowManagersTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    kill(-manager, SIGTERM);
    return result;
}
#include "window_managers_x11_test.moc"
