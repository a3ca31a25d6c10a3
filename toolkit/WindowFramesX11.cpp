// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's frame under an X11 window manager.
#include "toolkit/WindowFrames.h"

#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

#include <xcb/xproto.h>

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
