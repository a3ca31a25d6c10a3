// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/record/Report.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

namespace {

// Rounds to whole seconds before splitting, so 59.6 gives "1:00" and not "0:60". Minutes are not
// turned into hours: 3725 seconds are "62:05".
QString duration(double seconds)
{
    const qint64 s = qRound64(seconds);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QChar('0'));
}

double totalSeconds(const Attempt &a)
{
    double s = 0;
    for (const ExerciseRecord &e : a.exercises)
        s += e.seconds;
    return s;
}

// Text from a record shown as it is, but for characters that would move or
// hide what follows it on a line.
QString plain(const QString &text)
{
    QString shown = text;
    for (QChar &c : shown)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = QChar(0xfffd);
    return shown;
}

// QJsonDocument takes only an array or an object at its top, so the value travels in a one-element
// list whose brackets are then cut off: "[5]" becomes "5".
QString compactJson(const QJsonValue &value)
{
    const QByteArray inList = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(inList.mid(1, inList.size() - 2));
}

// An answer for a person: "выбрано: CheckBox1, CheckBox3", "введено: Edit1 = сладкий";
// anything else as its JSON.
QString answerText(const QJsonValue &value)
{
    const QJsonObject o = value.toObject();
    QStringList parts;
    // toObject gives an empty object for anything else, hence the separate isObject test. An
    // object with more than two keys is shown as JSON, so that its other keys are not lost.
    if (value.isObject() && o.keys().size() <= 2 && (o.contains("chosen") || o.contains("typed"))) {
        QStringList chosen;
        for (const QJsonValue &name : o.value("chosen").toArray())
            chosen << name.toString();
        if (!chosen.isEmpty())
            parts << QStringLiteral("выбрано: ") + chosen.join(QStringLiteral(", "));
        const QJsonObject typed = o.value("typed").toObject();
        QStringList words;
        for (auto it = typed.begin(); it != typed.end(); ++it)
            words << it.key() + QStringLiteral(" = ") + it.value().toString();
        if (!words.isEmpty())
            parts << QStringLiteral("введено: ") + words.join(QStringLiteral(", "));
        // The keys are there but hold nothing: an answer given with no choice and no text.
        if (parts.isEmpty())
            parts << QStringLiteral("ничего не выбрано");
        return parts.join(QStringLiteral("; "));
    }
    return compactJson(value);
}

// On Windows a record being replaced by its machine cannot be opened for
// that moment: a few tries there, a moment apart.
bool openForReading(QFile &file)
{
#ifdef Q_OS_WIN
    const int tries = 5;
#else
    const int tries = 1;
#endif
    for (int attempt = 1; attempt <= tries; ++attempt) {
        if (file.open(QIODevice::ReadOnly))
            return true;
        // A file that has gone is not waited for, and the last try returns without sleeping. With
        // five tries the waits are 20, 40, 60 and 80 ms, at most 200 ms a file.
        if (!file.exists() || attempt == tries)
            return false;
        QThread::msleep(20 * attempt);
    }
    return false;
}

} // namespace

// Picks the Russian plural form for a count that is not negative. The last two digits are looked
// at first, because 11 to 14 take the "many" form whatever their last digit: 1 and 21 use one, 3
// and 22 use few, 5, 12 and 112 use many.
QString CountOf(int n, const char *one, const char *few, const char *many)
{
    const int tens = n % 100, units = n % 10;
    const char *word = (tens >= 11 && tens <= 14) ? many : units == 1 ? one : (units >= 2 && units <= 4) ? few : many;
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

// Adds the records one by one in file name order, then calls finish once for the sorting and the
// totals. A folder that cannot be read returns early with folderError set and no rows.
Report ReadReport(const QString &folder)
{
    Report r;
    r.folder = folder;
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir() || !dir.isReadable()) {
        r.folderError = QStringLiteral("Папка «%1» не найдена или не читается.").arg(folder);
        return r;
    }
    // Files being written by a machine right now (a temporary name beside
    // the record's) are neither read nor counted.
    static const QRegularExpression inWriting(QStringLiteral("\\.json\\.[A-Za-z0-9]{6}$"));
    // No filter on the extension, and hidden files are listed too: whatever is not a temporary
    // name is either counted in files or listed in rejected with its reason.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString name = info.fileName();
        if (inWriting.match(name).hasMatch())
            continue;
        Attempt a;
        QString why;
        QFile file(info.filePath());
        // The size is checked before opening, so an oversized file is never loaded into memory.
        if (info.size() > MaxRecordBytes)
            why = QStringLiteral("слишком большой файл");
        else if (!openForReading(file))
            why = QStringLiteral("не читается: %1").arg(file.errorString());
        else if (ReadRecord(file.readAll(), &a, &why)) {
            ++r.files;
            r.add(a);
            continue;
        }
        r.rejected.append({name, why});
    }
    r.finish();
    return r;
}

