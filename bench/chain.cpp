// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The program driven through the practice chain by the benchmark. Modes:
//   --chain PASSES     start up, then run the practice chain PASSES times with
//                      right answers, timing every move (its dialog painted and
//                      dismissed) to the next screen's first frame, beside the
//                      floors; print the memory after start-up and after every pass
//   --memory PASSES    the same chain alone, untimed, with no floors in the
//                      process: the resident set (smaps) at every window's
//                      first frame, its peak, and after every pass
//   --pictures REPS    time decoding every embedded picture once, REPS times
#include "FirstFrame.h"

#include "tests/support/Chain.h"
#include "app/Desktop.h"
#include "app/OneCopy.h"
#include "app/Program.h"
#include "toolkit/TApplication.h"
#include "toolkit/TJPEGImage.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QScreen>

#include <map>
#include <string>

namespace {

// Whether the moves are timed beside the floors, or only the memory is watched.
bool Timed = true;
long PeakKiB = 0; // the largest resident set (smaps) seen at a first frame or between moves

void printMemory(const char *what)
{
    if (Timed)
        std::printf("%s-rss-kib %ld\n%s-hwm-kib %ld\n", what, statusKiB("VmRSS"), what, statusKiB("VmHWM"));
    else
        std::printf("%s-rss-kib %ld\n%s-hwm-kib %ld\n%s-peak-kib %ld\n", what, smapsRssKiB(), what,
                    statusKiB("VmHWM"), what, PeakKiB);
}

// The resident KiB of each shared library mapped now, by file.
std::map<std::string, long> libraryRssKiB()
{
    std::map<std::string, long> libraries;
    std::string path;
    if (FILE *f = std::fopen("/proc/self/smaps", "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, f)) {
            if (std::strchr("0123456789abcdef", line[0]) && std::strchr(line, '-') < std::strchr(line, ' ')) {
                const char *slash = std::strchr(line, '/'); // a mapping's first line: the file, if any
                path = slash && std::strstr(slash, ".so") ? std::string(slash, std::strcspn(slash, "\n")) : "";
            } else if (!path.empty() && !std::strncmp(line, "Rss:", 4)) {
                libraries[path] += std::atol(line + 4);
            }
        }
        std::fclose(f);
    }
    return libraries;
}

// Lets everything that is pending run: posted events, paints and releases.
void settle()
{
    // Before the releases too: the completion screen's applause has just played.
    if (!Timed)
        PeakKiB = std::max(PeakKiB, smapsRssKiB());
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        roundTrip();
    }
    if (!Timed)
        PeakKiB = std::max(PeakKiB, smapsRssKiB());
}

// Dismisses every message box once its first frame is on the server, the
// way a pupil who has seen it would: by its button, through the event loop.
void dismissDialogsOnceShown(FirstFrames &frames)
{
    frames.OnFrame = [](QWidget *window, long long) {
        if (!Timed)
            PeakKiB = std::max(PeakKiB, smapsRssKiB());
        if (auto *box = qobject_cast<QMessageBox *>(window))
            QMetaObject::invokeMethod(
                box, [box] { box->buttons().constFirst()->click(); }, Qt::QueuedConnection);
    };
}

QWidget *newBareWindow()
{
    auto *bare = new QWidget;
    bare->setGeometry(0, 390, 1024, 349);
    return bare;
}

// A bare new window where the exercises stand, shown to its first frame.
long long bareWindow(FirstFrames &frames)
{
    QWidget *bare = newBareWindow();
    const long long start = nowNs();
    bare->show();
    const long long took = frames.waitFor(bare) - start;
    delete bare;
    settle();
    return took;
}

// The dialog floor, what a move with feedback does in bare Qt: over a bare
// window, a bare message box painted and dismissed, then the window closed
// and a new bare window shown to its first frame (maximised, as the
// completion screen is, when asked).
long long dialogFloor(FirstFrames &frames, bool maximised = false)
{
    QWidget *before = newBareWindow();
    before->show();
    frames.waitFor(before);
    settle();
    const long long start = nowNs();
    {
        // Like ours: the information icon, the text and one "OK" button of text alone.
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("Молодец!"),
                        QMessageBox::NoButton);
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
    }
    before->hide();
    QWidget *after = newBareWindow();
    if (maximised) {
        after->setGeometry(after->screen()->availableGeometry());
        after->showMaximized();
    } else
        after->show();
    const long long took = frames.waitFor(after) - start;
    delete before;
    delete after;
    settle();
    return took;
}

