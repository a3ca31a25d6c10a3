// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as its own process on the virtual X display, seen from outside
// as the pupil and the window manager see it: every way of closing the menu
// ends it, the first exercise gets its outer size in fresh starts under a
// window manager, and with no display it says so.
//
// The same binary is the program: started with --program it runs the
// program's entry, after opening the screens it is asked for.
#include "app/Program.h"
#include "app/rules/OpenScreen.h"
#include "toolkit/TApplication.h"
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"
#include "theory/Unit1.h"
#include "tests/support/Desktops.h"
#include "tests/support/X11.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <signal.h>
#include <unistd.h>

// ---- the program side

namespace program {

QList<int> Screens; // the screens to open, by number
int After = 0; // ms after the event loop starts

bool exposed()
{
    for (TForm *form : Application->CreatedForms())
        if (form->isVisible() && !(form->windowHandle() && form->windowHandle()->isExposed()))
            return false;
    return true;
}

// Tells the test which window has the keyboard, from the start: keys go
// there. Then the menu's window, the centre of its "Выход" in it and the window
// of the screen opened last, once every window is on view and the last one
// has the keyboard.
void reportWhenSettled()
{
    auto reportFocus = [](QWindow *window) {
        std::printf("active %llu\n", window ? static_cast<unsigned long long>(window->winId()) : 0ULL);
        std::fflush(stdout);
    };
    if (QGuiApplication::focusWindow())
        reportFocus(QGuiApplication::focusWindow());
    QObject::connect(Application, &QGuiApplication::focusWindowChanged, reportFocus);
    auto *poll = new QTimer(Application);
    QObject::connect(poll, &QTimer::timeout, [poll, shown = false]() mutable {
        auto *menu = static_cast<TForm1 *>(Application->MainForm);
        TForm *last = menu;
        for (TForm *form : Application->CreatedForms())
            if (form->isVisible())
                last = form;
        // The outer size the screen opened last came up with, where it is on view.
        if (!shown && exposed()) {
            shown = true;
            const QSize outer = last->windowHandle()->frameGeometry().size();
            std::printf("shown %d %d %d\n", outer.width(), outer.height(), last->isMaximized() ? 1 : 0);
            std::fflush(stdout);
        }
        // The screen opened last has the keyboard, as opening gives it.
        if (!exposed() || Application->activeWindow() != last)
            return;
        poll->stop();
        const QPoint exit = menu->BitBtn2->mapTo(menu, menu->BitBtn2->rect().center());
        std::printf("ready %llu %d %d %llu\n", static_cast<unsigned long long>(menu->winId()), exit.x(), exit.y(),
                    static_cast<unsigned long long>(last->winId()));
        std::fflush(stdout);
    });
    poll->start(10);
}

void openScreens()
{
    for (int screen : Screens)
        OpenScreenNumber(screen);
    // Once the X server has taken every request for them.
    QGuiApplication::sync();
    std::printf("opened\n");
    std::fflush(stdout);
    reportWhenSettled();
}

// Tells the test of every mouse press and release a control takes, so that
// a failure can say whether a click reached the program.
class ClickReport : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) && watched->isWidgetType()
            && !static_cast<QWidget *>(watched)->isWindow()) {
            std::printf("%s %s\n", e->type() == QEvent::MouseButtonPress ? "press" : "release",
                        qPrintable(watched->objectName()));
            std::fflush(stdout);
        }
        return false;
    }
};

// Runs at the construction of the application object, before the loop.
void schedule()
{
    qApp->installEventFilter(new ClickReport(qApp));
    QTimer::singleShot(After, openScreens);
}

int main(int argc, char *argv[])
{
    // --program [--open 7,7,2] [--after MS]
    int i = 2;
    for (; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--open" && i + 1 < argc)
            for (const QByteArray &n : QByteArray(argv[++i]).split(','))
                Screens.append(n.toInt());
        else if (arg == "--after" && i + 1 < argc)
            After = QByteArray(argv[++i]).toInt();
        else
            break;
    }
    qAddPreRoutine(schedule);
    argv[i - 1] = argv[0];
    int left = argc - i + 1;
    const int code = RunProgram(left, argv + i - 1);
    std::printf("loop ended\n");
    std::fflush(stdout);
    return code;
}

} // namespace program

