// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for tests on the virtual X display: the work area and outside moves.
#include <QProcess>
#include <QSignalSpy>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <unistd.h>

inline bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Sets the desktop's work area as a task bar would, and waits until Qt sees it.
inline bool setWorkArea(const QRect &area)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (screen->availableGeometry() == area)
        return true;
    const QString value
        = QStringLiteral("%1,%2,%3,%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    if (!run("xprop", {"-root", "-format", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", value}))
        return false;
    return QTest::qWaitFor([&] { return screen->availableGeometry() == area; }, 3000);
}

// A window's client area as the X server has it, in screen coordinates.
inline QRect clientOnServer(QWidget *window)
{
    QProcess p;
    p.start("xwininfo", {"-id", QString::number(window->winId())});
    if (!p.waitForFinished(5000))
        return {};
    int x = 0, y = 0, w = 0, h = 0;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        const int value = words.constLast().toInt();
        if (line.contains("Absolute upper-left X:"))
            x = value;
        else if (line.contains("Absolute upper-left Y:"))
            y = value;
        else if (line.contains("Width:"))
            w = value;
        else if (line.contains("Height:"))
            h = value;
    }
    return QRect(x, y, w, h);
}

// Whether a window has been seen away from where it stood when the watch began.
class MoveSeen : public QObject {
public:
    explicit MoveSeen(QWidget *window)
        : window(window)
        , from(window->frameGeometry().topLeft())
    {
        window->installEventFilter(this);
    }
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == window && e->type() == QEvent::Move && window->frameGeometry().topLeft() != from)
            seen = true;
        return false;
    }

private:
    QWidget *window;
    QPoint from;
};

// Drags a window by its title bar with the mouse, as a pupil would; the
// window manager moves it.
inline bool dragTitleBar(QWidget *window, int dx, int dy)
{
    const QRect frame = window->frameGeometry();
    const QPoint at(frame.center().x(), frame.top() + 10); // openbox's title bar is 20 high
    QStringList args{"mousemove", QString::number(at.x()), QString::number(at.y()), "mousedown", "1"};
    // At a hand's pace: the window manager takes a press and a quick jump for a click.
    for (int step = 1; step <= 4; ++step)
        args << "sleep"
             << "0.05"
             << "mousemove" << QString::number(at.x() + dx * step / 4) << QString::number(at.y() + dy * step / 4);
    args << "mouseup"
         << "1";
    // The program goes on handling events meanwhile, as it would under a pupil's hand.
    QProcess p;
    p.start("xdotool", args);
    return QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 5000) && p.exitCode() == 0;
}

// Moves a window from outside the program, as a pupil dragging it would.
inline bool moveFromOutside(QWidget *window, int x, int y)
{
    return run("xdotool", {"windowmove", QString::number(window->winId()), QString::number(x), QString::number(y)});
}

// Starts a window manager (the command and its arguments) before the
// program connects, and waits until it manages new windows. Returns the id
// of its process group, so that kill(-id) ends it with whatever it started.
inline pid_t startWindowManager(const QList<QByteArray> &command)
{
    // A property left by an earlier window manager would say it already is there.
    run("xprop", {"-root", "-remove", "_NET_SUPPORTING_WM_CHECK"});
    const pid_t wm = fork();
    if (wm == 0) {
        setpgid(0, 0);
        QList<char *> argv;
        for (const QByteArray &arg : command)
            argv.append(const_cast<char *>(arg.constData()));
        argv.append(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    for (int i = 0; i < 100 && !run("sh", {"-c", "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window"}); ++i)
        usleep(50000);
    usleep(500000); // it announces itself before it manages new windows
    return wm;
}

// The command that starts a window manager by its name as a desktop session
// does: openbox; or, each on a session bus of its own (where they keep their
// settings), xfwm4, metacity, mutter, or kwin (with Breeze, its default
// decoration). Empty for a name not known.
inline QList<QByteArray> windowManagerCommand(const QByteArray &name)
{
    if (name == "openbox")
        return {"openbox", "--sm-disable"};
    const QList<QByteArray> bus{"dbus-run-session", "--"};
    if (name == "xfwm4")
        return bus + QList<QByteArray>{"xfwm4", "--compositor=off", "--sm-client-disable"};
    if (name == "metacity")
        return bus + QList<QByteArray>{"metacity", "--sm-disable"};
    if (name == "mutter")
        return bus + QList<QByteArray>{"mutter", "--x11", "--sm-disable"};
    if (name == "kwin")
        return bus + QList<QByteArray>{"kwin_x11"};
    return {};
}

inline pid_t startOpenbox(const QList<QByteArray> &args = {})
{
    return startWindowManager(QList<QByteArray>{"openbox", "--sm-disable"} + args);
}
