// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The record of an attempt and the teacher's report, without the screens:
// the file's fields, the reader's refusals, the file names whatever the
// pupil is called, the queue while the folder is away, the settings, thirty
// machines writing one folder, the CSV, the pupil dialog and the report window.
#include "app/record/PupilDialog.h"
#include "app/record/Record.h"
#include "app/record/RecordFolder.h"
#include "app/record/RecordOptions.h"
#include "app/record/Recorder.h"
#include "app/record/Report.h"
#include "app/record/ReportWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The sixteen exercises in the chain's order, as a teacher's folder holds them.
const QStringList Exercises = {"TForm7",  "TForm8",  "TForm9",  "TForm10", "TForm11", "TForm12",
                               "TForm13", "TForm14", "TForm15", "TForm16", "TForm17", "TForm18",
                               "TForm19", "TForm20", "TForm22", "TForm21"};

// Hidden files are listed too, so a temporary file with a leading dot would add to the counts the
// tests check. A folder that does not exist gives an empty list, the same as an empty one; a test
// that cares about the difference asks QFileInfo::exists.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A file that cannot be opened, broken JSON and a top-level list each come back as an empty
// object. The failure then shows in the caller's comparison of a field, not here.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A pupil through the first `screens` exercises, `wrong` wrong answers
// before the right one on each, as the chain tells it: each screen opened,
// its answers judged; the completion screen opened when all are done.
void walk(Recorder &recorder, int screens, int wrong)
{
    // `screens` must not be larger than Exercises, which is indexed without a check. Each screen
    // receives wrong + 1 answers, the right one last: with wrong = 1 the record holds two answers
    // per exercise.
    for (int i = 0; i < screens; ++i) {
        recorder.ScreenOpened(Exercises[i]);
        for (int w = 0; w < wrong; ++w)
            recorder.Answered(Exercises[i], QJsonObject{{"chosen", QJsonArray{"CheckBox9"}}}, false);
        recorder.Answered(Exercises[i], QJsonObject{{"chosen", QJsonArray{"CheckBox1"}}}, true);
    }
    // TForm23 is not in Exercises: it is opened like the others but must not become a seventeenth
    // exercise in the record. A shorter walk ends here with the attempt neither completed nor
    // left.
    if (screens == Exercises.size()) {
        recorder.ScreenOpened("TForm23");
        recorder.ChainCompleted();
    }
}

// Builds an attempt by hand, without a Recorder, with one exercise for each entry of `wrongs` in
// the chain's order. The answers lists stay empty; only the counts of wrong answers matter to the
// report tests.
Attempt attemptOf(const QString &pupil, const QString &schoolClass, const QList<int> &wrongs, bool completed,
                  const QString &started)
{
    Attempt a;
    a.pupil = pupil;
    a.schoolClass = schoolClass;
    a.machine = "pc-01";
    a.started = QDateTime::fromString(started, Qt::ISODate);
    a.finished = a.started.addSecs(600);
    a.completed = completed;
    // Exercise i takes 30 + i seconds, and only the last one of an unfinished attempt is unsolved.
    // So {2, 1, 0} with completed false gives 30, 31 and 32 seconds, the first two exercises
    // solved and the third not.
    for (int i = 0; i < wrongs.size(); ++i)
        a.exercises.append({Exercises[i], wrongs[i], 30.0 + i, i + 1 < wrongs.size() || completed, {}});
    return a;
}

