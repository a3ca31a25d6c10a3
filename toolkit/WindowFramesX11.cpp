// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's frame under an X11 window manager.
#include "toolkit/WindowFrames.h"

#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QApplication>

#include <QPoint>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

xcb_intern_atom_cookie_t askForAtom(xcb_connection_t *connection, const char *name)
{
    return xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
}

xcb_atom_t atom(xcb_connection_t *connection, xcb_intern_atom_cookie_t asked)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, asked, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

// kwin takes a window as wide as the work area for one maximised across it
// (_NET_WM_STATE_MAXIMIZED_HORZ) and from then on ignores the program's moves
// along that side, so that a band dragged sideways would stay where it was
// dropped. A window maximised along one side only is never one of ours (the
// pupil's maximising takes both): that state is taken off again.
class HalfMaximised {
public:
    // The three names are asked for at once: one wait for the server, at start-up.
    explicit HalfMaximised(xcb_connection_t *connection)
        : HalfMaximised(connection, askForAtom(connection, "_NET_WM_STATE"),
                        askForAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                        askForAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"))
    {
    }

    xcb_atom_t stateAtom() const { return State; }

    void undo(xcb_window_t window) const
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            Connection, xcb_get_property(Connection, 0, window, State, XCB_ATOM_ATOM, 0, 32), nullptr);
        if (!reply)
            return;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        const bool across = std::find(atoms, atoms + count, Across) != atoms + count;
        const bool down = std::find(atoms, atoms + count, Down) != atoms + count;
        free(reply);
        if (across == down)
            return;
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = State;
        request.data.data32[0] = 0; // remove
        request.data.data32[1] = Across;
        request.data.data32[2] = Down;
        request.data.data32[3] = 1; // asked by the program
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
        xcb_send_event(Connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&request));
        xcb_flush(Connection);
    }

private:
    HalfMaximised(xcb_connection_t *connection, xcb_intern_atom_cookie_t state, xcb_intern_atom_cookie_t across,
                  xcb_intern_atom_cookie_t down)
        : Connection(connection)
        , State(atom(connection, state))
        , Across(atom(connection, across))
        , Down(atom(connection, down))
    {
    }

    xcb_connection_t *Connection;
    xcb_atom_t State, Across, Down;
};

class FrameChanges : public QAbstractNativeEventFilter {
public:
    explicit FrameChanges(xcb_connection_t *connection)
        : Maximised(connection)
    {
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        // A window manager says how large a window's frame is in a property of the
        // window (_NET_FRAME_EXTENTS), whenever it frames the window or changes the
        // frame, before or after the window is first shown; Qt re-reads it but
        // tells no one. Any change of a property of a screen's window is therefore
        // a moment to check its outer size, once Qt has taken the change in.
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        for (TForm *form : Application->CreatedForms())
            if (form->internalWinId() == change->window) {
                if (change->atom == Maximised.stateAtom() && form->Align != alNone)
                    Maximised.undo(change->window);
                QMetaObject::invokeMethod(form, &TForm::FitFrame, Qt::QueuedConnection);
                break;
            }
        return false;
    }

private:
    HalfMaximised Maximised;
};

} // namespace

std::unique_ptr<QAbstractNativeEventFilter> WatchFrameChanges()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11)
        return nullptr;
    return std::make_unique<FrameChanges>(x11->connection());
}

bool PutClientAt(QWidget *form, QPoint wanted)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t window = xcb_window_t(form->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
    if (!at)
        return true;
    if (QPoint(at->dst_x, at->dst_y) != wanted) {
        const uint32_t position[] = {uint32_t(wanted.x()), uint32_t(wanted.y())};
        xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
        xcb_flush(connection);
    }
    free(at);
    return true;
}

bool MouseButtonHeld()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return true;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_query_pointer_reply_t *pointer
        = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    if (!pointer)
        return true;
    const bool held = pointer->mask
        & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5);
    free(pointer);
    return held;
}