// Puts the attempt in its pupil's row, making the row if needed, and adds columns for screens not
// met before. Rows must stay in place while records are being added, because RowOf holds their
// indexes.
void Report::add(const Attempt &a)
{
    // Case and extra spaces do not make a new pupil, and the row shows the spelling that came
    // first. The null character between the parts keeps class "5" with pupil "аб" apart from class
    // "5а" with pupil "б".
    const QString key = a.schoolClass.simplified().toCaseFolded() + QChar(0) + a.pupil.simplified().toCaseFolded();
    auto found = RowOf.find(key);
    if (found == RowOf.end()) {
        found = RowOf.insert(key, int(rows.size()));
        rows.append(PupilRow{a.pupil, a.schoolClass, {}});
    }
    rows[*found].attempts.append(a);
    for (qsizetype i = 0; i < a.exercises.size(); ++i) {
        const QString &screen = a.exercises[i].screen;
        if (exercises.contains(screen))
            continue;
        // After the screen before it in this record, so that the columns
        // keep the chain's order.
        const qsizetype before = i ? exercises.indexOf(a.exercises[i - 1].screen) : -1;
        exercises.insert(before + 1, screen);
    }
}

// Runs after the last add. Attempts are put in order before the mistakes are counted, because
// wrongAt reads them through latest().
void Report::finish()
{
    // The sorting below moves the rows, so the indexes kept here would point at the wrong pupils.
    RowOf.clear();
    const QCollator collator{QLocale(QLocale::Russian)};
    for (PupilRow &row : rows)
        std::stable_sort(row.attempts.begin(), row.attempts.end(),
                         [](const Attempt &x, const Attempt &y) { return x.started < y.started; });
    std::stable_sort(rows.begin(), rows.end(), [&](const PupilRow &x, const PupilRow &y) {
        const int byClass = collator.compare(x.schoolClass, y.schoolClass);
        return byClass ? byClass < 0 : collator.compare(x.pupil, y.pupil) < 0;
    });
    hardest.clear();
    // Mistakes are summed over one attempt for each pupil, the one latest() gives. A pupil who did
    // not reach the exercise gives -1, which must not lower the sum: results of -1, 0 and 4 make 4
    // mistakes by 1 pupil.
    for (int c = 0; c < exercises.size(); ++c) {
        HardExercise hard{c, 0, 0};
        for (int row = 0; row < rows.size(); ++row) {
            const int wrong = wrongAt(row, FixedColumns + c);
            hard.wrong += std::max(wrong, 0);
            hard.pupils += wrong > 0;
        }
        if (hard.wrong > 0)
            hardest.append(hard);
    }
    // The number of pupils weighs more than the number of mistakes: 3 pupils with one mistake each
    // come before 1 pupil with ten. Full ties keep the order of the columns.
    std::stable_sort(hardest.begin(), hardest.end(), [](const HardExercise &x, const HardExercise &y) {
        return std::pair(x.pupils, x.wrong) > std::pair(y.pupils, y.wrong);
    });
}

QString Report::exerciseTitle(int exercise) const
{
    return QStringLiteral("Упр. %1 (%2)").arg(exercise + 1).arg(exercises[exercise]);
}

