// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/record/Record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Marks a file as a record of this program, so that other JSON in the folder
// is told apart from a broken record.
const QString Format = QStringLiteral("word-groups-record");
// Written into each record. ReadRecord refuses a higher number and accepts a lower one.
constexpr int Version = 1;

// An invalid time becomes an empty string, which ReadRecord accepts for "finished" but not for
// "started". Fractions of a second are dropped.
QString isoTime(const QDateTime &time)
{
    if (!time.isValid())
        return {};
    // With the offset from UTC written out, whatever the zone was.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

// JSON numbers are doubles, so wholeness is tested by a round trip: 3.0 passes, 2.5 becomes 2 and
// fails. The range is checked first, as casting a double too large for qint64 is undefined; a
// limit must therefore fit qint64, and int where the caller goes on to use toInt().
bool isWholeNumber(const QJsonValue &v, double limit)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    return d >= 0 && d <= limit && double(qint64(d)) == d;
}

} // namespace

// The counterpart of ReadRecord: a field renamed or given another type here must change there too.
QByteArray RecordJson(const Attempt &a)
{
    QJsonArray exercises;
    for (const ExerciseRecord &e : a.exercises) {
        QJsonArray answers;
        for (const RecordedAnswer &given : e.answers)
            answers.append(QJsonObject{{"given", given.given}, {"right", given.right}});
        // Seconds are kept to a tenth: 12.34 gives 123.4, rounds to 123 and is written as 12.3.
        exercises.append(QJsonObject{{"screen", e.screen},
                                     {"wrong", e.wrong},
                                     {"seconds", qRound64(e.seconds * 10) / 10.0},
                                     {"solved", e.solved},
                                     {"answers", answers}});
    }
    QJsonObject o{{"format", Format},
                  {"version", Version},
                  {"pupil", a.pupil},
                  {"class", a.schoolClass},
                  {"machine", a.machine},
                  {"started", isoTime(a.started)},
                  {"finished", isoTime(a.finished)},
                  {"completed", a.completed},
                  {"exercises", exercises}};
    // Left out when empty; ReadRecord takes a missing field as empty.
    if (!a.queued.isEmpty())
        o.insert("queued", a.queued);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Stops at the first failed check and puts its reason in why, which may be null. The result is
// gathered in a local Attempt and copied out at the end, so a failure leaves the caller's object
// as it was.
bool ReadRecord(const QByteArray &bytes, Attempt *attempt, QString *why)
{
    auto fail = [why](const QString &what) {
        if (why)
            *why = what;
        return false;
    };
    // Checked before parsing, so that an oversized file costs no parse.
    if (bytes.size() > MaxRecordBytes)
        return fail(QStringLiteral("слишком большой файл"));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return fail(QStringLiteral("не JSON или файл оборван (байт %1)").arg(error.offset));
    if (!doc.isObject())
        return fail(QStringLiteral("не запись программы"));
    const QJsonObject o = doc.object();
    if (o.value("format").toString() != Format)
        return fail(QStringLiteral("не запись программы"));
    // Comes before the other fields, so that a record with a newer layout is reported as another
    // version, not as lacking a field. With Version 1, 2 and 1.5 are both refused.
    if (!isWholeNumber(o.value("version"), 1e9) || o.value("version").toInt() > Version)
        return fail(QStringLiteral("запись другой версии программы"));
    Attempt a;
    // toString() would silently turn a missing or non-text field into an empty string. An empty
    // text passes here.
    for (const char *field : {"pupil", "class", "machine", "started", "finished"})
        if (!o.value(field).isString())
            return fail(QStringLiteral("нет поля «%1»").arg(QString::fromLatin1(field)));
    a.pupil = o.value("pupil").toString();
    a.schoolClass = o.value("class").toString();
    a.machine = o.value("machine").toString();
    a.started = QDateTime::fromString(o.value("started").toString(), Qt::ISODate);
    if (!a.started.isValid())
        return fail(QStringLiteral("неверное время начала"));
    // Not checked for validity, since an attempt without an end time is written with an empty
    // string.
    a.finished = QDateTime::fromString(o.value("finished").toString(), Qt::ISODate);
    if (!o.value("completed").isBool())
        return fail(QStringLiteral("нет поля «completed»"));
    a.completed = o.value("completed").toBool();
    a.queued = o.value("queued").toString();
    if (!o.value("exercises").isArray())
        return fail(QStringLiteral("нет списка упражнений"));
    // The chain has sixteen; a list far longer is no record of it, and would
    // only slow the report down.
    if (o.value("exercises").toArray().size() > MaxExercises)
        return fail(QStringLiteral("слишком много упражнений"));
    for (const QJsonValue &v : o.value("exercises").toArray()) {
        const QJsonObject x = v.toObject();
        ExerciseRecord e;
        // One bad exercise refuses the whole record. "solved" is not tested here: when missing, it
        // reads as false.
        if (!v.isObject() || !x.value("screen").isString() || x.value("screen").toString().size() > 40 || !isWholeNumber(x.value("wrong"), 1e6) ||
            !x.value("seconds").isDouble() || !(x.value("seconds").toDouble() >= 0) ||
            x.value("seconds").toDouble() > MaxSeconds || !x.value("answers").isArray())
            return fail(QStringLiteral("неверное упражнение в списке"));
        e.screen = x.value("screen").toString();
        e.wrong = x.value("wrong").toInt();
        e.seconds = x.value("seconds").toDouble();
        e.solved = x.value("solved").toBool();
        for (const QJsonValue &g : x.value("answers").toArray()) {
            // The answer's "right" must be a real boolean, while "given" is taken over unchecked.
            if (!g.isObject() || !g.toObject().value("right").isBool())
                return fail(QStringLiteral("неверный ответ в упражнении %1").arg(e.screen));
            e.answers.append({g.toObject().value("given"), g.toObject().value("right").toBool()});
        }
        a.exercises.append(e);
    }
    *attempt = a;
    return true;
}
