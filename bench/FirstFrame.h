#pragma once
// Tells when a window's first frame is on the X server: its first paint has
// been handled (painted and flushed), then one round trip to the server.
#include <QApplication>
#include <QHash>
#include <QSet>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

inline long long nowNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Waits until the X server has handled every request sent so far.
inline void roundTrip()
{
    if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t *c = x11->connection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
}

// A field of /proc/self/status in KiB (VmRSS, VmHWM).
inline long statusKiB(const char *field)
{
    long value = -1;
    if (FILE *f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const size_t n = std::strlen(field);
        while (std::fgets(line, sizeof line, f))
            if (!std::strncmp(line, field, n) && line[n] == ':')
                value = std::atol(line + n + 1);
        std::fclose(f);
    }
    return value;
}

class FirstFrames : public QObject {
public:
    FirstFrames() { qApp->installEventFilter(this); }

    // Called once per window when its first frame is on the server.
    std::function<void(QWidget *, long long)> OnFrame;

    bool framed(QWidget *w) const { return FramedAt.contains(w); }

    // Runs the event loop until the first frame of w is on the server; returns when that was.
    long long waitFor(QWidget *w)
    {
        while (!FramedAt.contains(w))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return FramedAt.value(w);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        QWidget *window = static_cast<QWidget *>(o)->window();
        if (Painted.contains(window))
            return false;
        Painted.insert(window);
        connect(window, &QObject::destroyed, this, [this, window] {
            Painted.remove(window);
            FramedAt.remove(window);
        });
        // Runs once the paint in progress has been flushed.
        QMetaObject::invokeMethod(
            this,
            [this, window] {
                if (!Painted.contains(window))
                    return;
                roundTrip();
                const long long at = nowNs();
                FramedAt.insert(window, at);
                if (OnFrame)
                    OnFrame(window, at);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QSet<QWidget *> Painted;
    QHash<QWidget *, long long> FramedAt;
};
