// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include "app/Desktop.h"
#include "app/OneCopy.h"
#include "app/ScreenList.h"
#include "app/record/RecordSession.h"
#include "app/record/ReportWindow.h"
#include "app/rules/Look.h"
#include "app/rules/OpenScreen.h"
#include "toolkit/TApplication.h"
#include "toolkit/TStyle.h"

#include <QList>

#include <cstdlib>

namespace {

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
        ReportUnreachableDesktop();
        std::_Exit(1);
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
    if (AsksForReport(argc, argv))
        return RunReport(argc, argv);
    PreferX11OnWayland(argc, argv);
    if (!DesktopAvailable(argc, argv))
        return 1;
    OuterHandler = qInstallMessageHandler(holdWhileConnecting);
    TFontSetUp fonts({TimesNewRoman});
    TApplication app(argc, argv, ProgramTitle);
    fonts.Wait();
    releaseHeldMessages();
    // The claim waits on the session bus: the menu is built meanwhile.
    StartClaimingOneCopy();
    Application->Initialize();
    CreateStartupForms();
    Application->MainForm->EnsureDesigned();
    // Another copy runs on this desktop: it has come to the front instead.
    if (!ClaimOneCopy())
        return 0;
    // Nothing of the record is made while it is off.
    const std::unique_ptr<RecordSession> record =
        RecordSession::Start(ReadRecordOptions(QCoreApplication::arguments()));
    Application->Run();
    return 0;
}
