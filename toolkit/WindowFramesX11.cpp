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

#include <cstdlib>

namespace {

class FrameChanges : public QAbstractNativeEventFilter {
public:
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
        const xcb_window_t window = static_cast<const xcb_property_notify_event_t *>(message)->window;
        for (TForm *form : Application->CreatedForms())
            if (form->internalWinId() == window) {
                QMetaObject::invokeMethod(form, &TForm::FitFrame, Qt::QueuedConnection);
                break;
            }
        return false;
    }
};

} // namespace

std::unique_ptr<QAbstractNativeEventFilter> WatchFrameChanges()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return std::make_unique<FrameChanges>();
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