// Typed as a keyboard of any layout types it.
void type(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        // The letter travels as the text of the event and the key code stays unknown, so Cyrillic
        // needs no key of its own.
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces whatever the file held. A failed QVERIFY returns from this helper only: the test is
// marked as failed, but the caller does not stop at that point by the return alone. The bytes are
// flushed when the QFile is closed at the end of the scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// QTest runs the slots in the order declared, and a slot ending in _data supplies the rows for the
// slot it is named after. Tests that touch files make temporary folders of their own, so they do
// not depend on each other's records. The settings paths set in commandLineWinsOverSettings are
// static and stay in force for the tests after it.
class RecordTest : public QObject {
    Q_OBJECT
private slots:
    void recordHoldsTheAttempt();
    void readerRefuses_data();
    void readerRefuses();
    void namesStayInTheFolder_data();
    void namesStayInTheFolder();
    void writtenAfterEachScreen();
    void queuedWhileTheFolderIsAway();
    void commandLineWinsOverSettings();
    void thirtyMachinesAtOnce();
    void csvForAFolder();
    void pupilDialogByKeys();
    void reportWindowByKeys();
};

void RecordTest::recordHoldsTheAttempt()
{
    QTemporaryDir results, queue;
    {
        // The recorder lives in a block of its own, so the file is read only after the recorder is
        // gone and must be complete without any further call.
        Recorder recorder({results.path(), queue.path()}, "Иванова Мария", "5 «Б»", "класс-3");
        walk(recorder, int(Exercises.size()), 1);
    }
    const QStringList files = filesIn(results.path());
    QCOMPARE(files.size(), 1);
    const QJsonObject o = readJson(results.filePath(files[0]));
    QCOMPARE(o["pupil"].toString(), "Иванова Мария");
    QCOMPARE(o["class"].toString(), "5 «Б»");
    QCOMPARE(o["machine"].toString(), "класс-3");
    QCOMPARE(o["completed"].toBool(), true);
    // Whole seconds with either Z or an offset such as +03:00. A local time without a zone would
    // fail, since it could not be compared with the time of another machine.
    const QRegularExpression iso("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(Z|[+-]\\d\\d:\\d\\d)$");
    QVERIFY2(iso.match(o["started"].toString()).hasMatch(), qPrintable(o["started"].toString()));
    QVERIFY2(iso.match(o["finished"].toString()).hasMatch(), qPrintable(o["finished"].toString()));
    const QJsonArray exercises = o["exercises"].toArray();
    QCOMPARE(exercises.size(), 16);
    for (int i = 0; i < 16; ++i) {
        const QJsonObject e = exercises[i].toObject();
        QCOMPARE(e["screen"].toString(), Exercises[i]);
        QCOMPARE(e["wrong"].toInt(), 1);
        // Zero is allowed because walk answers at once, without any pause.
        QVERIFY(e["seconds"].toDouble() >= 0);
        const QJsonArray answers = e["answers"].toArray();
        QCOMPARE(answers.size(), 2);
        QCOMPARE(answers[0].toObject()["right"].toBool(), false);
        QCOMPARE(answers[1].toObject()["right"].toBool(), true);
        // The object handed to Answered is stored unchanged under "given", next to the verdict in
        // "right".
        QCOMPARE(answers[1].toObject()["given"].toObject()["chosen"].toArray(), QJsonArray{"CheckBox1"});
        QCOMPARE(e["solved"].toBool(), true);
    }
    // And the reader takes back what was written.
    QFile file(results.filePath(files[0]));
    QVERIFY(file.open(QIODevice::ReadOnly));
    Attempt back;
    QString why;
    // The reader is fed the recorder's own output, so a change to the format on one side alone
    // breaks this line.
    QVERIFY2(ReadRecord(file.readAll(), &back, &why), qPrintable(why));
    QCOMPARE(back.pupil, "Иванова Мария");
    QCOMPARE(back.exercises.size(), 16);
    // Index 15 is the last exercise, and answers[1] is the right answer that follows the one wrong
    // answer.
    QCOMPARE(back.exercises[15].answers[1].given.toObject()["chosen"].toArray(), QJsonArray{"CheckBox1"});
}

void RecordTest::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The record that the changed rows start from: each of them alters one top-level field of it
    // and leaves the others as they were.
    const QByteArray whole = RecordJson(attemptOf("Петров Пётр", "5 А", {0, 1}, false, "2027-01-02T10:00:00+03:00"));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut in half") << whole.left(whole.size() / 2);
    QTest::newRow("not JSON") << QByteArray("pupil;class\n");
    QTest::newRow("a list") << QByteArray("[1,2]");
    QTest::newRow("another program's JSON") << QByteArray(R"({"name": "x", "score": 3})");
    // Gives back the record with one field replaced. An undefined value removes the field instead,
    // which is how the rows for a missing pupil and a missing completed mark are made.
    auto changed = [&](const char *field, const QJsonValue &value) {
        QJsonObject o = QJsonDocument::fromJson(whole).object();
        if (value.isUndefined())
            o.remove(field);
        else
            o[field] = value;
        return QJsonDocument(o).toJson();
    };
    // A record in a newer format has to be refused, not read as if its fields still meant the
    // same.
    QTest::newRow("a later version") << changed("version", 2);
    QTest::newRow("no pupil") << changed("pupil", QJsonValue::Undefined);
    QTest::newRow("pupil a number") << changed("pupil", 7);
    // The field is there and is text, but it is not a date.
    QTest::newRow("no start") << changed("started", "вчера");
    QTest::newRow("no completed") << changed("completed", QJsonValue::Undefined);
    QTest::newRow("exercises not a list") << changed("exercises", "TForm7");
    QTest::newRow("wrong negative") << changed("exercises", QJsonArray{QJsonObject{
                                           {"screen", "TForm7"}, {"wrong", -1}, {"seconds", 1}, {"answers", QJsonArray{}}}});
    QTest::newRow("wrong a fraction") << changed("exercises", QJsonArray{QJsonObject{
                                             {"screen", "TForm7"}, {"wrong", 1.5}, {"seconds", 1}, {"answers", QJsonArray{}}}});
    // 6.7e33 is a proper JSON number, yet far beyond what a 64-bit integer can hold, so it must be
    // refused before anything converts it to a whole number of seconds.
    QTest::newRow("seconds beyond reason") << changed("exercises", QJsonArray{QJsonObject{
        {"screen", "TForm7"}, {"wrong", 0}, {"seconds", 6.7e33}, {"answers", QJsonArray{}}}});
    QTest::newRow("an answer without right") << changed("exercises", QJsonArray{QJsonObject{
        {"screen", "TForm7"}, {"wrong", 0}, {"seconds", 1}, {"answers", QJsonArray{QJsonObject{{"given", 1}}}}}});
    // One byte past the limit on the size of a record.
    QTest::newRow("too large") << QByteArray(MaxRecordBytes + 1, ' ');
}

