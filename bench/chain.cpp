// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The program driven through the practice chain by the benchmark. Modes:
//   --chain PASSES     start up, then run the practice chain PASSES times with
//                      right answers, timing every move (its dialog painted and
//                      dismissed) to the next screen's first frame, beside the
//                      floors; print the memory after start-up and after every pass
//   --pictures REPS    time decoding every embedded picture once, REPS times
#include "FirstFrame.h"

#include "tests/support/Chain.h"
#include "app/Desktop.h"
#include "app/Program.h"
#include "toolkit/TApplication.h"
#include "toolkit/TJPEGImage.h"

#include <QDirIterator>
#include <QFile>
#include <QMessageBox>

namespace {

void printMemory(const char *what)
{
    std::printf("%s-rss-kib %ld\n%s-hwm-kib %ld\n", what, statusKiB("VmRSS"), what, statusKiB("VmHWM"));
}

// Lets everything that is pending run: posted events, paints and releases.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        roundTrip();
    }
}

// Dismisses every message box once its first frame is on the server, the
// way a pupil who has seen it would: by its button, through the event loop.
void dismissDialogsOnceShown(FirstFrames &frames)
{
    frames.OnFrame = [](QWidget *window, long long) {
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
// and a new bare window shown to its first frame.
long long dialogFloor(FirstFrames &frames)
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
    after->show();
    const long long took = frames.waitFor(after) - start;
    delete before;
    delete after;
    settle();
    return took;
}

// One click that judges, through its dialog painted and dismissed, to the
// first frame of the screen it opens.
long long move(FirstFrames &frames, const std::function<void()> &click, const QString &target)
{
    const long long start = nowNs();
    click();
    // The dialog is dismissed through the event loop (once its first frame
    // is on the server), and the step after it opens the next screen.
    while (ActiveMessageDlg())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    TForm *next = chain::current();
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
    for (int pass = 1; pass <= passes; ++pass) {
        QString from = QStringLiteral("TForm1");
        QString to = chain::Order.first();
        std::function<void()> click = [menu] { QTest::mouseClick(chain::named(menu, "BitBtn1"), Qt::LeftButton); };
        while (!to.isEmpty()) {
            std::printf("floor-ns %lld\n", bareWindow(frames));
            std::printf("dialog-floor-ns %lld\n", dialogFloor(frames));
            const long long took = move(frames, click, to);
            if (took < 0) {
                std::printf("chain-stops %s did not open\n", qPrintable(to));
                break;
            }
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
    if (mode != "--chain")
        qFatal("usage: bench-chain --chain PASSES | --pictures REPS");
    Application->Initialize();
    CreateStartupForms();
    dismissDialogsOnceShown(frames);
    return runChain(frames, count);
}
