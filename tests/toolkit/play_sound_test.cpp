// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// PlaySound on a real output: the null sink of the sound server that
// null-sink.sh starts for this test. How long a play takes shows what played:
// the sounds here are tones of known lengths.
#include "app/rules/Feedback.h"
#include "tests/support/Chain.h"
#include "toolkit/Sound.h"
#include "toolkit/WaveCheck.h"
#include "practice/Unit21.h"
#include "practice/Unit23.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <QRandomGenerator>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// A wave file of a tone: its header's format, and how much of the tone it
// promises and holds (less for a truncated file), with stray bytes after it.
struct Wave {
    double Seconds = 1;
    quint16 Channels = 1;
    quint32 Rate = 22050;
    quint16 Bits = 16;
    quint16 Format = 1; // 1 PCM, 3 float, 6 A-law
    double Held = -1; // seconds held, when not all that are promised
    int Trailing = 0; // bytes after the last whole frame, counted in the data's size
};

QByteArray wave(const Wave &w)
{
    const int frameBytes = w.Channels * w.Bits / 8;
    const auto frames = [&](double seconds) { return qint64(seconds * w.Rate); };
    const quint32 promised = quint32(frames(w.Seconds) * frameBytes + w.Trailing);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + promised);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << w.Format << w.Channels << w.Rate << quint32(w.Rate * frameBytes) << quint16(frameBytes)
        << w.Bits;
    out.writeRawData("data", 4);
    out << promised;
    const qint64 held = frames(w.Held < 0 ? w.Seconds : w.Held);
    for (qint64 i = 0; i < held; ++i) {
        const double level = 0.25 * std::sin(2 * M_PI * 440 * double(i) / w.Rate);
        for (int c = 0; c < w.Channels; ++c) {
            if (w.Format == 3)
                out << float(level);
            else if (w.Bits == 8)
                out << quint8(128 + 127 * level);
            else if (w.Bits == 24)
                out << quint8(0) << qint16(32767 * level);
            else
                out << qint16(32767 * level);
        }
    }
    if (w.Held < 0)
        data.append(w.Trailing, '\x11');
    return data;
}

QByteArray toneWave(double seconds, double held = -1)
{
    return wave({.Seconds = seconds, .Held = held});
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct Play {
    bool Played = false;
    double Seconds = 0;
    QByteArray Printed; // what went to the terminal meanwhile
};

Play play(const QString &fileName)
{
    Play result;
    QTemporaryFile terminal;
    terminal.open();
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(terminal.handle(), 2);
    QElapsedTimer clock;
    clock.start();
    // The event loop runs on while it plays, until the end is told.
    std::optional<bool> played;
    QObject context;
    PlaySound(fileName, &context, [&](bool ended) { played = ended; });
    (void)QTest::qWaitFor([&] { return played.has_value(); }, 120000);
    result.Played = played.value_or(false);
    result.Seconds = clock.elapsed() / 1000.0;
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    terminal.seek(0);
    result.Printed = terminal.readAll();
    return result;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray randomBytes(int size)
{
    QRandomGenerator random(11);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

int openDescriptors()
{
    return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

// Whether the sound server's null sink is playing a stream.
bool streamPlaying()
{
    FILE *list = popen("pactl list short sinks 2>/dev/null", "r");
    if (!list)
        return false;
    char line[512];
    bool running = false;
    while (std::fgets(line, sizeof line, list))
        running = running || QByteArray(line).contains("RUNNING");
    pclose(list);
    return running;
}

// Whether a library of this file name (its start) is mapped into the program now.
bool loaded(const char *library)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QByteArray("/") + library);
}

bool anyWindowShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

// Tells of every key press a control takes.
class KeyRecorder : public QObject {
public:
    explicit KeyRecorder(std::function<void(int)> pressed)
        : Pressed(std::move(pressed))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && watched == QApplication::focusWidget())
            Pressed(static_cast<QKeyEvent *>(e)->key());
        return false;
    }

private:
    std::function<void(int)> Pressed;
};