void RecordTest::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    Attempt a;
    QString why;
    // Refusal has two parts: a false result and a reason in words. The reason must not be empty,
    // because a rejected file is listed with its name and why it was not read.
    QVERIFY(!ReadRecord(bytes, &a, &why));
    QVERIFY(!why.isEmpty());
}

void RecordTest::namesStayInTheFolder_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::newRow("a path up") << "../../../etc/passwd";
    QTest::newRow("dots") << "..";
    QTest::newRow("slashes") << "a/b\\c:d*e?f\"g<h>i|j";
    // Windows keeps device names such as CON and NUL for itself, and adding an extension, as in
    // nul.txt, does not free them.
    QTest::newRow("reserved on Windows") << "CON";
    QTest::newRow("reserved with a suffix") << "nul.txt";
    QTest::newRow("control characters") << QString("Иван\x01\x1b[31m\n\tов");
    // Each of these letters takes two bytes in UTF-8, so the name alone would be 1000 bytes, while
    // common file systems allow about 255 for a file name.
    QTest::newRow("500 characters") << QString(500, QChar(u'я'));
    QTest::newRow("nothing") << QString();
    QTest::newRow("an absolute path") << "/tmp/x";
    QTest::newRow("a drive") << "C:\\Windows\\x";
}

void RecordTest::namesStayInTheFolder()
{
    QFETCH(QString, pupil);
    QTemporaryDir root;
    // The two folders are siblings under one root, so a file that climbed one level out of either
    // would show up in the listing of the root below.
    const QString results = root.filePath("results"), queue = root.filePath("queue");
    QVERIFY(QDir().mkpath(results));
    {
        // The class and the machine carry path parts as well, since all three texts go into the
        // file name.
        Recorder recorder({results, queue}, pupil, "5/../А", "../pc");
        walk(recorder, 1, 0);
    }
    // One file, in the folder itself, a plain name; the queue never made.
    const QStringList files = filesIn(results);
    QCOMPARE(files.size(), 1);
    // The results folder can be written to, so nothing has a reason to touch the queue, not even
    // to create it.
    QVERIFY(!QFileInfo::exists(queue));
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"results"});
    const QString name = files[0];
    // The name is a date and time in digits, then three parts of letters, digits, underscores or
    // hyphens, then a short tail of digits and small letters. No dot is allowed before .json, so
    // ".." cannot survive, and each part needs at least one character even when the pupil is
    // empty. The Unicode option lets \w match Cyrillic; without it only Latin letters would pass.
    const QRegularExpression plainName("^\\d{8}-\\d{6}-\\d{3}_[\\w-]+_[\\w-]+_[\\w-]+_[0-9a-z]+\\.json$",
                                       QRegularExpression::UseUnicodePropertiesOption);
    QVERIFY2(plainName.match(name).hasMatch(), qPrintable(name));
    // The limit is in characters: 119 Cyrillic letters at two bytes each make 238 bytes, still
    // below the usual limit of 255.
    QVERIFY2(name.size() < 120, qPrintable(name));
    // The record keeps the name itself, as text.
    QCOMPARE(readJson(QDir(results).filePath(name))["pupil"].toString(), pupil);
}

