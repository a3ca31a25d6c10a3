// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/record/RecordSession.h"

#include "app/record/PupilDialog.h"
#include "app/rules/Chain.h"
#include "app/rules/PracticeStart.h"

#include "toolkit/TApplication.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

#ifdef Q_OS_LINUX
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Asked to end (the desktop logging out, a shutdown): the program ends
// through its event loop, so that the attempt on view is written as left.
int SignalPair[2] = {-1, -1};

void askedToEnd(int)
{
    const char byte = 1;
    (void)!::write(SignalPair[1], &byte, 1);
}

void endOnSignals(QObject *owner)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalPair) != 0)
        return;
    auto *heard = new QSocketNotifier(SignalPair[0], QSocketNotifier::Read, owner);
    QObject::connect(heard, &QSocketNotifier::activated, owner, [] {
        char byte;
        (void)!::read(SignalPair[0], &byte, 1);
        if (Application)
            Application->Terminate();
    });
    struct sigaction action = {};
    action.sa_handler = askedToEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
}

} // namespace
#endif

std::unique_ptr<RecordSession> RecordSession::Start(const RecordOptions &options)
{
    if (options.results.isEmpty())
        return nullptr;
    return std::make_unique<RecordSession>(options, DefaultQueueFolder());
}

RecordSession::RecordSession(const RecordOptions &options, const QString &queueFolder)
    : Place{options.results, queueFolder}
    , Pupil(options.pupil)
    , SchoolClass(options.schoolClass)
{
#if QT_CONFIG(thread)
    Writer = new QObject;
    Writer->moveToThread(&WriterThread);
    connect(&WriterThread, &QThread::finished, Writer, &QObject::deleteLater);
    WriterThread.start();
#endif
    // The records queued at earlier starts go to the folder; if it cannot be
    // reached, the pupil dialog says so in one line.
    onWriter([this, place = Place] {
        if (DeliverQueued(place) == 0 && QFileInfo(place.results).isWritable())
            return;
        QMetaObject::invokeMethod(this, [this] {
            StartNotice = QStringLiteral("Папка для результатов сейчас недоступна: ответы сохранятся на этом "
                                         "компьютере и будут переданы позже.");
            qWarning("%s", qPrintable(StartNotice));
        });
    });
    BeforePractice = [this](const std::function<void()> &open) { beforePractice(open); };
    connectChain();
    // Ended by the window system or the session (the desktop logged out):
    // the attempt on view is written as left.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (Record)
            Record->ChainLeft();
    });
#ifdef Q_OS_LINUX
    endOnSignals(this);
#endif
}

RecordSession::~RecordSession()
{
    BeforePractice = nullptr;
    Record.reset(); // an attempt still running is written as left
#if QT_CONFIG(thread)
    // Every write asked for is done before the program ends.
    onWriter([] { QThread::currentThread()->quit(); });
    WriterThread.wait();
#endif
}

void RecordSession::onWriter(std::function<void()> work)
{
    if (Writer)
        QMetaObject::invokeMethod(Writer, std::move(work), Qt::QueuedConnection);
    else
        work();
}

void RecordSession::beforePractice(const std::function<void()> &open)
{
    auto begin = [this, open](const QString &pupil, const QString &schoolClass) {
        Pupil = pupil;
        SchoolClass = schoolClass;
        if (!Record)
            Record = std::make_unique<Recorder>(Place, Pupil, SchoolClass, QSysInfo::machineHostName(),
                                                [this](const QString &name, const Attempt &attempt) {
                                                    onWriter([place = Place, name, attempt] {
                                                        SaveRecord(place, name, attempt);
                                                    });
                                                    return true;
                                                });
        open();
    };
    // Asked once: the names hold until the program ends.
    if (!Pupil.isEmpty() && !SchoolClass.isEmpty())
        begin(Pupil, SchoolClass);
    else
        PupilDialog::Ask(Pupil, SchoolClass, StartNotice, begin);
}

void RecordSession::connectChain()
{
    // Heard only once the pupil is known: nothing is recorded before "Практика".
    ChainEvents *chain = Chain();
    connect(chain, &ChainEvents::ScreenOpened, this, [this](const QString &screen) {
        if (Record)
            Record->ScreenOpened(screen);
    });
    connect(chain, &ChainEvents::Answered, this, [this](const QString &screen, const Answer &given, bool right) {
        if (Record)
            Record->Answered(screen, given.ToJson(), right);
    });
    connect(chain, &ChainEvents::ChainCompleted, this, [this] {
        if (Record)
            Record->ChainCompleted();
    });
    connect(chain, &ChainEvents::ChainLeft, this, [this](const QString &screen) {
        if (Record)
            Record->ChainLeft(screen);
    });
}
