// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktops a test starts of its own around the program: an X connection
// that looks at the windows as a window manager does, a window manager,
// Weston as a Wayland-only desktop, a session bus.
#include "tests/support/X11.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <utility>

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

    // The frame the window manager put a window in, or the window itself
    // when nothing frames it; none when it is gone.
    xcb_window_t outerWindow(xcb_window_t window) const
    {
        for (;;) {
            auto *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
            if (!tree)
                return XCB_WINDOW_NONE;
            const xcb_window_t parent = tree->parent;
            free(tree);
            if (parent == root() || parent == XCB_WINDOW_NONE)
                return window;
            window = parent;
        }
    }

    // The outer bounds of a window: of its frame, or of the window itself
    // when nothing frames it. Empty when it is gone.
    QRect outerBounds(xcb_window_t window) const
    {
        window = outerWindow(window);
        if (window == XCB_WINDOW_NONE)
            return {};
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

// A window manager (openbox unless another is named), started and stopped by the test.
class WindowManager {
public:
    explicit WindowManager(const XServer &x, QString program = QStringLiteral("openbox"),
                           QStringList arguments = {QStringLiteral("--sm-disable")})
        : x(x)
        , program(std::move(program))
        , arguments(std::move(arguments))
    {
    }
    ~WindowManager() { stop(); }
    bool running() const { return wm.state() == QProcess::Running; }

    // Returns once it frames new windows.
    bool start()
    {
        // A property left by an earlier one would say it already is there.
        run("xprop", {"-root", "-remove", "_NET_SUPPORTING_WM_CHECK"});
        wm.start(program, arguments);
        if (!wm.waitForStarted(5000))
            return false;
        return QTest::qWaitFor([this] { return x.frames(); }, 10000);
    }

    // Stops it, or lets it go on: a window manager on a loaded machine
    // frames the windows of a start-up only a while after they were asked for.
    void pause() const { kill(pid_t(wm.processId()), SIGSTOP); }
    void resume() const { kill(pid_t(wm.processId()), SIGCONT); }

    void stop()
    {
        if (!running())
            return;
        wm.terminate();
        wm.waitForFinished(5000);
        // What it supported would tell a program started later to ask a
        // window manager that is no longer there (metacity leaves it).
        run("xprop", {"-root", "-remove", "_NET_SUPPORTING_WM_CHECK"});
        run("xprop", {"-root", "-remove", "_NET_SUPPORTED"});
    }

private:
    const XServer &x;
    QString program;
    QStringList arguments;
    QProcess wm;
};

// Weston on no screen at all, with its desktop shell (a panel at the top),
// as the only display: a Wayland-only desktop.
class Weston {
public:
    ~Weston()
    {
        weston.terminate();
        weston.waitForFinished(5000);
    }

    bool start()
    {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        weston.setProcessEnvironment(env);
        weston.setProcessChannelMode(QProcess::MergedChannels);
        weston.start("weston", {"--backend=headless-backend.so", "--socket=" + Socket, "--width=1024",
                                "--height=768", "--use-pixman", "--idle-time=0"});
        return weston.waitForStarted(5000) && QTest::qWaitFor([&] { return QFile::exists(runtime.filePath(Socket)); }, 10000);
    }

    // What a program needs to run on it, and on nothing else.
    void setUp(QProcessEnvironment &env) const
    {
        env.remove("DISPLAY");
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("WAYLAND_DISPLAY", Socket);
        env.insert("QT_QPA_PLATFORM", "wayland");
    }

private:
    inline static const QString Socket = QStringLiteral("wayland-test");
    QTemporaryDir runtime;
    QProcess weston;
};

// A session bus of the test's own, as a desktop session has one.
class SessionBus {
public:
    ~SessionBus()
    {
        daemon.terminate();
        daemon.waitForFinished(5000);
    }

    // The services it starts (xfwm4's settings) read their settings from
    // configHome, where given, not from the user's own.
    bool start(const QString &configHome = {})
    {
        if (!configHome.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("XDG_CONFIG_HOME", configHome);
            daemon.setProcessEnvironment(environment);
        }
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        QElapsedTimer clock;
        clock.start();
        while (daemon.waitForStarted(5000) && !daemon.canReadLine() && clock.elapsed() < 10000)
            daemon.waitForReadyRead(100);
        address = QString::fromUtf8(daemon.readLine().trimmed());
        return !address.isEmpty();
    }

    QString address;

private:
    QProcess daemon;
};

