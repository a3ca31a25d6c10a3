// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include "app/OneCopy.h"
#include "app/ScreenList.h"
#include "app/rules/OpenScreen.h"
#include "toolkit/TApplication.h"

#include <QList>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace {

const char NeedsDesktop[] = "word-groups needs a graphical desktop: X11, or Wayland with XWayland.\n";

bool platformChosen(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform")
            return true;
    return std::getenv("QT_QPA_PLATFORM") != nullptr;
}

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// Qt ends with its own abort and a misleading advice when it cannot reach the
// display. While the application object connects, a failure is reported in
// plain words instead; the platform's messages are held back until then, and
// dropped with a failure, as our message says what they would.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QtMessageHandler OuterHandler = nullptr;
QList<HeldMessage> Held;

void holdWhileConnecting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(NeedsDesktop, stderr);
        const char *display = std::getenv("DISPLAY");
        const char *wayland = std::getenv("WAYLAND_DISPLAY");
        std::fprintf(stderr, "Neither can be reached: DISPLAY=%s, WAYLAND_DISPLAY=%s.\n", display ? display : "",
                     wayland ? wayland : "");
        _exit(1);
    }
    Held.append({type, context.category, text});
}

void releaseHeldMessages()
{
    qInstallMessageHandler(OuterHandler);
    for (const HeldMessage &m : std::as_const(Held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    Held.clear();
}

} // namespace

const int ScreenCount = AllScreens::Count;

void CreateStartupForms()
{
    AllScreens::forEach([]<class S>() { Application->CreateForm<typename S::Type>(); });
}

int RunProgram(int &argc, char *argv[])
{
    PreferX11OnWayland(argc, argv);
    if (!platformChosen(argc, argv) && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        std::fputs(NeedsDesktop, stderr);
        std::fputs("Neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
        return 1;
    }
    OuterHandler = qInstallMessageHandler(holdWhileConnecting);
    TApplication app(argc, argv, ProgramTitle);
    releaseHeldMessages();
    // Another copy runs on this desktop: it has come to the front instead.
    if (!ClaimOneCopy())
        return 0;
    Application->Initialize();
    CreateStartupForms();
    Application->Run();
    return 0;
}

void PreferX11OnWayland(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform")
            return;
    const char *session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland = (session && std::string_view(session) == "wayland") || std::getenv("WAYLAND_DISPLAY");
    if (wayland && std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "xcb", 1);
}

TForm *OpenScreenNumber(int number)
{
    TForm *opened = nullptr;
    AllScreens::forEach([&]<class S>() {
        if (S::Number == number)
            opened = OpenScreen<typename S::Type>();
    });
    return opened;
}