void RecordTest::writtenAfterEachScreen()
{
    QTemporaryDir results, queue;
    Recorder recorder({results.path(), queue.path()}, "Сидоров Иван", "6 В", "pc");
    recorder.ScreenOpened("TForm7");
    // A wrong answer is only kept in memory; the first write comes with the right answer that
    // solves the screen.
    recorder.Answered("TForm7", QJsonObject{}, false);
    QVERIFY(filesIn(results.path()).isEmpty()); // nothing answered yet
    recorder.Answered("TForm7", QJsonObject{}, true);
    QCOMPARE(filesIn(results.path()).size(), 1);
    // The path is taken once and reused below, so the later checks also show that the attempt goes
    // on in the same file under the same name.
    const QString path = results.filePath(filesIn(results.path())[0]);
    QCOMPARE(readJson(path)["exercises"].toArray().size(), 1);
    QCOMPARE(readJson(path)["completed"].toBool(), false);
    recorder.ScreenOpened("TForm8");
    recorder.Answered("TForm8", QJsonObject{}, true);
    recorder.ScreenOpened("TForm9");
    recorder.Answered("TForm9", QJsonObject{}, false);
    // Leaving the chain writes the attempt once more. Without that write the wrong answer on
    // TForm9 would be lost, because that screen was never solved.
    recorder.ChainLeft();
    // Still one file, the attempt's, now with the screen left.
    QCOMPARE(filesIn(results.path()).size(), 1);
    const QJsonArray exercises = readJson(path)["exercises"].toArray();
    QCOMPARE(exercises.size(), 3);
    QCOMPARE(exercises[2].toObject()["screen"].toString(), "TForm9");
    QCOMPARE(exercises[2].toObject()["wrong"].toInt(), 1);
    QCOMPARE(exercises[2].toObject()["solved"].toBool(), false);
    // The chain begun again is a new attempt, in a file of its own.
    recorder.ScreenOpened("TForm7");
    // The same recorder goes on, and after ChainLeft the next screen opened starts a fresh
    // attempt. Both attempts may begin within the same second, with the same pupil, class and
    // machine, and their file names must still differ.
    recorder.Answered("TForm7", QJsonObject{}, true);
    QCOMPARE(filesIn(results.path()).size(), 2);
}

