#include "Program.h"

#include "OneCopy.h"
#include "Screens.h"
#include "TApplication.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit14.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit17.h"
#include "Unit18.h"
#include "Unit19.h"
#include "Unit20.h"
#include "Unit21.h"
#include "Unit22.h"
#include "Unit23.h"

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

void CreateStartupForms()
{
    Application->CreateForm<TForm1>();
    Application->CreateForm<TForm2>();
    Application->CreateForm<TForm3>();
    Application->CreateForm<TForm4>();
    Application->CreateForm<TForm5>();
    Application->CreateForm<TForm6>();
    Application->CreateForm<TForm7>();
    Application->CreateForm<TForm8>();
    Application->CreateForm<TForm9>();
    Application->CreateForm<TForm10>();
    Application->CreateForm<TForm11>();
    Application->CreateForm<TForm12>();
    Application->CreateForm<TForm13>();
    Application->CreateForm<TForm14>();
    Application->CreateForm<TForm15>();
    Application->CreateForm<TForm16>();
    Application->CreateForm<TForm17>();
    Application->CreateForm<TForm18>();
    Application->CreateForm<TForm19>();
    Application->CreateForm<TForm20>();
    Application->CreateForm<TForm21>();
    Application->CreateForm<TForm22>();
    Application->CreateForm<TForm23>();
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
    switch (number) {
    case 1: return OpenScreen<TForm1>();
    case 2: return OpenScreen<TForm2>();
    case 3: return OpenScreen<TForm3>();
    case 4: return OpenScreen<TForm4>();
    case 5: return OpenScreen<TForm5>();
    case 6: return OpenScreen<TForm6>();
    case 7: return OpenScreen<TForm7>();
    case 8: return OpenScreen<TForm8>();
    case 9: return OpenScreen<TForm9>();
    case 10: return OpenScreen<TForm10>();
    case 11: return OpenScreen<TForm11>();
    case 12: return OpenScreen<TForm12>();
    case 13: return OpenScreen<TForm13>();
    case 14: return OpenScreen<TForm14>();
    case 15: return OpenScreen<TForm15>();
    case 16: return OpenScreen<TForm16>();
    case 17: return OpenScreen<TForm17>();
    case 18: return OpenScreen<TForm18>();
    case 19: return OpenScreen<TForm19>();
    case 20: return OpenScreen<TForm20>();
    case 21: return OpenScreen<TForm21>();
    case 22: return OpenScreen<TForm22>();
    case 23: return OpenScreen<TForm23>();
    default: return nullptr;
    }
}
