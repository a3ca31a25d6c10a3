#pragma once
// Helpers for tests on the virtual X display: the work area and outside moves.
#include <QProcess>
#include <QSignalSpy>
#include <QScreen>
#include <QTest>
#include <QWidget>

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
    const QString value = QStringLiteral("%1,%2,%3,%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    if (!run("xprop", {"-root", "-format", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", value}))
        return false;
    return QTest::qWaitFor([&] { return screen->availableGeometry() == area; }, 3000);
}

// Moves a window from outside the program, as a pupil dragging it would.
inline bool moveFromOutside(QWidget *window, int x, int y)
{
    return run("xdotool", {"windowmove", QString::number(window->winId()), QString::number(x), QString::number(y)});
}
