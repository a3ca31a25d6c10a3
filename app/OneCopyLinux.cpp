// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OneCopy.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstdlib>
#include <cstring>
#include <future>

namespace {

// The X server's time now, as a property change on a window of a connection
// of our own tells it (Qt reads the events of its own).
xcb_timestamp_t serverTimeNow()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    xcb_timestamp_t now = XCB_CURRENT_TIME;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_window_t window = xcb_generate_id(c);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        xcb_change_property(c, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c);
        while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
            const bool changed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (changed)
                now = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
            free(event);
            if (changed)
                break;
        }
    }
    xcb_disconnect(c);
    return now;
}

// A second start is the pupil's own action, relayed here: the window manager
// is asked for the keyboard as a taskbar asks for it. What a program asks for
// itself xfwm4 grants only under click-to-focus, and a program's request
// older than the pupil's last click elsewhere not at all.
void ActivateForThePupil(QWidget *window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!window || !x11)
        return;
    xcb_connection_t *connection = x11->connection();
    const char name[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t *atom
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, strlen(name), name), nullptr);
    if (!atom)
        return;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window->winId());
    request.type = atom->atom;
    free(atom);
    request.data.data32[0] = 2; // a user's action
    request.data.data32[1] = serverTimeNow();
    const QWidget *active = QApplication::activeWindow();
    request.data.data32[2] = active ? xcb_window_t(active->winId()) : xcb_window_t(XCB_WINDOW_NONE);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
}

// The session bus, being connected to (StartClaimingOneCopy).
std::future<QDBusConnection> Connecting;

// Under the desktop entry's id.
const QString Interface = QStringLiteral("org.wordgroups.WordGroups.Desktop");

// The name of this user's copy on this display (":0" and ":0.0" are one).
QString busName()
{
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    QString display = qEnvironmentVariable(x11 ? "DISPLAY" : "WAYLAND_DISPLAY");
    if (x11) { // the screen's number, ".0" of ":0.0", names no other display
        qsizetype end = display.size();
        while (end > 0 && display[end - 1] >= u'0' && display[end - 1] <= u'9')
            --end;
        if (end < display.size() && end > 0 && display[end - 1] == u'.')
            display.truncate(end - 1);
    }
    // A bus name holds only ASCII letters, digits and "_".
    for (QChar &c : display)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            c = u'_';
    return QStringLiteral("org.wordgroups.WordGroups.Display_") + display;
}

// What a later start asks of the running copy.
class Front : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.wordgroups.WordGroups.Desktop")
public:
    using QObject::QObject;

public slots:
    Q_SCRIPTABLE void Activate() { ActivateForThePupil(BringMenuToFront()); }
};

} // namespace

void StartClaimingOneCopy()
{
    Connecting = std::async(std::launch::async, [] { return QDBusConnection::sessionBus(); });
}

bool ClaimOneCopy()
{
    if (!Connecting.valid())
        StartClaimingOneCopy();
    QDBusConnection bus = Connecting.get();
    if (!bus.isConnected())
        return true;
    const QString name = busName();
    auto *front = new Front(qApp);
    if (bus.registerService(name)) {
        bus.registerObject(QStringLiteral("/"), front, QDBusConnection::ExportScriptableSlots);
        return true;
    }
    delete front;
    // The running copy answers once its event loop runs: the applause may hold it a few seconds.
    const QDBusMessage call = QDBusMessage::createMethodCall(name, QStringLiteral("/"), Interface, QStringLiteral("Activate"));
    bus.call(call, QDBus::Block, 8000);
    return false;
}

#include "OneCopyLinux.moc"
