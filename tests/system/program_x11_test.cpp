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
#include "tests/support/X11.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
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

// Tells the test the menu's window, the centre of its "Выход" in it and the window
// of the screen opened last, once every window is on view and the last one
// has the keyboard.
void reportWhenSettled()
{
    auto *poll = new QTimer(Application);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        auto *menu = static_cast<TForm1 *>(Application->MainForm);
        TForm *last = menu;
        for (TForm *form : Application->CreatedForms())
            if (form->isVisible())
                last = form;
        // The screen opened last has the keyboard, as opening gives it.
        if (!exposed() || Application->activeWindow() != last)
            return;
        poll->stop();
        const QPoint exit = menu->BitBtn2->mapTo(menu, menu->BitBtn2->rect().center());
        std::printf("ready %llu %d %d %llu\n", static_cast<unsigned long long>(menu->winId()), exit.x(), exit.y(),
                    static_cast<unsigned long long>(last->winId()));
        std::fflush(stdout);
        // And from then on, which window has the keyboard: keys go there.
        QObject::connect(Application, &QGuiApplication::focusWindowChanged, [](QWindow *window) {
            std::printf("active %llu\n", window ? static_cast<unsigned long long>(window->winId()) : 0ULL);
            std::fflush(stdout);
        });
    });
    poll->start(10);
}

void openScreens()
{
    for (int screen : Screens)
        OpenScreenNumber(screen);
    reportWhenSettled();
}

// Runs at the construction of the application object, before the loop.
void schedule()
{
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
    return RunProgram(left, argv + i - 1);
}

} // namespace program

// ---- the outside

// An X connection of the test's own, to look at the windows as the window manager does.
class XServer {
public:
    XServer()
        : c(xcb_connect(nullptr, nullptr))
    {
    }
    ~XServer() { xcb_disconnect(c); }
    bool ok() const { return !xcb_connection_has_error(c); }

    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

    QList<xcb_window_t> children(xcb_window_t window) const
    {
        QList<xcb_window_t> found;
        if (auto *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr)) {
            const xcb_window_t *kids = xcb_query_tree_children(tree);
            found = QList<xcb_window_t>(kids, kids + xcb_query_tree_children_length(tree));
            free(tree);
        }
        return found;
    }

    // The outer bounds of a window: of the frame the window manager put it
    // in, or of the window itself when nothing frames it. Empty when it is gone.
    QRect outerBounds(xcb_window_t window) const
    {
        for (;;) {
            auto *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
            if (!tree)
                return {};
            const xcb_window_t parent = tree->parent;
            free(tree);
            if (parent == root() || parent == XCB_WINDOW_NONE)
                break;
            window = parent;
        }
        auto *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
        if (!g)
            return {};
        const QRect bounds(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
        free(g);
        return bounds;
    }

    xcb_atom_t atom(const char *name) const
    {
        auto *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    }

    // What a window manager sends when the close box is clicked.
    void sendDeleteWindow(xcb_window_t window) const
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = window;
        e.type = atom("WM_PROTOCOLS");
        e.data.data32[0] = atom("WM_DELETE_WINDOW");
        e.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&e));
        xcb_flush(c);
    }

    // A point of a window, on the screen.
    QPoint onScreen(xcb_window_t window, QPoint point) const
    {
        auto *reply = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, window, root(), point.x(), point.y()), nullptr);
        const QPoint there = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
        free(reply);
        return there;
    }

    xcb_window_t focus() const
    {
        auto *reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const xcb_window_t window = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
        free(reply);
        return window;
    }

    // A key press sent to a window, with the modifiers held, as from another
    // program: no grab of the window manager's sees it, and no other window.
    void sendKeyPress(xcb_window_t window, xcb_keysym_t keysym, uint16_t modifiers) const
    {
        const xcb_setup_t *setup = xcb_get_setup(c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto *map = xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, count), nullptr);
        xcb_keycode_t code = 0;
        if (map) {
            const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
            for (int i = 0; i < count * map->keysyms_per_keycode && !code; ++i)
                if (syms[i] == keysym)
                    code = setup->min_keycode + i / map->keysyms_per_keycode;
            free(map);
        }
        xcb_key_press_event_t e{};
        e.response_type = XCB_KEY_PRESS;
        e.detail = code;
        e.time = XCB_CURRENT_TIME;
        e.root = root();
        e.event = window;
        e.child = XCB_WINDOW_NONE;
        e.state = modifiers;
        e.same_screen = 1;
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_KEY_PRESS, reinterpret_cast<const char *>(&e));
        xcb_flush(c);
    }

    // What a task bar sends when the pupil clicks a window's entry: the window
    // manager brings it to the front with the keyboard focus.
    void askToActivate(xcb_window_t window) const
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = window;
        e.type = atom("_NET_ACTIVE_WINDOW");
        e.data.data32[0] = 2; // from a pager
        e.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&e));
        xcb_flush(c);
    }

    // What a task bar or pager sends to ask the window manager to close a window.
    void askToClose(xcb_window_t window) const
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = window;
        e.type = atom("_NET_CLOSE_WINDOW");
        e.data.data32[0] = XCB_CURRENT_TIME;
        e.data.data32[1] = 2; // from a pager
        xcb_send_event(c, 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&e));
        xcb_flush(c);
    }

    // Whether a window manager puts a new window in a frame of its own.
    bool frames() const
    {
        const xcb_window_t probe = xcb_generate_id(c);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        xcb_map_window(c, probe);
        xcb_flush(c);
        const bool framed = QTest::qWaitFor(
            [&] {
                auto *tree = xcb_query_tree_reply(c, xcb_query_tree(c, probe), nullptr);
                const bool reparented = tree && tree->parent != screen->root;
                free(tree);
                return reparented;
            },
            500);
        xcb_destroy_window(c, probe);
        xcb_flush(c);
        return framed;
    }