QStringList Report::header() const
{
    QStringList h = {QStringLiteral("Ученик"), QStringLiteral("Класс"), QStringLiteral("Попыток"),
                     QStringLiteral("Итог"), QStringLiteral("Время")};
    for (int i = 0; i < exercises.size(); ++i)
        h << exerciseTitle(i);
    return h;
}

// Takes a table column, which must be FixedColumns or above. Returns -1 when the latest attempt
// does not have the exercise, as opposed to 0 for no mistakes; text, sortKey and finish rely on
// the difference.
int Report::wrongAt(int row, int column) const
{
    const QString &screen = exercises[column - FixedColumns];
    for (const ExerciseRecord &e : rows[row].latest().exercises)
        if (e.screen == screen)
            return e.wrong;
    return -1;
}

QString Report::text(int row, int column) const
{
    const PupilRow &p = rows[row];
    const Attempt &a = p.latest();
    switch (column) {
    case 0:
        return plain(p.pupil);
    case 1:
        return plain(p.schoolClass);
    case 2:
        return QString::number(p.attempts.size());
    case 3: {
        if (a.completed)
            return QStringLiteral("пройдено");
        if (a.exercises.isEmpty())
            return QStringLiteral("не начато");
        const ExerciseRecord &last = a.exercises.last();
        // A solved last screen means the pupil stopped at the one after it: solved at index 3 of
        // 10 names exercise 5. Unsolved, or with no column after it, the last screen itself is
        // named.
        const int at = int(exercises.indexOf(last.screen));
        return QStringLiteral("остановка: %1").arg(last.solved && at + 1 < exercises.size() ? exerciseTitle(at + 1)
                                                                                           : exerciseTitle(at));
    }
    case 4:
        return duration(totalSeconds(a));
    default: {
        const int wrong = wrongAt(row, column);
        // An empty cell says the exercise was not reached; "0" says it was, without a mistake.
        return wrong < 0 ? QString() : QString::number(wrong);
    }
    }
}

// Gives numbers for the counted columns, so that 10 sorts after 9 where their texts would not.
// Names are compared without regard to case, and an exercise not reached, at -1, comes before one
// without mistakes.
QVariant Report::sortKey(int row, int column) const
{
    const PupilRow &p = rows[row];
    switch (column) {
    case 2:
        return int(p.attempts.size());
    case 3:
        // Completed last, the others by how far they came.
        return p.latest().completed ? 1000000 : int(p.latest().exercises.size());
    case 4:
        return totalSeconds(p.latest());
    default:
        if (column >= FixedColumns)
            return wrongAt(row, column);
        return text(row, column).toCaseFolded();
    }
}

QString Report::hardestLine() const
{
    // An empty list has two meanings, told apart by the rows: no records at all, or records
    // without a mistake.
    if (hardest.isEmpty())
        return rows.isEmpty() ? QStringLiteral("Записей нет.") : QStringLiteral("Ошибок нет.");
    QStringList parts;
    for (qsizetype i = 0; i < std::min<qsizetype>(hardest.size(), 3); ++i) {
        const HardExercise &h = hardest[i];
        // The forms after "у" are genitive, so few and many are the same word here: "у 1 ученика",
        // but "у 2 учеников" and "у 5 учеников".
        parts << QStringLiteral("%1 — %2 у %3")
                     .arg(exerciseTitle(h.column), CountOf(h.wrong, "ошибка", "ошибки", "ошибок"),
                          CountOf(h.pupils, "ученика", "учеников", "учеников"));
    }
    return QStringLiteral("Труднее всего: ") + parts.join(QStringLiteral("; ")) + '.';
}

