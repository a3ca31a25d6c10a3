// PlaySound on a real output: the null sink of the sound server that
// null-sink.sh starts for this test. How long a play takes shows what played:
// the sounds here are tones of known lengths.
#include "Feedback.h"
#include "Harness.h"
#include "Sound.h"
#include "Unit21.h"
#include "Unit23.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A mono 16-bit wave file whose header promises `seconds` of a tone and that
// holds `held` seconds of it (less for a truncated file).
QByteArray toneWave(double seconds, double held = -1)
{
    const int rate = 22050;
    const quint32 promised = quint32(seconds * rate) * 2;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + promised);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << promised;
    const int samples = int((held < 0 ? seconds : held) * rate);
    for (int i = 0; i < samples; ++i)
        out << qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
    return data;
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
    result.Played = PlaySound(fileName);
    result.Seconds = clock.elapsed() / 1000.0;
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    terminal.seek(0);
    result.Printed = terminal.readAll();
    return result;
}

bool anyWindowShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

// The lengths of the tones that stand in the test's sound theme.
constexpr double DialogInformation = 0.6;
constexpr double Bell = 0.3;

} // namespace

class PlaySoundTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString theme;

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        // A desktop sound theme of our own, and nothing of the machine's.
        theme = root.filePath("share/sounds/freedesktop/stereo");
        QVERIFY(QDir().mkpath(theme) && QDir().mkpath(root.filePath("work")));
        QVERIFY(write(root.filePath("share/sounds/freedesktop/index.theme"),
                      "[Sound Theme]\nName=Test\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n"));
        QVERIFY(write(theme + "/dialog-information.wav", toneWave(DialogInformation)));
        QVERIFY(write(theme + "/bell.wav", toneWave(Bell)));
        qputenv("XDG_DATA_DIRS", root.filePath("share").toLocal8Bit());
        qputenv("XDG_DATA_HOME", root.filePath("home").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", root.filePath("cache").toLocal8Bit());
    }

    // The sounds of a test are named in a scratch folder, never in the source tree.
    void init() { QVERIFY(QDir::setCurrent(root.filePath("work"))); }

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

    // A file that cannot be played: the default sound in its place, and
    // nothing shown, printed or hanging.
    void badFilesFallBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        const double a = DialogInformation - 0.05, b = DialogInformation + 0.9;
        QTest::newRow("missing") << "missing" << a << b;
        QTest::newRow("not a wave file") << "text" << a << b;
        QTest::newRow("empty") << "empty" << a << b;
        QTest::newRow("a directory of that name") << "directory" << a << b;
        QTest::newRow("a pipe of that name") << "pipe" << a << b;
        QTest::newRow("unreadable") << "unreadable" << a << b;
        // What it holds plays, or the default sound: either way not the length its header promises.
        QTest::newRow("truncated") << "truncated" << 0.15 << 1.1;
    }

    void badFilesFallBack()
    {
        QFETCH(QString, kind);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const QString name = kind + ".wav";
        if (kind == "text")
            QVERIFY(write(name, "This is not a sound.\n"));
        else if (kind == "empty")
            QVERIFY(write(name, {}));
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

    // The last exercise: the applause plays to its end after the completion
    // screen has opened, and no event at all is handled meanwhile.
    void applauseHoldsTheProgramUntilItsEnd()
    {
        QVERIFY(QDir::setCurrent(SOUNDS_DIR));
        CreateStartupForms();
        Application->MainForm->Show();
        auto *exercise = static_cast<TForm21 *>(OpenScreenNumber(21));
        QVERIFY(QTest::qWaitForWindowActive(exercise));
        for (TLabel *word : exercise->KeyWords())
            QTest::mouseClick(word, Qt::LeftButton);

        // A timer that ticks whenever the program handles events.
        QList<qint64> ticks{0};
        QElapsedTimer clock;
        QTimer ticker;
        ticker.setInterval(20);
        connect(&ticker, &QTimer::timeout, [&] { ticks.append(clock.elapsed()); });
        clock.start();
        ticker.start();
        const QStringList said = feedbackOf([&] { QTest::mouseClick(exercise->BitBtn1, Qt::LeftButton); });
        const qint64 took = clock.elapsed();
        QTest::qWait(100);
        ticker.stop();

        QCOMPARE(said, QStringList{WellDone});
        QCOMPARE(visible<TForm23>().size(), 1);
        QVERIFY2(took >= 2950 && took < 6000, qPrintable(QString::number(took)));
        qint64 longestPause = 0;
        for (int i = 1; i < ticks.size(); ++i)
            longestPause = qMax(longestPause, ticks[i] - ticks[i - 1]);
        QVERIFY2(longestPause >= 2900, qPrintable(QString::number(longestPause)));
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
};

WORD_GROUPS_TEST_MAIN(PlaySoundTest)
#include "play_sound_test.moc"