// ---- the outside

// The program started as a process of its own, and what it reported when ready.
struct Started {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    xcb_window_t menu = 0;
    QPoint exit;
    xcb_window_t last = 0;

    bool start(const QStringList &args)
    {
        return launch(args) && waitUntilReady();
    }

    bool launch(const QStringList &args)
    {
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setProcessEnvironment(environment);
        process->start(QCoreApplication::applicationFilePath(), QStringList{"--program"} + args);
        return process->waitForStarted(5000);
    }

    bool waitUntilReady()
    {
        const QList<QByteArray> words = waitForReport("ready");
        if (words.size() != 5)
            return false;
        menu = words[1].toULong();
        exit = QPoint(words[2].toInt(), words[3].toInt());
        last = words[4].toULong();
        return true;
    }

    // The words of the program's next report that begins with `word`; none after 10 s.
    QList<QByteArray> waitForReport(const QByteArray &word)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000)
            if (process->canReadLine() || process->waitForReadyRead(100))
                if (const QList<QByteArray> words = readReport(); words.constFirst() == word)
                    return words;
        return {};
    }

    // The window that has the keyboard in the program's own view, as far as it has told.
    xcb_window_t activeWindow()
    {
        while (process->canReadLine())
            readReport();
        return active;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    xcb_window_t active = 0;
    QList<xcb_window_t> focused; // every window that had the keyboard, in turn

private:
public:
    // Everything the program has told so far, a line each.
    QString told()
    {
        while (process->canReadLine())
            readReport();
        return QString::fromUtf8(lines.join("; "));
    }

private:
    QList<QByteArray> lines;

    QList<QByteArray> readReport()
    {
        lines.append(process->readLine().trimmed());
        const QList<QByteArray> words = lines.constLast().split(' ');
        if (words.size() == 2 && words[0] == "active")
            focused.append(active = words[1].toULong());
        return words;
    }
};

enum class Way { ExitButton, ProgramAltF4, TypedAltF4, CloseBox, WindowManagerClose };

class ProgramTest : public QObject {
    Q_OBJECT
    XServer x;
    WindowManager openbox{x};
    SessionBus bus;

    // Whether a window stands at these outer bounds, in a frame of the
    // window manager's or with none. A window manager on a loaded machine
    // may frame a window a while after the program is ready, and the program
    // then moves its client area down by the title bar: a click aimed before
    // that lands elsewhere.
    bool standsAt(xcb_window_t window, const QRect &outer, bool framed) const
    {
        const bool inFrame = x.outerWindow(window) != window && x.onScreen(window, QPoint(0, 0)).y() > outer.y();
        return x.outerBounds(window) == outer && inFrame == framed;
    }