void RecordTest::queuedWhileTheFolderIsAway()
{
    QTemporaryDir root;
    // Only the paths are named here; neither folder is created.
    const RecordPlace place{root.filePath("share"), root.filePath("queue")};
    // The share is not there (not mounted): the records wait in the queue.
    {
        Recorder first(place, "Первый", "5 А", "pc");
        walk(first, 3, 1);
    }
    Recorder second(place, "Второй", "5 А", "pc");
    second.ScreenOpened("TForm7");
    second.Answered("TForm7", QJsonObject{}, true);
    QVERIFY(!second.Delivered());
    // One file per attempt, not per write: the first pupil solved three screens and still has a
    // single file in the queue.
    QCOMPARE(filesIn(place.queue).size(), 2);
    // The recorder must not create the missing folder itself. A folder made where a share is to be
    // mounted would take the records on the local disk, and the teacher would not see them.
    QVERIFY(!QFileInfo::exists(place.results));
    // The queued copy carries its own reason for waiting, which names the folder that could not be
    // reached.
    QVERIFY(readJson(QDir(place.queue).filePath(filesIn(place.queue)[0]))["queued"].toString().contains("share"));
    // A plain file where the folder should be is no folder either.
    writeFile(place.results, "x");
    // The result is the number of records still waiting, not the number delivered: 2 here, and 0
    // once everything has gone through.
    QCOMPARE(DeliverQueued(place), 2);
    // The plain file has to go first, because mkpath cannot make a folder where a file of that
    // name stands.
    QVERIFY(QFile::remove(place.results));
    // The share is back: the attempt going on reaches it, and its queued copy goes.
    QVERIFY(QDir().mkpath(place.results));
    second.ScreenOpened("TForm8");
    second.Answered("TForm8", QJsonObject{}, true);
    QVERIFY(second.Delivered());
    // Only the attempt still going on has moved. The first pupil's record stays in the queue, as
    // its recorder is gone and only DeliverQueued can send it.
    QCOMPARE(filesIn(place.queue).size(), 1);
    QCOMPARE(filesIn(place.results).size(), 1);
    // The next start delivers the rest, once.
    QCOMPARE(DeliverQueued(place), 0);
    // A second call finds an empty queue and must not add another copy; the count of 2 below
    // confirms it.
    QCOMPARE(DeliverQueued(place), 0);
    QVERIFY(filesIn(place.queue).isEmpty());
    const QStringList delivered = filesIn(place.results);
    QCOMPARE(delivered.size(), 2);
    const Report report = ReadReport(place.results);
    QCOMPARE(report.files, 2);
    QCOMPARE(report.rows.size(), 2);
    // The one that waited says why; the one that reached the folder itself does not.
    QCOMPARE(report.rows[1].pupil, "Первый");
    // The reason stored in the queue travels with the record, so the report can still tell that it
    // came late and why.
    QVERIFY(report.answersText(1).contains("Доставлено позже: папка"));
    QVERIFY(!report.answersText(0).contains("Доставлено позже"));
    QVERIFY2(report.lateLine().startsWith("Доставлено позже, из очереди компьютера: 1 запись (папка «"),
             qPrintable(report.lateLine()));
}

void RecordTest::commandLineWinsOverSettings()
{
    QTemporaryDir system, user;
    // Both scopes are pointed at temporary folders before any settings are read, so the test does
    // not depend on the settings of the machine it runs on.
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, system.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, user.path());
    // The folder the program's settings are in, under each scope's folder.
#ifdef Q_OS_WIN
    const QString org = "Группы слов";
#else
    const QString org = "word-groups";
#endif
    QVERIFY(QDir().mkpath(system.filePath(org)));
    // The pupil's value has a comma and no quotes. QSettings reads such a line in an INI file as a
    // list of strings, so the options reader has to put the parts together again to get the whole
    // name.
    writeFile(system.filePath(org + "/word-groups.ini"),
              "[Results]\nFolder=/srv/results\nPupil=Иванов Иван, ученик\nClass=5 А\n");
    QCOMPARE(ReadRecordOptions({"word-groups"}).results, "/srv/results");
    QCOMPARE(ReadRecordOptions({"word-groups"}).pupil, "Иванов Иван, ученик");
    QVERIFY(QDir().mkpath(user.filePath(org)));
    // The user's file sets the folder only. The settings are merged key by key, so the class still
    // comes from the system file.
    writeFile(user.filePath(org + "/word-groups.ini"), "[Results]\nFolder=/home/teacher/results\n");
    RecordOptions o = ReadRecordOptions({"word-groups"});
    QCOMPARE(o.results, "/home/teacher/results");
    QCOMPARE(o.schoolClass, "5 А");
    // An option may be followed by its value or joined to it with "=". In the name the tab becomes
    // a space and the control character \x07 is dropped, which leaves "Петров Пётр".
    o = ReadRecordOptions({"word-groups", "--results", "/mnt/share", "--pupil=Петров\tПётр\x07", "--class", "6 Б"});
    QCOMPARE(o.results, "/mnt/share");
    QCOMPARE(o.pupil, "Петров Пётр");
    QCOMPARE(o.schoolClass, "6 Б");
    // A name of 500 characters is cut to 200.
    QCOMPARE(ParseRecordOptions({"word-groups", "--pupil", QString(500, 'x')}).pupil.size(), 200);
    // ParseRecordOptions looks at the command line alone: the folder stays empty although both
    // settings files name one.
    QVERIFY(ParseRecordOptions({"word-groups"}).results.isEmpty());
}

