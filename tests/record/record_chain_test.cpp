// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the whole program: the real program (its own entry and event
// loop, in a process of its own) goes through the chain with the record on,
// one wrong answer and then the right one on every screen, and is left at
// TForm12 by the menu's "Выход", and killed after TForm9; the folder then
// holds what the pupil did. And "Практика" asks who the pupil is first.
#include "tests/support/Chain.h"

#include "app/record/RecordSession.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QJsonObject onlyRecord(const QString &folder)
{
    const QStringList files = filesIn(folder);
    if (files.size() != 1)
        return {};
    QFile file(QDir(folder).filePath(files[0]));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The exercises of the chain in order, the completion screen left out.
QStringList exercises()
{
    QStringList order = chain::Order;
    order.removeLast();
    return order;
}

// One wrong answer on the screen, its feedback dismissed: a wrong word in the
// first crossword row, a word that is not a right one, or nothing chosen.
void answerWrongly(TForm *screen)
{
    const chain::Key &key = chain::keys().at(className(screen));
    if (!key.typed.isEmpty()) {
        auto *edit = qobject_cast<QLineEdit *>(chain::named(screen, key.edits[0]));
        edit->clear();
        typeText(edit, QStringLiteral("ошибка"));
        feedbackOf([&] { QTest::mouseClick(chain::named(screen, key.enters[0]), Qt::LeftButton); });
    } else if (qobject_cast<TLabel *>(chain::named(screen, key.judge))) {
        for (TLabel *word : screen->findChildren<TLabel *>())
            if (word->OnClick && !key.chosen.contains(word->objectName())) {
                feedbackOf([&] { QTest::mouseClick(word, Qt::LeftButton); });
                return;
            }
    } else {
        feedbackOf([&] { chain::judge(screen); });
    }
}

// The program's part, in the child process: driven from its own event loop
// until the scenario's end.
QString Scenario;
QString Results;

void drive()
{
    TForm *menu = Application->MainForm;
    QTest::mouseClick(chain::named(menu, chain::table()["menu"]["practice"].toString()), Qt::LeftButton);
    for (const QString &expected : exercises()) {
        TForm *screen = chain::current();
        if (!screen || className(screen) != expected) {
            std::fprintf(stderr, "%s did not open\n", qPrintable(expected));
            std::_Exit(3);
        }
        answerWrongly(screen);
        if (Scenario == "leave" && expected == "TForm12") {
            // The menu's "Выход" with the exercise open.
            QTest::mouseClick(chain::named(menu, chain::table()["menu"]["exit"].toString()), Qt::LeftButton);
            return;
        }
        if (!chain::prepare(screen)) {
            std::fprintf(stderr, "%s could not be answered\n", qPrintable(expected));
            std::_Exit(3);
        }
        feedbackOf([&] { chain::judge(screen); });
        if ((Scenario == "crash" || Scenario == "term") && expected == "TForm9") {
            // One wrong answer on the next screen, which only a normal end writes.
            answerWrongly(chain::current());
            // The record is written beside the pupil's moves: the end comes once
            // TForm9's is on the disk.
            if (!QTest::qWaitFor([] { return onlyRecord(Results)["exercises"].toArray().size() > 3; }, 10000)) {
                std::fprintf(stderr, "TForm9's record was not written\n");
                std::_Exit(3);
            }
            std::printf("solved TForm9\n");
            std::fflush(stdout);
            return; // to be killed or asked to end
        }
    }
    TForm *completion = chain::current();
    std::printf("completed the chain\n");
    std::fflush(stdout);
    QTest::mouseClick(chain::named(completion, chain::keys().at(chain::Completion()).judge), Qt::LeftButton);
    QTest::mouseClick(chain::named(menu, chain::table()["menu"]["exit"].toString()), Qt::LeftButton);
}

void driveOnceRunning()
{
    if (!Scenario.isEmpty())
        QTimer::singleShot(0, qApp, drive);
}
Q_COREAPP_STARTUP_FUNCTION(driveOnceRunning)

} // namespace

class RecordChainTest : public QObject {
    Q_OBJECT
    QTemporaryDir home; // the queue and the user's settings of the program runs

    // Runs the program in a process of its own with the record on.
    void start(QProcess &program, const QString &scenario, const QString &results)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(),
                      {"--child", scenario, "--results", results, "--pupil", "Иванова Мария", "--class", "5 А"});
    }