    void useWindowManager(bool wanted)
    {
        if (wanted && !openbox.running())
            QVERIFY(openbox.start());
        else if (!wanted && openbox.running())
            openbox.stop();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x.ok());
        // A session bus, as a desktop session has: without one the program's
        // first start would launch one for the X display, whose window and
        // daemon stay after the program.
        QVERIFY(bus.start());
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
        QVERIFY(run("xprop", {"-root", "-format", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", "0,0,1024,768"}));
    }

    void cleanupTestCase() { openbox.stop(); }

    void closingTheMenuEndsTheProgram_data()
    {
        QTest::addColumn<bool>("underOpenbox");
        QTest::addColumn<QString>("screens");
        QTest::addColumn<Way>("way");
        const QList<std::pair<const char *, QString>> open = {{"menu alone", ""},
                                                              {"an exercise", "7"},
                                                              {"two exercises", "7,7"},
                                                              {"a theory page and two exercises", "7,7,2"},
                                                              {"the completion screen", "23"}};
        const QList<std::pair<const char *, Way>> bare = {{"Выход", Way::ExitButton},
                                                          {"Alt+F4 sent to the menu", Way::ProgramAltF4},
                                                          {"Alt+F4 typed", Way::TypedAltF4},
                                                          {"WM_DELETE_WINDOW", Way::CloseBox}};
        const QList<std::pair<const char *, Way>> framed = {{"Выход", Way::ExitButton},
                                                            {"Alt+F4 sent to the menu", Way::ProgramAltF4},
                                                            {"Alt+F4 typed, the window manager's key", Way::TypedAltF4},
                                                            {"the close box", Way::CloseBox},
                                                            {"the window manager's close", Way::WindowManagerClose}};
        for (bool wm : {false, true})
            for (const auto &[windows, screens] : open)
                for (const auto &[how, way] : wm ? framed : bare)
                    QTest::addRow("%s, %s, %s", wm ? "openbox" : "no window manager", windows, how)
                        << wm << screens << way;
    }

    void closingTheMenuEndsTheProgram()
    {
        QFETCH(bool, underOpenbox);
        QFETCH(QString, screens);
        QFETCH(Way, way);
        useWindowManager(underOpenbox);
        const QList<xcb_window_t> before = x.children(x.root());
        Started program;
        QStringList args;
        if (!screens.isEmpty())
            args << "--open" << screens;
        QVERIFY(program.start(args));

        // The pupil brings the menu to the front, by its task-bar entry.
        const QString menu = QString::number(program.menu);
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (x.focus() == program.menu)
                    return program.activeWindow() == program.menu;
                if (underOpenbox)
                    x.askToActivate(program.menu);
                else
                    run("xdotool", {"windowraise", menu, "windowfocus", menu});
                return false;
            },
            5000));
        // The pupil clicks the menu where it stands, in its frame (a click
        // aimed before the window manager framed it lands above "Выход").
        QVERIFY2(QTest::qWaitFor([&] { return standsAt(program.menu, QRect(0, 0, 1024, 390), underOpenbox); }, 5000),
                 "the menu does not stand in its place");