void RecordTest::thirtyMachinesAtOnce()
{
    // Thirty processes, each a machine of the class, write their attempts
    // (a write after each of the sixteen screens) into one folder at once.
    QTemporaryDir results, queue;
    QList<QProcess *> machines;
    for (int i = 0; i < 30; ++i) {
        auto *p = new QProcess(this);
        // The child is this same test program; main sees --write-chain and runs writeChain instead
        // of the tests.
        p->start(QCoreApplication::applicationFilePath(),
                 {"--write-chain", results.path(), queue.path(), QString("Ученик %1").arg(i)});
        machines.append(p);
    }
    // Meanwhile the teacher's report reads the folder again and again: it
    // never meets half a record.
    QStringList halfRead;
    int reads = 0;
    QElapsedTimer time;
    time.start();
    for (QProcess *p : machines)
        while (!p->waitForFinished(1) && time.elapsed() < 60000) {
            // Each wait lasts one millisecond, so reading the folder alternates with checking on
            // the machines. The limit of 60 seconds is shared by all thirty, because the timer is
            // started once. If it runs out, the loop ends and the check of the process state below
            // fails.
            const Report seen = ReadReport(results.path());
            ++reads;
            for (const RejectedFile &r : seen.rejected)
                halfRead << r.name + ": " + r.why;
        }
    QVERIFY2(halfRead.isEmpty(), qPrintable(halfRead.join("; ")));
    // Shows that the report was read at least once while a machine was still running; otherwise
    // the check for half records would have tested nothing.
    QVERIFY(reads > 0);
    for (QProcess *p : machines) {
        QCOMPARE(p->state(), QProcess::NotRunning);
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        // writeChain exits with 0 only when its recorder says the record was delivered.
        QCOMPARE(p->exitCode(), 0);
    }
    qDeleteAll(machines);
    const QStringList files = filesIn(results.path());
    // Thirty machines with sixteen solved screens make at least 480 writes, and they must end as
    // thirty files, each write replacing the one before.
    QCOMPARE(files.size(), 30); // no temporary file left either
    QVERIFY(filesIn(queue.path()).isEmpty());
    const Report report = ReadReport(results.path());
    QVERIFY(report.rejected.isEmpty());
    QCOMPARE(report.rows.size(), 30);
    for (int row = 0; row < 30; ++row) {
        QVERIFY(report.rows[row].latest().completed);
        QCOMPARE(report.rows[row].latest().exercises.size(), 16);
    }
}