// One click that judges, through its dialog painted and dismissed, to the
// first frame of the screen it opens (-1 when it has not opened in 5 s).
long long move(FirstFrames &frames, const std::function<void()> &click, const QString &target)
{
    const long long start = nowNs();
    click();
    // The dialog returns to the event loop: the next screen opens once it is dismissed.
    QDeadlineTimer deadline(5000);
    TForm *next = chain::current();
    while ((!next || className(next) != target) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        next = chain::current();
    }
    if (!next || className(next) != target)
        return -1;
    const long long framed = frames.waitFor(next);
    // The applause holds the input until its end: the next click comes after
    // it, where a pupil's would take effect (not counted in the move).
    while (InputHold::Holding())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return framed - start;
}

int runChain(FirstFrames &frames, int passes)
{
    TForm *menu = Application->MainForm;
    menu->Show();
    frames.waitFor(menu);
    settle();
    printMemory("startup");
    const std::map<std::string, long> atStartup = libraryRssKiB();
    for (int pass = 1; pass <= passes; ++pass) {
        QString from = QStringLiteral("TForm1");
        QString to = chain::Order.first();
        std::function<void()> click = [menu] { QTest::mouseClick(chain::named(menu, "BitBtn1"), Qt::LeftButton); };
        while (!to.isEmpty()) {
            if (Timed) {
                std::printf("floor-ns %lld\n", bareWindow(frames));
                std::printf("dialog-floor-ns %lld\n", dialogFloor(frames));
                if (to == chain::Order.last())
                    std::printf("maximised-dialog-floor-ns %lld\n", dialogFloor(frames, true));
            }
            const long long took = move(frames, click, to);
            if (took < 0) {
                std::printf("chain-stops %s did not open\n", qPrintable(to));
                break;
            }
            if (Timed)
                std::printf("move %s %s %lld\n", qPrintable(from), qPrintable(to), took);
            TForm *screen = chain::current();
            settle();
            QString why;
            if (!chain::prepare(screen, &why)) {
                std::printf("chain-stops %s\n", qPrintable(why));
                screen->Close();
                break;
            }
            settle();
            from = to;
            to = chain::next(to);
            click = [screen] { chain::judge(screen); };
        }
        if (to.isEmpty()) // the completion screen: its "Выход" ends the pass
            click();
        closeAllScreens(); // what a pass that stopped early left open
        settle();
        std::printf("pass %d\n", pass);
        printMemory(qPrintable(QStringLiteral("pass%1").arg(pass)));
        if (!Timed && pass == passes) { // what the libraries loaded after start-up (the sound's) hold
            long late = 0, test = 0;
            for (const auto &[library, kib] : libraryRssKiB()) {
                if (!atStartup.count(library))
                    late += kib;
                if (library.find("libQt6Test") != std::string::npos) // the bench's own, not the program's
                    test += kib;
            }
            std::printf("late-libraries-kib %ld\nqttest-kib %ld\n", late, test);
        }
        std::fflush(stdout);
    }
    return 0;
}

int runPictures(int reps)
{
    QList<QByteArray> pictures;
    QDirIterator it(QStringLiteral(":/pictures"));
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            pictures.append(file.readAll());
    }
    std::printf("pictures %lld\n", static_cast<long long>(pictures.size()));
    for (int r = 0; r < reps; ++r) {
        const long long start = nowNs();
        for (const QByteArray &data : pictures)
            TJPEGImage::decode(data);
        std::printf("pictures-ns %lld\n", nowNs() - start);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    const int count = argc > 2 ? std::atoi(argv[2]) : 1;
    PreferX11OnWayland(argc, argv);
    TApplication app(argc, argv, ProgramTitle);
    FirstFrames frames;
    if (mode == "--pictures")
        return runPictures(count);
    if (mode != "--chain" && mode != "--memory")
        qFatal("usage: bench-chain --chain PASSES | --memory PASSES | --pictures REPS");
    Timed = mode == "--chain";
    // As the program starts: this desktop's one copy.
    if (!ClaimOneCopy())
        qFatal("bench-chain: another copy of the program runs on this desktop");
    Application->Initialize();
    CreateStartupForms();
    dismissDialogsOnceShown(frames);
    return runChain(frames, count);
}