private slots:
    void initTestCase() { dropOffscreenPlatformWarnings(); }

    void wholeChainOneWrongAnswerEach()
    {
        QTemporaryDir results;
        QProcess program;
        start(program, "complete", results.path());
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(filesIn(results.path()).size(), 1);
        const QJsonObject record = onlyRecord(results.path());
        QCOMPARE(record["pupil"].toString(), "Иванова Мария");
        QCOMPARE(record["class"].toString(), "5 А");
        QCOMPARE(record["completed"].toBool(), true);
        const QJsonArray done = record["exercises"].toArray();
        QCOMPARE(done.size(), exercises().size());
        for (int i = 0; i < done.size(); ++i) {
            const QJsonObject e = done[i].toObject();
            const QString screen = exercises()[i];
            QCOMPARE(e["screen"].toString(), screen);
            QCOMPARE(e["wrong"].toInt(), 1);
            QCOMPARE(e["solved"].toBool(), true);
            // The right answers, whole or in parts, make up the screen's key.
            const chain::Key &key = chain::keys().at(screen);
            QStringList chosen;
            QJsonObject typed;
            const QJsonArray answers = e["answers"].toArray();
            QCOMPARE(answers.first()["right"].toBool(), false);
            for (const QJsonValue &a : answers) {
                if (!a["right"].toBool())
                    continue;
                for (const QJsonValue &name : a["given"]["chosen"].toArray())
                    chosen << name.toString();
                const QJsonObject words = a["given"]["typed"].toObject();
                for (auto it = words.begin(); it != words.end(); ++it)
                    typed[it.key()] = it.value();
            }
            QStringList wanted = key.chosen;
            chosen.sort();
            wanted.sort();
            QCOMPARE(chosen, wanted);
            QJsonObject wantedWords;
            for (int row = 0; row < key.typed.size(); ++row)
                wantedWords[key.edits[row]] = key.typed[row];
            QCOMPARE(typed, wantedWords);
        }
    }

    void leftAtTForm12ByExit()
    {
        QTemporaryDir results;
        QProcess program;
        start(program, "leave", results.path());
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QJsonObject record = onlyRecord(results.path());
        QCOMPARE(record["completed"].toBool(), false);
        const QJsonArray done = record["exercises"].toArray();
        const QStringList order = exercises();
        QCOMPARE(done.size(), order.indexOf("TForm12") + 1);
        for (int i = 0; i < done.size(); ++i)
            QCOMPARE(done[i]["screen"].toString(), order[i]);
        QCOMPARE(done.last()["wrong"].toInt(), 1);
        QCOMPARE(done.last()["solved"].toBool(), false);
        QCOMPARE(done[done.size() - 2]["solved"].toBool(), true);
    }

    void endedAfterTForm9_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("killed") << "crash";
        QTest::newRow("asked to end (SIGTERM)") << "term";
    }

    void endedAfterTForm9()
    {
        QFETCH(QString, how);
        QTemporaryDir results;
        QProcess program;
        start(program, how, results.path());
        QVERIFY(program.waitForStarted());
        QByteArray said;
        QElapsedTimer time;
        time.start();
        while (!said.contains("solved TForm9") && program.state() == QProcess::Running && time.elapsed() < 60000) {
            program.waitForReadyRead(1000);
            said += program.readAllStandardOutput();
        }
        QVERIFY2(said.contains("solved TForm9"), said.constData());
        if (how == "crash") {
            program.kill();
        } else {
            program.terminate();
            QVERIFY(program.waitForFinished(30000));
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
        }
        program.waitForFinished();
        const QJsonObject record = onlyRecord(results.path());
        QCOMPARE(record["completed"].toBool(), false);
        const QJsonArray done = record["exercises"].toArray();
        const QStringList order = exercises();
        const int upToTForm9 = int(order.indexOf("TForm9")) + 1;
        QVERIFY(done.size() >= upToTForm9);
        for (int i = 0; i < upToTForm9; ++i) {
            QCOMPARE(done[i]["screen"].toString(), order[i]);
            QCOMPARE(done[i]["wrong"].toInt(), 1);
            QCOMPARE(done[i]["solved"].toBool(), true);
        }
        // The wrong answer after the last right one: lost to a crash, kept by a normal end.
        QCOMPARE(done.size(), upToTForm9 + 1);
        QCOMPARE(done.last()["wrong"].toInt(), how == "crash" ? 0 : 1);
    }

    // In this process: "Практика" asks first; Esc is back to the menu; the
    // names, once given, hold until the program ends.
    void practiceAsksWhoThePupilIs()
    {
        QTemporaryDir results, queue;
        RecordOptions options;
        options.results = results.path();
        RecordSession session(options, queue.path());
        TForm *menu = startProgram<TForm>();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QWidget *practice = chain::named(menu, chain::table()["menu"]["practice"].toString());
        auto asked = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == "PupilDialog" && w->isVisible())
                    return static_cast<QDialog *>(w);
            return static_cast<QDialog *>(nullptr);
        };
        QTest::mouseClick(practice, Qt::LeftButton);
        QTRY_VERIFY(asked());
        QVERIFY(!chain::current());
        QTest::keyClick(asked(), Qt::Key_Escape);
        QTRY_VERIFY(!asked());
        QVERIFY(!chain::current());
        QTRY_COMPARE(QApplication::activeWindow(), menu);

        QTest::mouseClick(practice, Qt::LeftButton);
        QTRY_VERIFY(asked());
        auto *name = asked()->findChild<QLineEdit *>("Pupil");
        auto *schoolClass = asked()->findChild<QLineEdit *>("Class");
        typeText(name, "Петров Пётр");
        QTest::keyClick(name, Qt::Key_Tab);
        typeText(schoolClass, "6 Б");
        QTest::keyClick(schoolClass, Qt::Key_Return);
        QTRY_VERIFY(chain::current());
        QCOMPARE(className(chain::current()), exercises().first());
        chain::current()->Close(); // left at once
        QTRY_COMPARE(onlyRecord(results.path())["pupil"].toString(), "Петров Пётр");
        QCOMPARE(onlyRecord(results.path())["class"].toString(), "6 Б");
        // Again: not asked again.
        QTest::mouseClick(practice, Qt::LeftButton);
        QVERIFY(!asked());
        QVERIFY(chain::current());
        closeAllScreens();
    }
};

int main(int argc, char *argv[])
{
    if (argc > 2 && QByteArray(argv[1]) == "--child") {
        Scenario = QString::fromLatin1(argv[2]);
        Results = QString::fromLocal8Bit(argv[4]);
        return RunProgram(argc, argv);
    }
    TApplication app(argc, argv, ProgramTitle);
    Application->Initialize();
    RecordChainTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "record_chain_test.moc"