private:
    xcb_connection_t *c;
};

// Openbox, started and stopped by the test.
class WindowManager {
public:
    explicit WindowManager(const XServer &x)
        : x(x)
    {
    }
    ~WindowManager() { stop(); }
    bool running() const { return wm.state() == QProcess::Running; }

    // Returns once it frames new windows.
    bool start()
    {
        // A property left by an earlier one would say it already is there.
        run("xprop", {"-root", "-remove", "_NET_SUPPORTING_WM_CHECK"});
        wm.start("openbox", {"--sm-disable"});
        if (!wm.waitForStarted(5000))
            return false;
        return QTest::qWaitFor([this] { return x.frames(); }, 10000);
    }

    void stop()
    {
        if (!running())
            return;
        wm.terminate();
        wm.waitForFinished(5000);
        run("xprop", {"-root", "-remove", "_NET_SUPPORTING_WM_CHECK"});
    }

private:
    const XServer &x;
    QProcess wm;
};

// The program started as a process of its own, and what it reported when ready.
struct Started {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    xcb_window_t menu = 0;
    QPoint exit;
    xcb_window_t last = 0;

    bool start(const QStringList &args)
    {
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(), QStringList{"--program"} + args);
        if (!process->waitForStarted(5000))
            return false;
        QByteArray line;
        QElapsedTimer clock;
        clock.start();
        while (!line.endsWith('\n') && clock.elapsed() < 10000)
            if (process->waitForReadyRead(100) || process->bytesAvailable())
                line += process->readLine();
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() != 5 || words[0] != "ready")
            return false;
        menu = words[1].toULong();
        exit = QPoint(words[2].toInt(), words[3].toInt());
        last = words[4].toULong();
        active = last;
        return true;
    }

    // The window that has the keyboard in the program's own view, as far as it has told.
    xcb_window_t activeWindow()
    {
        while (process->canReadLine()) {
            const QList<QByteArray> words = process->readLine().trimmed().split(' ');
            if (words.size() == 2 && words[0] == "active")
                active = words[1].toULong();
        }
        return active;
    }

    xcb_window_t active = 0;
};

enum class Way { ExitButton, ProgramAltF4, TypedAltF4, CloseBox, WindowManagerClose };

class ProgramTest : public QObject {
    Q_OBJECT
    XServer x;
    WindowManager openbox{x};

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
        QVERIFY2(ended, "the program is still running a second later");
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
    static QString unservedDisplay()
    {
        for (int n = 90;; ++n)
            if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                return QStringLiteral(":%1").arg(n);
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
