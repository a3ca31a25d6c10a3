// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells when a window's first frame since it was shown is on the X server:
// the window has been painted and the paint flushed, then one round trip to
// the server. The moment is taken where the flush happens, inside the
// event that painted, so that work the program does after a synchronous
// paint (the applause after the completion screen) is not counted.
#include <QApplication>
#include <QHash>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The resident set as the page tables hold it, in KiB: the sum of smaps
// (exact, where VmRSS is a per-thread estimate that drifts by pages).
inline long smapsRssKiB()
{
    long value = -1;
    if (FILE *f = std::fopen("/proc/self/smaps_rollup", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (!std::strncmp(line, "Rss:", 4))
                value = std::atol(line + 4);
        std::fclose(f);
    }
    return value;
}

class FirstFrames : public QObject {
public:
    FirstFrames() { qApp->installEventFilter(this); }

    // Called once per showing of a window, when its first frame is on the server.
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
        switch (e->type()) {
        case QEvent::Paint:
            if (o->isWidgetType())
                Painted.insert(static_cast<QWidget *>(o)->window());
            return false;
        case QEvent::Hide: // the next showing has a first frame of its own
            if (o->isWidgetType() && static_cast<QWidget *>(o)->isWindow()) {
                Painted.remove(static_cast<QWidget *>(o));
                FramedAt.remove(static_cast<QWidget *>(o));
            }
            return false;
        case QEvent::Expose:
        case QEvent::UpdateRequest: break;
        default: return false;
        }
        // The events that paint a window flush it before they return: deliver
        // this one here, then see whether it painted.
        QWidget *window = windowOf(o);
        if (!window || FramedAt.contains(window) || Delivering.contains(o))
            return false;
        Painted.remove(window);
        Delivering.insert(o);
        QCoreApplication::instance()->notify(o, e);
        Delivering.remove(o);
        if (Painted.contains(window) && !FramedAt.contains(window)) { // a nested event may have seen it first
            roundTrip();
            const long long at = nowNs();
            if (!Known.contains(window)) {
                Known.insert(window);
                connect(window, &QObject::destroyed, this, [this, window] {
                    Known.remove(window);
                    Painted.remove(window);
                    FramedAt.remove(window);
                });
            }
            FramedAt.insert(window, at);
            if (OnFrame)
                OnFrame(window, at);
        }
        return true;
    }

private:
    // The top-level widget an event of o paints: o itself, or the one whose window o is.
    static QWidget *windowOf(QObject *o)
    {
        if (o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            return w->isWindow() ? w : nullptr;
        }
        if (!o->isWindowType())
            return nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == o)
                return w;
        return nullptr;
    }

    QSet<QWidget *> Painted, Known;
    QSet<QObject *> Delivering;
    QHash<QWidget *, long long> FramedAt;
};