// The lengths of the tones that stand in the test's sound theme.
constexpr double DialogInformation = 0.6;
constexpr double Bell = 0.3;
constexpr double Applause = 3.0;

} // namespace

class PlaySoundTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString theme;

    // The last exercise over the menu, its answer ready, the applause that
    // of the source tree.
    static TForm21 *readyLastExercise()
    {
        if (!QDir::setCurrent(SOUNDS_DIR))
            return nullptr;
        CreateStartupForms();
        Application->MainForm->Show();
        auto *exercise = static_cast<TForm21 *>(OpenScreenNumber(21));
        return QTest::qWaitForWindowActive(exercise) && chain::prepare(exercise) ? exercise : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        // A desktop sound theme of our own, and nothing of the machine's.
        theme = root.filePath("share/sounds/freedesktop/stereo");
        QVERIFY(QDir().mkpath(theme) && QDir().mkpath(root.filePath("work")));
        QVERIFY(write(root.filePath("share/sounds/freedesktop/index.theme"),
                      "[Sound Theme]\nName=Test\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n"));
        qputenv("XDG_DATA_DIRS", root.filePath("share").toLocal8Bit());
        qputenv("XDG_DATA_HOME", root.filePath("home").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", root.filePath("cache").toLocal8Bit());
    }

    // The sounds of a test are named in a scratch folder, never in the source
    // tree; every test starts with both sounds of the theme.
    void init()
    {
        QVERIFY(QDir::setCurrent(root.filePath("work")));
        QVERIFY(write(theme + "/dialog-information.wav", toneWave(DialogInformation)));
        QVERIFY(write(theme + "/bell.wav", toneWave(Bell)));
    }

    void cleanup()
    {
        closeAllScreens();
        if (Application->MainForm)
            Application->MainForm->hide();
    }

    // A name without a directory is found in the current one, and the call
    // returns when the sound has ended.
    void playsAFileToItsEnd()
    {
        QVERIFY(write("tone.wav", toneWave(1.2)));
        const Play p = play("tone.wav");
        QVERIFY(p.Played);
        QVERIFY2(p.Seconds >= 1.15 && p.Seconds < 2.2, qPrintable(QString::number(p.Seconds)));
        QCOMPARE(p.Printed, QByteArray());
    }

    // Wave files of every shape a sound can have, odd ones too, play to their
    // end; played true means the play ended by itself, not by the call giving
    // up on a server that does not finish it.
    void soundFilesPlayToTheirEnd_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("seconds");
        QTest::newRow("the applause") << readFile(SOUNDS_DIR "/applause.wav") << Applause;
        QTest::newRow("stereo, a partial frame at the end") << wave({.Channels = 2, .Trailing = 2}) << 1.0;
        QTest::newRow("mono, a stray byte at the end") << wave({.Trailing = 1}) << 1.0;
        QTest::newRow("8-bit") << wave({.Bits = 8}) << 1.0;
        QTest::newRow("24-bit") << wave({.Bits = 24}) << 1.0;
        QTest::newRow("float") << wave({.Bits = 32, .Format = 3}) << 1.0;
        QTest::newRow("3 channels") << wave({.Channels = 3}) << 1.0;
        QTest::newRow("7 channels at 8,000 Hz") << wave({.Channels = 7, .Rate = 8000}) << 1.0;
        QTest::newRow("8 channels at 8,000 Hz") << wave({.Channels = 8, .Rate = 8000}) << 1.0;
        QTest::newRow("stereo at 192,000 Hz") << wave({.Channels = 2, .Rate = 192000}) << 1.0;
    }

    void soundFilesPlayToTheirEnd()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(double, seconds);
        QVERIFY(bytes.size() > 44);
        QVERIFY(write("applause.wav", bytes));
        const Play p = play("applause.wav");
        QVERIFY(p.Played);
        QVERIFY2(p.Seconds >= seconds - 0.05 && p.Seconds < seconds + 0.9, qPrintable(QString::number(p.Seconds)));
        QCOMPARE(p.Printed, QByteArray());
    }

    // The length a wave file is timed by (which caps how long a play may
    // take) is that of the whole frames read from it, not what its header
    // promises: a truncated file's header lies, and a file cut while it is
    // read (a copy not yet finished) ends before its size said.
    void aWaveIsTimedByTheFramesItHolds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("sizeSaid"); // 0: its own
        QTest::addColumn<double>("seconds");
        const QByteArray tenSeconds = toneWave(10.0);
        QTest::newRow("whole") << toneWave(1.0) << qint64(0) << 1.0;
        QTest::newRow("10 s promised, 0.5 s held") << toneWave(10.0, 0.5) << qint64(0) << 0.5;
        QTest::newRow("stereo, 3 s promised, 0.25 s held")
            << wave({.Seconds = 3, .Channels = 2, .Held = 0.25}) << qint64(0) << 0.25;
        QTest::newRow("a partial frame at the end") << wave({.Channels = 2, .Trailing = 2}) << qint64(0) << 1.0;
        QTest::newRow("cut at 0.5 s while read") << tenSeconds.left(44 + 22050) << qint64(tenSeconds.size()) << 0.5;
    }

    void aWaveIsTimedByTheFramesItHolds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, sizeSaid);
        QFETCH(double, seconds);
        // A file that says it is larger than what it gives.
        class Cut : public QBuffer {
        public:
            qint64 Said = 0;
            qint64 size() const override { return Said ? Said : QBuffer::size(); }
        } in;
        in.setData(bytes);
        in.Said = sizeSaid;
        QBuffer copy;
        QVERIFY(in.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadWrite));
        const std::optional<double> timed = CopyPlayableWave(in, copy);
        QVERIFY(timed);
        QVERIFY2(qAbs(*timed - seconds) < 0.001, qPrintable(QString::number(*timed)));
    }

    // A file that holds no sound to play, or one no sound would have (too
    // slow, too fast, too many channels, not PCM or float samples): the
    // default sound in its place, and nothing shown, printed or hanging.
    void badFilesFallBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes"); // what a plain file holds
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        const double a = DialogInformation - 0.05, b = DialogInformation + 0.9;
        QTest::newRow("missing") << "missing" << QByteArray() << a << b;
        QTest::newRow("not a wave file") << "file" << QByteArray("This is not a sound.\n") << a << b;
        QTest::newRow("empty") << "file" << QByteArray() << a << b;
        QTest::newRow("random bytes") << "file" << randomBytes(1 << 16) << a << b;
        QTest::newRow("a partial frame only") << "file" << wave({.Seconds = 0, .Trailing = 1}) << a << b;
        QTest::newRow("1 Hz, 97 bytes") << "file" << wave({.Seconds = 53, .Rate = 1, .Bits = 8}) << a << b;
        QTest::newRow("1 Hz, a stray byte") << "file" << wave({.Seconds = 26, .Rate = 1, .Trailing = 1}) << a << b;
        QTest::newRow("4,000 Hz") << "file" << wave({.Rate = 4000}) << a << b;
        QTest::newRow("384,000 Hz") << "file" << wave({.Seconds = 0.2, .Rate = 384000}) << a << b;
        QTest::newRow("9 channels") << "file" << wave({.Seconds = 0.2, .Channels = 9}) << a << b;
        QTest::newRow("A-law") << "file" << wave({.Bits = 8, .Format = 6}) << a << b;
        QTest::newRow("a directory of that name") << "directory" << QByteArray() << a << b;
        QTest::newRow("a pipe of that name") << "pipe" << QByteArray() << a << b;
        QTest::newRow("unreadable") << "unreadable" << QByteArray() << a << b;
        // What it holds plays, or the default sound: either way not the length its header promises.
        QTest::newRow("truncated") << "truncated" << QByteArray() << 0.15 << 1.1;
    }

    void badFilesFallBack()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const QString name = QTest::currentDataTag() + QString(".wav");
        if (kind == "file")
            QVERIFY(write(name, bytes));
        else if (kind == "directory")
            QVERIFY(QDir().mkdir(name));
        else if (kind == "pipe")
            QCOMPARE(mkfifo(qPrintable(name), 0600), 0);
        else if (kind == "truncated")
            QVERIFY(write(name, toneWave(2.0, 0.2)));
        else if (kind == "unreadable") {
            if (geteuid() == 0)
                QSKIP("root reads every file");
            QVERIFY(write(name, toneWave(1.2)));
            QVERIFY(QFile::setPermissions(name, {}));
        }

        const Play p = play(name);
        QVERIFY(p.Played);
        QVERIFY2(p.Seconds >= shortest && p.Seconds < longest, qPrintable(QString::number(p.Seconds)));
        QCOMPARE(p.Printed, QByteArray());
        QVERIFY(!anyWindowShown());
    }

    // A sound named alone: the current folder's wins (a teacher's own
    // applause), then the one beside the program, then the one in the
    // program's data folder; one that cannot be played gives way to the next,
    // and the default sound plays only when none can.
    void aSoundIsLookedUpWhereTheProgramKeepsIt_data()
    {
        QTest::addColumn<QByteArray>("here");
        QTest::addColumn<QByteArray>("besideTheProgram");
        QTest::addColumn<QByteArray>("inTheDataFolder");
        QTest::addColumn<double>("seconds");
        const QByteArray none, broken("This is not a sound.\n");
        const QByteArray one = toneWave(1.0), two = toneWave(2.0), three = toneWave(3.0);
        QTest::newRow("the current folder's first") << one << two << three << 1.0;
        QTest::newRow("beside the program") << none << two << three << 2.0;
        QTest::newRow("in the data folder") << none << none << three << 3.0;
        QTest::newRow("broken ones give way") << broken << broken << three << 3.0;
        QTest::newRow("none plays") << broken << none << broken << DialogInformation;
    }

    void aSoundIsLookedUpWhereTheProgramKeepsIt()
    {
        QFETCH(QByteArray, here);
        QFETCH(QByteArray, besideTheProgram);
        QFETCH(QByteArray, inTheDataFolder);
        QFETCH(double, seconds);
        const QString dataFolder = root.filePath("share/word-groups");
        const QStringList files{"applause.wav", QCoreApplication::applicationDirPath() + "/applause.wav",
                                dataFolder + "/applause.wav"};
        const QList<QByteArray> holds{here, besideTheProgram, inTheDataFolder};
        QVERIFY(QDir().mkpath(dataFolder));
        for (int i = 0; i < files.size(); ++i)
            QVERIFY(holds[i].isEmpty() ? !QFile::exists(files[i]) || QFile::remove(files[i]) : write(files[i], holds[i]));
        const Play p = play("applause.wav");
        for (const QString &file : files)
            QFile::remove(file);
        QVERIFY(p.Played);
        QVERIFY2(p.Seconds >= seconds - 0.05 && p.Seconds < seconds + 0.9, qPrintable(QString::number(p.Seconds)));
    }

    // A runtime folder that cannot be written still lets the file play: its
    // checked copy goes to another private place. Root writes in any folder
    // whose permissions forbid it, but not in /proc.
    void aReadOnlyRuntimeFolderStillPlaysTheFile()
    {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString readOnly = geteuid() == 0 ? QStringLiteral("/proc") : scratch.path();
        QVERIFY(QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(write("tone.wav", toneWave(1.2)));
        // The sound server is still found where it is.
        qputenv("PULSE_SERVER", "unix:" + runtime + "/pulse/native");
        qputenv("XDG_RUNTIME_DIR", readOnly.toLocal8Bit());
        const Play p = play("tone.wav");
        qputenv("XDG_RUNTIME_DIR", runtime);
        qunsetenv("PULSE_SERVER");
        QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(p.Played);
        QVERIFY2(p.Seconds >= 1.15 && p.Seconds < 2.1, qPrintable(QString::number(p.Seconds)));
        QCOMPARE(p.Printed, QByteArray());
    }

    // A file that cannot be played leaves nothing open, however often it is tried.
    void failedPlaysLeaveNothingOpen()
    {
        const QStringList names{"text.wav", "empty.wav", "random.wav"};
        QVERIFY(write(names[0], "This is not a sound.\n"));
        QVERIFY(write(names[1], {}));
        QVERIFY(write(names[2], randomBytes(1 << 20)));
        QVERIFY(play(names[0]).Played); // what the sound libraries open once and keep
        const int before = openDescriptors();
        for (int pass = 0; pass < 3; ++pass)
            for (const QString &name : names)
                QVERIFY(play(name).Played);
        QCOMPARE(openDescriptors(), before);
    }

    // Without the theme's information sound its bell stands in; without
    // either, nothing is heard and the call returns at once.
    void bellThenSilence()
    {
        QVERIFY(QFile::remove(theme + "/dialog-information.wav"));
        Play p = play("missing.wav");
        QVERIFY(p.Played);
        QVERIFY2(p.Seconds >= Bell - 0.05 && p.Seconds < Bell + 0.9, qPrintable(QString::number(p.Seconds)));

        QVERIFY(QFile::remove(theme + "/bell.wav"));
        p = play("missing.wav");
        QVERIFY(!p.Played);
        QVERIFY2(p.Seconds < 0.5, qPrintable(QString::number(p.Seconds)));
        QCOMPARE(p.Printed, QByteArray());
    }

    // The call returns at once, and the end is told on the caller's event
    // loop, but never once the context it was given is gone.
    void theEndIsToldOnTheEventLoop()
    {
        QVERIFY(write("tone.wav", toneWave(0.5)));
        QElapsedTimer clock;
        clock.start();
        std::optional<bool> told;
        QThread *toldOn = nullptr;
        QObject context;
        PlaySound("tone.wav", &context, [&](bool played) {
            told = played;
            toldOn = QThread::currentThread();
        });
        auto gone = std::make_unique<QObject>();
        bool toldTheGone = false;
        PlaySound("tone.wav", gone.get(), [&](bool) { toldTheGone = true; });
        QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
        gone.reset();
        QTRY_VERIFY_WITH_TIMEOUT(told.has_value(), 5000);
        QVERIFY(*told);
        QVERIFY2(clock.elapsed() >= 450, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(toldOn, QThread::currentThread());
        QTest::qWait(1000);
        QVERIFY(!toldTheGone);
    }

    // The last exercise: the applause plays to its end after the completion
    // screen has opened; the event loop runs on meanwhile, but the program
    // takes no input: keys pressed while it plays take effect after its end,
    // in the order they came.
    void applauseHoldsTheInputUntilItsEnd()
    {
        TForm21 *exercise = readyLastExercise();
        QVERIFY(exercise);
        QTest::mouseClick(exercise->BitBtn1, Qt::LeftButton);
        QMessageBox *box = ActiveMessageDlg();
        QVERIFY(box);
        QCOMPARE(box->text(), WellDone);

        // A timer that ticks whenever the program handles events, and the
        // keys that reach a control, with when they came.
        QList<qint64> ticks{0};
        QElapsedTimer clock;
        QTimer ticker;
        ticker.setInterval(20);
        connect(&ticker, &QTimer::timeout, [&] { ticks.append(clock.elapsed()); });
        QList<QPair<int, qint64>> keys;
        KeyRecorder recorder([&](int key) { keys.append({key, clock.elapsed()}); });
        clock.start();
        ticker.start();
        box->buttons().constFirst()->click();
        QCOMPARE(visible<TForm23>().size(), 1);
        TForm23 *done = visible<TForm23>().constFirst();
        qint64 closedAt = -1;
        connect(done, &TForm::Closed, [&] { closedAt = clock.elapsed(); });
        QTest::qWait(500);
        // Typed while it plays: the last, Enter on "Выход", closes the screen.
        for (Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_Return})
            QTest::keyClick(done->windowHandle(), key);
        QVERIFY(keys.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(visible<TForm23>().isEmpty(), 10000);
        ticker.stop();

        // (Enter goes to the screen's button before any control sees it.)
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys[0].first, int(Qt::Key_A));
        QCOMPARE(keys[1].first, int(Qt::Key_B));
        QVERIFY(closedAt >= keys[1].second);
        const qint64 took = keys[0].second;
        QVERIFY2(took >= 2950 && took < 6000, qPrintable(QString::number(took)));
        qint64 longestPause = 0;
        for (int i = 1; i < ticks.size(); ++i)
            longestPause = qMax(longestPause, ticks[i] - ticks[i - 1]);
        QVERIFY2(longestPause < 1000, qPrintable(QString::number(longestPause)));
    }

    // After the applause the completion screen tells a screen reader again
    // which control has the focus ("Выход"): while the applause played the
    // reader may have missed it.
    void theReaderIsToldTheFocusAfterTheApplause()
    {
        TForm21 *exercise = readyLastExercise();
        QVERIFY(exercise);

        static QElapsedTimer clock;
        struct Told {
            qint64 When;
            QObject *What;
            QString Name;
        };
        static QList<Told> told; // each focus told, when and on what
        told.clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            if (event->type() != QAccessible::Focus)
                return;
            auto *widget = qobject_cast<QWidget *>(event->object());
            told.append({clock.elapsed(), widget,
                         widget ? className(widget->window()) + '.' + widget->objectName() : QString()});
        });
        // As when a screen reader listens.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        clock.start();
        const QStringList said = feedbackOf([&] { QTest::mouseClick(exercise->BitBtn1, Qt::LeftButton); });
        QCOMPARE(said, QStringList{WellDone});
        QList<TForm23 *> done = visible<TForm23>();
        QCOMPARE(done.size(), 1);
        // The applause has ended within 3 s and a little more, whether or not the program waited for it.
        QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() > 6000, 7000);
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        const bool toldAfter = std::any_of(told.cbegin(), told.cend(), [&](const Told &t) {
            return t.When >= qint64(Applause * 1000) - 50 && t.What == done[0]->BitBtn1;
        });
        QStringList seen;
        for (const Told &t : told)
            seen << QStringLiteral("%1 ms %2").arg(t.When).arg(t.Name);
        QVERIFY2(toldAfter, qPrintable(seen.join(", ")));
    }

    // ALSA is loaded only where the sound server fails, never while the
    // server plays, and let go after the play, with nothing of it left open.
    void alsaIsLoadedOnlyWhereTheServerFails()
    {
        QVERIFY(write(root.filePath("alsa.conf"), {}));
        QVERIFY(write("tone.wav", toneWave(1.0)));
        const auto withoutServer = [&] {
            qputenv("PULSE_SERVER", "unix:" + root.filePath("no-server").toLocal8Bit());
            qputenv("ALSA_CONFIG_PATH", root.filePath("alsa.conf").toLocal8Bit());
            const Play p = play("tone.wav");
            qunsetenv("PULSE_SERVER");
            qunsetenv("ALSA_CONFIG_PATH");
            return p.Played;
        };
        // What libcanberra opens once and keeps (its sound cache, for ALSA).
        QVERIFY(play("tone.wav").Played);
        QVERIFY(!withoutServer());
        QTRY_VERIFY_WITH_TIMEOUT(!loaded("libasound.so"), 2000);
        const int before = openDescriptors();

        std::optional<bool> played;
        QObject context;
        PlaySound("tone.wav", &context, [&](bool ended) { played = ended; });
        QTRY_VERIFY_WITH_TIMEOUT(streamPlaying() || played, 5000);
        QVERIFY(!played);
        QVERIFY(!loaded("libasound.so"));
        QTRY_VERIFY_WITH_TIMEOUT(played, 5000);
        QVERIFY(*played);

        for (int pass = 0; pass < 2; ++pass)
            QVERIFY(!withoutServer());
        QTRY_VERIFY_WITH_TIMEOUT(!loaded("libasound.so"), 2000);
        QCOMPARE(openDescriptors(), before);
    }

    // No sound server and no sound card: silence, at once, without a word.
    void silentWithNothingToPlayOn()
    {
        QVERIFY(write(root.filePath("alsa.conf"), {}));
        qputenv("PULSE_SERVER", "unix:" + root.filePath("no-server").toLocal8Bit());
        qputenv("ALSA_CONFIG_PATH", root.filePath("alsa.conf").toLocal8Bit());
        QVERIFY(write("tone.wav", toneWave(1.2)));
        const Play p = play("tone.wav");
        qunsetenv("PULSE_SERVER");
        qunsetenv("ALSA_CONFIG_PATH");
        QVERIFY(!p.Played);
        QVERIFY2(p.Seconds < 0.5, qPrintable(QString::number(p.Seconds)));
        QCOMPARE(p.Printed, QByteArray());
        QVERIFY(!anyWindowShown());
    }

    // A sound server that takes the connection and never answers holds the
    // program no longer than the sound's length and the margin, counted from
    // the call, whatever the sound library would wait for; the next call is
    // not held by the first one either, and a server that answers is played
    // on again at once.
    void aServerThatNeverAnswersIsGivenUpOn()
    {
        const QByteArray path = root.filePath("silent-server").toLocal8Bit();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), path.size());
        const int server = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(server >= 0);
        // Connections are taken (the system does that for a listening socket) and never read.
        QVERIFY(bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
        QVERIFY(listen(server, 16) == 0);
        QVERIFY(write("tone.wav", toneWave(1.0)));
        qputenv("PULSE_SERVER", "unix:" + path);
        const Play first = play("tone.wav");
        const Play second = play("tone.wav");
        qunsetenv("PULSE_SERVER");
        const Play again = play("tone.wav");
        close(server);
        QFile::remove(QString::fromLocal8Bit(path));
        for (const Play &p : {first, second}) {
            QVERIFY(!p.Played);
            QVERIFY2(p.Seconds < 1.0 + 3 + 0.3, qPrintable(QString::number(p.Seconds)));
            QCOMPARE(p.Printed, QByteArray());
        }
        QVERIFY(again.Played);
        QVERIFY2(again.Seconds >= 0.95 && again.Seconds < 1.9, qPrintable(QString::number(again.Seconds)));
    }

    // A sound server that takes the applause and then stalls holds the
    // program only a few seconds past the applause's own length: the call
    // gives up on it and the program goes on.
    void aStalledServerIsGivenUpOn()
    {
        const pid_t server = qEnvironmentVariableIntValue("NULL_SINK_PIPEWIRE_PID");
        QVERIFY(server > 0);
        QFile::remove("applause.wav");
        QVERIFY(QFile::copy(SOUNDS_DIR "/applause.wav", "applause.wav"));
        // Stops the server once the stream plays (no earlier sound's is left);
        // lets it go on when the call has returned, or after 20 s at the latest.
        QTRY_VERIFY_WITH_TIMEOUT(!streamPlaying(), 10000);
        std::atomic<bool> returned = false, stalled = false;
        std::thread staller([&] {
            QElapsedTimer clock;
            clock.start();
            while (!returned && !streamPlaying() && clock.elapsed() < 10000)
                ;
            if (!returned && kill(server, SIGSTOP) == 0)
                stalled = true;
            while (!returned && clock.elapsed() < 20000)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            kill(server, SIGCONT);
        });
        const Play p = play("applause.wav");
        returned = true;
        staller.join();
        QVERIFY(stalled);
        QVERIFY2(!p.Played, qPrintable(QString::number(p.Seconds)));
        QVERIFY2(p.Seconds >= Applause && p.Seconds < Applause + 5, qPrintable(QString::number(p.Seconds)));
        QCOMPARE(p.Printed, QByteArray());
        // The server plays again once it is let go.
        QVERIFY(play("applause.wav").Played);
    }
};

WORD_GROUPS_TEST_MAIN(PlaySoundTest)
#include "play_sound_test.moc"
