// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/InputHold.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {
int Active = 0; // holds not yet released, and deliveries not yet made

bool isInput(const QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
        return true;
    // The window manager's close box and a context menu asked for by the
    // window system; the program's own close() is no input.
    case QEvent::Close:
    case QEvent::ContextMenu: return e->spontaneous();
    default: return false;
    }
}

// The top-level widget an event of the object goes to, or null for none.
QWidget *windowOf(QObject *o)
{
    if (o->isWidgetType())
        return static_cast<QWidget *>(o)->window();
    if (o->isWindowType())
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == o)
                return w;
    return nullptr;
}
} // namespace

InputHold::InputHold(QObject *parent)
    : QObject(parent)
{
    ++Active;
    qApp->installEventFilter(this);
}

InputHold::~InputHold()
{
    Release();
}

bool InputHold::Holding()
{
    return Active > 0;
}

bool InputHold::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        // Asked before a key press: the key goes to the widget, held, and
        // triggers no shortcut meanwhile.
        e->accept();
        return true;
    }
    if (!isInput(e) || (!watched->isWidgetType() && !watched->isWindowType()))
        return false;
    Events.emplace_back(watched, std::shared_ptr<QEvent>(e->clone()));
    return true;
}

void InputHold::Release()
{
    if (Released)
        return;
    Released = true;
    qApp->removeEventFilter(this);
    // Posted now, it comes before the window system's next events.
    QMetaObject::invokeMethod(
        qApp, [held = std::move(Events)] { deliver(held); }, Qt::QueuedConnection);
}

void InputHold::deliver(const Held &held)
{
    --Active;
    for (const auto &[receiver, event] : held) {
        if (!receiver)
            continue;
        QWidget *window = windowOf(receiver);
        if (!window || !window->isVisible())
            continue;
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != window)
            continue;
        // Straight to the receiver, as the window system's own events go,
        // so that it is handled as the pupil's input.
        qApp->notify(receiver, event.get());
    }
}