        QElapsedTimer clock;
        clock.start();
        switch (way) {
        case Way::ExitButton: {
            const QPoint exit = x.onScreen(program.menu, program.exit);
            QVERIFY(run("xdotool", {"mousemove", QString::number(exit.x()), QString::number(exit.y()), "click", "1"}));
            break;
        }
        case Way::ProgramAltF4: x.sendKeyPress(program.menu, 0xffc1 /* F4 */, XCB_MOD_MASK_1 /* Alt */); break;
        case Way::TypedAltF4: QVERIFY(run("xdotool", {"key", "alt+F4"})); break;
        case Way::CloseBox:
            if (underOpenbox) {
                // The close box is the last button at the right end of the title bar.
                const QRect frame = x.outerBounds(program.menu);
                QVERIFY(run("xdotool",
                            {"mousemove", QString::number(frame.right() - 10), QString::number(frame.top() + 10),
                             "click", "1"}));
            } else {
                x.sendDeleteWindow(program.menu);
            }
            break;
        case Way::WindowManagerClose: x.askToClose(program.menu); break;
        }
        const bool ended = program.process->waitForFinished(1000);
        const qint64 took = clock.elapsed();
        QVERIFY2(ended, qPrintable("the program is still running a second later; it told: " + program.told()));
        QCOMPARE(program.process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process->exitCode(), 0);
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
        // Its windows, and the frames the window manager gave them, are gone.
        auto left = [&] {
            QList<xcb_window_t> windows = x.children(x.root());
            windows.removeIf([&](xcb_window_t w) { return before.contains(w); });
            return windows;
        };
        QTRY_VERIFY2(left().isEmpty(), "windows of the program are left on the X server");
    }

    // However late the window manager frames the windows of a start-up, the
    // screen opened last keeps the keyboard once it has it: no window opened
    // before it takes it back, which would also take the pupil's next key.
    void theScreenOpenedLastKeepsTheKeyboard_data()
    {
        QTest::addColumn<QString>("screens");
        QTest::newRow("an exercise") << "7";
        QTest::newRow("two exercises") << "7,7";
        QTest::newRow("a theory page and two exercises") << "7,7,2";
    }

    void theScreenOpenedLastKeepsTheKeyboard()
    {
        QFETCH(QString, screens);
        useWindowManager(true);
        Started program;
        openbox.pause();
        // It frames them once the program has asked for all of them.
        const bool opened = program.launch({"--open", screens}) && !program.waitForReport("opened").isEmpty();
        openbox.resume();
        QVERIFY(opened);
        QVERIFY(program.waitUntilReady());
        QTest::qWait(800);
        program.activeWindow();
        const QList<xcb_window_t> since = program.focused.sliced(qMax(0, program.focused.indexOf(program.last)));
        QVERIFY2(since.count(program.last) == since.size(), "a window opened earlier took the keyboard back");
        program.process->kill();
        program.process->waitForFinished();
    }

    // Started again by the same user on the same desktop (a pupil
    // double-clicks twice), the program brings the running copy's menu to the
    // front with the keyboard, over the exercise that had it, and ends
    // without a window of its own.
    void aSecondStartBringsTheMenuToTheFront_data()
    {
        QTest::addColumn<QString>("windowManager");
        QTest::addColumn<QString>("screen"); // what the second start's DISPLAY adds: the same display
        QTest::addColumn<bool>("focusFollowsMouse");
        QTest::newRow("no window manager") << "" << "" << false;
        QTest::newRow("openbox") << "openbox" << "" << false;
        // It keeps the keyboard where it is when a program asks for it.
        QTest::newRow("xfwm4") << "xfwm4" << "" << false;
        // There it gives the keyboard to a program's window only for a
        // pupil's own action, the pointer standing on a panel's launcher.
        QTest::newRow("xfwm4, focus follows the mouse") << "xfwm4" << "" << true;
        QTest::newRow("no window manager, the second start on screen 0 of the display") << "" << ".0" << false;
    }

    void aSecondStartBringsTheMenuToTheFront()
    {
        QFETCH(QString, windowManager);
        QFETCH(QString, screen);
        QFETCH(bool, focusFollowsMouse);
        useWindowManager(windowManager == "openbox");
        // xfwm4's settings as this desktop has them, not the user's own.
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const QString channels = config.path() + "/xfce4/xfconf/xfce-perchannel-xml";
        QVERIFY(QDir().mkpath(channels));
        QFile xfwm4Settings(channels + "/xfwm4.xml");
        QVERIFY(xfwm4Settings.open(QIODevice::WriteOnly));
        xfwm4Settings.write(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<channel name=\"xfwm4\" version=\"1.0\">\n"
                                       "  <property name=\"general\" type=\"empty\">\n"
                                       "    <property name=\"click_to_focus\" type=\"bool\" value=\"")
                            + (focusFollowsMouse ? "false" : "true") + "\"/>\n  </property>\n</channel>\n");
        xfwm4Settings.close();
        SessionBus bus;
        QVERIFY(bus.start(config.path()));
        // xfwm4 keeps its settings on the desktop's session bus, which it inherits.
        WindowManager xfwm4(x, "xfwm4", {"--compositor=off", "--sm-client-disable"});
        if (windowManager == "xfwm4") {
            const QByteArray outer = qgetenv("DBUS_SESSION_BUS_ADDRESS");
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
            const bool started = xfwm4.start();
            outer.isNull() ? qunsetenv("DBUS_SESSION_BUS_ADDRESS") : qputenv("DBUS_SESSION_BUS_ADDRESS", outer);
            QVERIFY(started);
        }
        Started running;
        running.environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address);
        QVERIFY(running.start({"--open", "7"}));
        const QList<xcb_window_t> before = x.children(x.root());
        if (focusFollowsMouse) {
            // The pupil works in the exercise, then goes to the launcher below it.
            const QPoint inExercise = x.outerBounds(running.last).center();
            QVERIFY(run("xdotool", {"mousemove", QString::number(inExercise.x()), QString::number(inExercise.y()),
                                    "sleep", "0.3", "click", "1", "sleep", "0.3", "mousemove", "5",
                                    QString::number(x.outerBounds(x.root()).bottom() - 5)}));
            QVERIFY2(QTest::qWaitFor([&] { return x.focus() == running.last; }, 3000),
                     "the exercise does not have the keyboard");
        }

        Started again;
        again.environment = running.environment;
        again.environment.insert("DISPLAY", running.environment.value("DISPLAY") + screen);
        QVERIFY(again.launch({}));
        const bool ended = again.process->waitForFinished(5000);
        if (!ended)
            again.process->kill();
        QVERIFY2(ended, "a second copy is running");
        QCOMPARE(again.process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(again.process->exitCode(), 0);
        QVERIFY2(QTest::qWaitFor([&] { return x.focus() == running.menu && running.activeWindow() == running.menu; },
                                 5000),
                 "the menu did not get the keyboard");
        const QList<xcb_window_t> stack = x.children(x.root()); // from the bottom up
        QVERIFY2(stack.indexOf(x.outerWindow(running.menu)) > stack.indexOf(x.outerWindow(running.last)),
                 "the menu is not in front of the exercise");
        QList<xcb_window_t> added = stack;
        added.removeIf([&](xcb_window_t w) { return before.contains(w); });
        QVERIFY2(added.isEmpty(), "the second start left a window");
        running.process->kill();
        running.process->waitForFinished();
    }

    // metacity maximises a window whose title bar is dropped at the screen's
    // top edge, where the menu stands: the menu comes back to its place.
    void aMenuDroppedAtTheTopEdgeIsNotMaximised()
    {
        useWindowManager(false);
        WindowManager metacity(x, "metacity", {"--sm-disable"});
        QVERIFY(metacity.start());
        Started program;
        QVERIFY(program.start({}));
        QTest::qWait(500);
        const QRect placed = x.outerBounds(program.menu);
        const QPoint press(placed.center().x(), x.onScreen(program.menu, QPoint(0, 0)).y() / 2);
        // Pressed on the title bar, then up 40 pixels a step past the edge.
        QStringList drag{"mousemove", QString::number(press.x()), QString::number(press.y()), "mousedown", "1"};
        for (int y = press.y() - 40; y >= press.y() - 120; y -= 40)
            drag << "sleep" << "0.05" << "mousemove" << QString::number(press.x()) << QString::number(std::max(0, y));
        drag << "sleep" << "0.05" << "mouseup" << "1";
        QVERIFY(run("xdotool", drag));
        QTest::qWait(300);
        const bool back = QTest::qWaitFor([&] { return x.outerBounds(program.menu) == placed; }, 3000);
        QTest::qWait(500);
        const QRect now = x.outerBounds(program.menu);
        program.process->kill();
        program.process->waitForFinished();
        QVERIFY2(back && now == placed, qPrintable(QStringLiteral("the menu's frame is %1 x %2 at %3, %4")
                                                       .arg(now.width())
                                                       .arg(now.height())
                                                       .arg(now.x())
                                                       .arg(now.y())));
    }

    // On a Wayland-only desktop the program runs natively, where the
    // compositor places the windows. The completion screen comes up
    // maximised, in the size the compositor gives it (below weston's panel),
    // and the program goes on running.
    void onAWaylandOnlyDesktopTheCompletionScreenIsMaximised()
    {
        if (QStandardPaths::findExecutable("weston").isEmpty())
            QSKIP("weston is not installed");
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so"))
            QSKIP("Qt's Wayland platform (qt6-wayland) is not installed");
        Weston weston;
        QVERIFY(weston.start());
        // The shell's panel comes up a moment after weston's socket, and
        // nothing tells when: until then a maximised window gets the whole
        // screen, and the program is started again.
        QList<QByteArray> shown;
        bool running = false;
        QElapsedTimer clock;
        clock.start();
        do {
            Started program;
            weston.setUp(program.environment);
            QVERIFY(program.launch({"--open", "23"}));
            shown = program.waitForReport("shown");
            program.process->waitForFinished(shown.value(2) == "768" ? 100 : 1000);
            running = program.process->state() == QProcess::Running;
            program.process->kill();
            program.process->waitForFinished();
        } while (running && shown.value(2) == "768" && clock.elapsed() < 10000);
        QVERIFY2(running, "the program ended");
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown[3], "1");
        QCOMPARE(shown[1].toInt(), 1024);
        QVERIFY2(shown[2].toInt() < 768 && shown[2].toInt() >= 700, shown[2].constData());
    }

    // Pressed at varied moments after start-up, "Практика" opens the first
    // exercise with its outer size, whenever the window manager says how
    // large its frame is.
    void theFirstExerciseHasItsOuterSizeInFreshStarts()
    {
        useWindowManager(true);
        int right = 0;
        QStringList seen;
        for (int after : {0, 5, 10, 20, 35, 50, 75, 100, 150, 250}) {
            Started program;
            QVERIFY(program.start({"--open", "7", "--after", QString::number(after)}));
            auto isRight = [&] { return x.outerBounds(program.last) == QRect(0, 390, 1024, 349); };
            // Right soon, and it stays so while the window manager and the program settle.
            const bool placed = QTest::qWaitFor(isRight, 2000) && !QTest::qWaitFor([&] { return !isRight(); }, 300);
            const QRect bounds = x.outerBounds(program.last);
            seen << QStringLiteral("%1 ms: %2, %3 %4 x %5")
                        .arg(after)
                        .arg(bounds.x())
                        .arg(bounds.y())
                        .arg(bounds.width())
                        .arg(bounds.height());
            right += placed ? 1 : 0;
            program.process->kill();
            program.process->waitForFinished();
        }
        qInfo("right outer size in %d of 10 fresh starts: %s", right, qPrintable(seen.join("; ")));
        QCOMPARE(right, 10);
    }

    // An exercise the pupil maximised by a double click on its title bar is
    // the window manager's to size: it stays on the whole work area.
    void anExerciseThePupilMaximisedStaysMaximised()
    {
        useWindowManager(true);
        Started program;
        QVERIFY(program.start({"--open", "7"}));
        QVERIFY(QTest::qWaitFor([&] { return standsAt(program.last, QRect(0, 390, 1024, 349), true); }, 5000));
        const QRect workArea(0, 0, 1024, 768);
        // Clicked again while nothing comes of it: openbox on a loaded
        // machine lets some double clicks go, and a pupil would click again.
        for (int asked = 0; asked < 10 && x.outerBounds(program.last) != workArea; ++asked) {
            QVERIFY(run("xdotool", {"mousemove", "512", "400", "click", "--repeat", "2", "--delay", "80", "1"}));
            (void)QTest::qWaitFor([&] { return x.outerBounds(program.last) == workArea; }, 1000);
        }
        QCOMPARE(x.outerBounds(program.last), workArea);
        QTest::qWait(500);
        QCOMPARE(x.outerBounds(program.last), workArea);
        program.process->kill();
        program.process->waitForFinished();
    }

    void withoutADisplayItSaysSo_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("viaStartScript");
        QTest::newRow("no display") << QString() << false;
        QTest::newRow("a display nobody serves") << unservedDisplay() << false;
        QTest::newRow("start script, no display") << QString() << true;
        QTest::newRow("start script, a display nobody serves") << unservedDisplay() << true;
    }

    void withoutADisplayItSaysSo()
    {
        QFETCH(QString, display);
        QFETCH(bool, viaStartScript);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        p.setProcessEnvironment(env);
        if (viaStartScript)
            p.start("bash", {QStringLiteral(SOURCE_DIR "/tools/start.sh")});
        else
            p.start(QCoreApplication::applicationFilePath(), {"--program"});
        QVERIFY(p.waitForFinished(10000));
        const QString said = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(said.contains("needs a graphical desktop: X11, or Wayland with XWayland"), qPrintable(said));
        QVERIFY2(said.contains(display.isEmpty() ? "Neither DISPLAY nor WAYLAND_DISPLAY is set"
                                                 : "Neither can be reached: DISPLAY=" + display),
                 qPrintable(said));
        QVERIFY2(!said.contains("platform plugin"), qPrintable(said));
    }

private:
    // A display number no X server answers on, found by trying to connect: a
    // server can listen on an abstract socket with no file in /tmp/.X11-unix
    // (one of the host's, seen from a container that shares its network).
    static QString unservedDisplay()
    {
        for (int n = 90;; ++n) {
            const QByteArray name = ':' + QByteArray::number(n);
            xcb_connection_t *c = xcb_connect(name.constData(), nullptr);
            const bool served = !xcb_connection_has_error(c);
            xcb_disconnect(c);
            if (!served)
                return QString::fromLatin1(name);
        }
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--program") == 0)
        return program::main(argc, argv);
    QCoreApplication app(argc, argv);
    ProgramTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "program_x11_test.moc"