void RecordTest::csvForAFolder()
{
    QTemporaryDir folder;
    auto put = [&](const QString &name, const Attempt &a) { writeFile(folder.filePath(name), RecordJson(a)); };
    put("a.json", attemptOf("Яковлев Яков", "5 А", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true,
                            "2027-01-02T09:00:00+03:00"));
    // This earlier attempt adds to the number of attempts, but its mistakes must not reach the row
    // or the line of the hardest exercises.
    put("b.json", attemptOf("Антонова Анна", "5 А", {2, 1, 0}, false, "2027-01-02T09:01:00+03:00"));
    // Her second attempt, later: the row shows it.
    put("c.json", attemptOf("Антонова Анна", "5 А", {1, 0, 0, 3, 0, 0}, false, "2027-01-02T09:30:00+03:00"));
    put("d.json", attemptOf("=HYPERLINK(\"http://x\";\"y\")", "5;Б", {1}, false, "2027-01-02T09:02:00+03:00"));
    writeFile(folder.filePath("e.json"), "{\"format\": \"word-groups-record\", \"vers");
    writeFile(folder.filePath("notes.txt"), "список класса");
    // This name is passed over: it counts neither as a record nor as a rejected file, unlike
    // notes.txt, which is reported as unread.
    writeFile(folder.filePath("f.json.Ab12Cd"), "{"); // a machine writing right now
    const Report report = ReadReport(folder.path());
    QCOMPARE(report.files, 4);
    QCOMPARE(report.rejected.size(), 2);
    QCOMPARE(report.rejected[0].name, "e.json");
    QCOMPARE(report.rejected[1].name, "notes.txt");
    QVERIFY(report.rejectedLine().startsWith("Не прочитано: 2 файла: e.json"));
    // Only the latest attempts count. Exercise 1 has one mistake from Антонова's second attempt
    // and one from the pupil in d.json, so 2 by 2 pupils; her first attempt would have added 2
    // more. Exercise 4 has more mistakes, 3, but from one pupil, and so comes second.
    QCOMPARE(report.hardestLine(), "Труднее всего: Упр. 1 (TForm7) — 2 ошибки у 2 учеников; "
                                   "Упр. 4 (TForm10) — 3 ошибки у 1 ученика.");
    QStringList header = {"Ученик", "Класс", "Попыток", "Итог", "Время"};
    for (int i = 0; i < 16; ++i)
        header << QString("Упр. %1 (%2)").arg(i + 1).arg(Exercises[i]);
    // The time is the sum of the exercises' seconds: 30 + 31 + 32 + 33 + 34 + 35 = 195, or 3:15.
    // Exercises not reached are empty cells, which differ from a 0 for no mistakes. A name
    // starting with "=" would be taken for a formula by a spreadsheet, so it gets an apostrophe in
    // front; a cell with a semicolon or a quote is put in quotes, with the quotes inside doubled.
    const QStringList expected = {
        header.join(';'),
        "Антонова Анна;5 А;2;остановка: Упр. 6 (TForm12);3:15;1;0;0;3;0;0;;;;;;;;;;",
        "Яковлев Яков;5 А;1;пройдено;10:00;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0",
        "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\";\"5;Б\";1;остановка: Упр. 1 (TForm7);0:30;1;;;;;;;;;;;;;;;",
    };
    // The byte order mark at the start lets spreadsheet programs recognise UTF-8, without which
    // Cyrillic may come out garbled. Lines end in CR LF, the last one too.
    QCOMPARE(ReportCsv(report), "\xEF\xBB\xBF" + (expected.join("\r\n") + "\r\n").toUtf8());

#ifdef WORD_GROUPS
    // The same through the program's command line, with no display, and the PDF beside it.
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With the display variables and the platform choice removed, the program has to manage the
    // report without a window system and without help from the test's environment.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(env);
    program.start(WORD_GROUPS, {"--report", folder.path(), "--csv", folder.filePath("out.csv.txt"), "--pdf",
                                folder.filePath("out.pdf.txt")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QFile csv(folder.filePath("out.csv.txt"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(), ReportCsv(report));
    QFile pdf(folder.filePath("out.pdf.txt"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes; the rest of its content is not compared.
    QVERIFY(pdf.read(5) == "%PDF-");
#endif
}

void RecordTest::pupilDialogByKeys()
{
    QString pupil, schoolClass;
    int started = 0;
    auto start = [&](const QString &p, const QString &c) {
        pupil = p;
        schoolClass = c;
        ++started;
    };
    // Esc: back, nothing started.
    QPointer<PupilDialog> dialog = PupilDialog::Ask({}, {}, {}, start);
    QVERIFY(dialog->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), dialog->Pupil);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The QPointer becomes null when the dialog is deleted, which may happen only after control
    // returns to the event loop, hence the waiting check.
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(started, 0);
    // Enter does nothing until both are written; then it starts.
    dialog = PupilDialog::Ask({}, {}, QStringLiteral("Папка недоступна."), start);
    // A screen reader hears the dialog, its fields and its buttons by name.
    auto name = [](QObject *o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    QCOMPARE(name(dialog), "Кто выполняет задания?");
    QCOMPARE(name(dialog->Pupil), "Фамилия и имя");
    QCOMPARE(name(dialog->SchoolClass), "Класс");
    QCOMPARE(name(dialog->Start), "Начать");
    // The third argument of Ask, when it has text, is shown in a label of this name.
    QVERIFY(dialog->findChild<QLabel *>("Notice"));
    // Extra spaces are typed on purpose: those at the ends are dropped and those inside become
    // one, as the check of the name at the end shows.
    type(dialog->Pupil, "  Кузнецова   Ольга ");
    QVERIFY(!dialog->Start->isEnabled());
    // Enter goes to the field, not to the disabled button, so the dialog itself must hold back
    // while the class is empty.
    QTest::keyClick(dialog->Pupil, Qt::Key_Return);
    QVERIFY(!dialog.isNull());
    QTest::keyClick(dialog->Pupil, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->SchoolClass);
    type(dialog->SchoolClass, "7 Г");
    QTest::keyClick(dialog->SchoolClass, Qt::Key_Return);
    QTRY_VERIFY(dialog.isNull());
    // The counter was still 0 after Esc, so this also shows that Enter started the exercises
    // exactly once.
    QCOMPARE(started, 1);
    QCOMPARE(pupil, "Кузнецова Ольга");
    QCOMPARE(schoolClass, "7 Г");
}

void RecordTest::reportWindowByKeys()
{
    QTemporaryDir folder;
    auto put = [&](const QString &name, const Attempt &a) {
        QFile f(folder.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(RecordJson(a));
    };
    // The tags in the name must be shown as they are typed, both in the table and in the window of
    // answers, and not turn into bold text.
    put("a.json", attemptOf("<b>Борисов</b> Борис", "5 А", {0, 4}, false, "2027-01-02T09:00:00+03:00"));
    put("b.json", attemptOf("Алексеев Алексей", "5 А", {1, 0, 2}, true, "2027-01-02T09:00:00+03:00"));
    ReportWindow window(ReadReport(folder.path()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(QApplication::focusWidget(), window.Table);
    QCOMPARE(window.Table->model()->rowCount(), 2);
    QCOMPARE(window.Table->model()->index(0, 0).data().toString(), "<b>Борисов</b> Борис");
    // Each exercise has mistakes from one pupil here, so the number of mistakes decides the order:
    // 4, 2, 1.
    QCOMPARE(window.findChild<QLabel *>("Hardest")->text(),
             "Труднее всего: Упр. 2 (TForm8) — 4 ошибки у 1 ученика; Упр. 3 (TForm9) — 2 ошибки у 1 ученика; "
             "Упр. 1 (TForm7) — 1 ошибка у 1 ученика.");
    // Sorted from the keyboard by the second exercise, most wrong first.
    window.SortColumn->setCurrentIndex(Report::FixedColumns + 1);
    // The exercises follow the fixed columns and are counted from 0, so + 1 is the second
    // exercise. Борисов has 4 mistakes there and Алексеев none, which puts Борисов first in
    // descending order.
    window.Descending->setChecked(true);
    QCOMPARE(window.Table->model()->index(0, 0).data().toString(), "<b>Борисов</b> Борис");
    window.Descending->setChecked(false);
    QCOMPARE(window.Table->model()->index(0, 0).data().toString(), "Алексеев Алексей");
    // Enter on the row opens that pupil's answers, as plain text; Esc closes them.
    window.Table->setFocus();
    // The ascending order is still in force, so row 1 is Борисов. Enter must open the pupil seen
    // on that row, whatever the place of the row in the report.
    window.Table->setCurrentIndex(window.Table->model()->index(1, 0));
    QTest::keyClick(window.Table, Qt::Key_Return);
    auto *answers = window.findChild<QPlainTextEdit *>("Answers");
    QVERIFY(answers);
    QVERIFY(answers->toPlainText().startsWith("<b>Борисов</b> Борис, класс 5 А"));
    QVERIFY(answers->toPlainText().contains("Упр. 2 (TForm8): 4 ошибки"));
    // The window of answers has to be on screen before Esc is sent to it.
    QVERIFY(QTest::qWaitForWindowExposed(answers));
    QTest::keyClick(answers, Qt::Key_Escape);
    QTRY_VERIFY(!window.findChild<QPlainTextEdit *>("Answers"));
}

// One machine of the class: a pupil through the whole chain.
static int writeChain(const QString &results, const QString &queue, const QString &pupil)
{
    // The pupil's name serves as the machine's name too, so each process writes as a different
    // machine.
    Recorder recorder({results, queue}, pupil, "5 А", pupil);
    walk(recorder, int(Exercises.size()), 1);
    // The result becomes the exit code of the process: a record that ended in the queue counts as
    // a failure.
    return recorder.Delivered() ? 0 : 1;
}

int main(int argc, char *argv[])
{
    // This comes before QTest::qExec, which would refuse the unknown option. The five arguments
    // are the program, the flag, the two folders and the pupil. A core application is enough, as
    // writing records needs no window.
    if (argc == 5 && QByteArray(argv[1]) == "--write-chain") {
        QCoreApplication app(argc, argv);
        // The arguments are taken from Qt, not from argv, because Qt decodes them to Unicode; on
        // Windows argv could lose the Cyrillic letters of the pupil's name.
        const QStringList a = app.arguments();
        return writeChain(a[2], a[3], a[4]);
    }
    QApplication app(argc, argv);
    RecordTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "record_test.moc"