QString Report::rejectedLine() const
{
    if (rejected.isEmpty())
        return {};
    QStringList parts;
    for (qsizetype i = 0; i < std::min<qsizetype>(rejected.size(), 10); ++i)
        parts << QStringLiteral("%1 (%2)").arg(plain(rejected[i].name), rejected[i].why);
    // Keeps the line short in a folder full of foreign files: 12 rejected files give ten names and
    // "и ещё 2", while the count at the start is still 12.
    if (rejected.size() > 10)
        parts << QStringLiteral("и ещё %1").arg(rejected.size() - 10);
    return QStringLiteral("Не прочитано: %1: ").arg(CountOf(int(rejected.size()), "файл", "файла", "файлов")) +
           parts.join(QStringLiteral("; ")) + '.';
}

QString Report::lateLine() const
{
    int late = 0;
    QStringList why;
    for (const PupilRow &row : rows)
        for (const Attempt &a : row.attempts)
            if (!a.queued.isEmpty()) {
                ++late;
                // Each late record is counted, but a reason is listed once, since one outage
                // usually queues many records with the same text. At most three reasons are shown.
                if (!why.contains(plain(a.queued)))
                    why << plain(a.queued);
            }
    if (!late)
        return {};
    return QStringLiteral("Доставлено позже, из очереди компьютера: %1 (%2).")
        .arg(CountOf(late, "запись", "записи", "записей"), why.mid(0, 3).join(QStringLiteral("; ")));
}

// Lists all the attempts of the row, in the order finish left them, where the table shows figures
// from the latest one only.
QString Report::answersText(int row) const
{
    const PupilRow &p = rows[row];
    QStringList lines{plain(p.pupil) + QStringLiteral(", класс ") + plain(p.schoolClass)};
    int number = 0;
    for (const Attempt &a : p.attempts) {
        lines << QString();
        // The number is filled in first and the texts together in one call, so that a "%1" inside
        // a machine's name is not taken for a place to fill.
        lines << QStringLiteral("Попытка %1: %2, компьютер %3, %4")
                     .arg(++number)
                     .arg(a.started.toString(QStringLiteral("dd.MM.yyyy HH:mm")), plain(a.machine),
                          a.completed ? QStringLiteral("пройдено до конца") : QStringLiteral("не закончено"));
        if (!a.queued.isEmpty())
            lines << QStringLiteral("Доставлено позже: ") + plain(a.queued);
        for (const ExerciseRecord &e : a.exercises) {
            const int at = int(exercises.indexOf(e.screen));
            lines << QStringLiteral("%1: %2, %3 с%4")
                         .arg(at >= 0 ? exerciseTitle(at) : plain(e.screen),
                              CountOf(e.wrong, "ошибка", "ошибки", "ошибок"))
                         .arg(qRound64(e.seconds))
                         .arg(e.solved ? QString() : QStringLiteral(", не решено"));
            // plain goes over the finished answer, so a line break typed by the pupil cannot start
            // a line of its own in this text.
            for (const RecordedAnswer &given : e.answers)
                lines << QStringLiteral("    %1: %2")
                             .arg(given.right ? QStringLiteral("верно") : QStringLiteral("неверно"),
                                  plain(answerText(given.given)));
        }
    }
    return lines.join('\n');
}

QByteArray ReportCsv(const Report &report)
{
    auto cell = [](QString text) {
        // A cell that a spreadsheet would take for a formula stays text.
        if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text[0]))
            text.prepend('\'');
        // The semicolon separates the cells, so a cell holding one is quoted, as are those with
        // quotes or line breaks. Quotes inside are doubled: a"b becomes "a""b".
        if (text.contains(';') || text.contains('"') || text.contains('\n') || text.contains('\r'))
            text = '"' + text.replace('"', QStringLiteral("\"\"")) + '"';
        return text;
    };
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding; without it
    // Cyrillic may be read in a local code page.
    QByteArray csv("\xEF\xBB\xBF");
    auto line = [&](const QStringList &cells) {
        QStringList quoted;
        for (const QString &c : cells)
            quoted << cell(c);
        csv += quoted.join(';').toUtf8() + "\r\n";
    };
    line(report.header());
    for (int row = 0; row < report.rows.size(); ++row) {
        QStringList cells;
        for (int c = 0; c < report.columnCount(); ++c)
            cells << report.text(row, c);
        line(cells);
    }
    return csv;
}
