// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OneCopy.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

namespace {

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
    Q_SCRIPTABLE void Activate() { BringMenuToFront(); }
};

} // namespace

bool ClaimOneCopy()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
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
