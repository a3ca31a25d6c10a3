// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's report on a folder of records: one row a pupil (their latest
// attempt), one column an exercise, with the wrong answers on each, the time,
// and whether the chain was completed or where it stopped. Files that are not
// records, or are broken, are counted and named; none stops the report.
#include "app/record/Record.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct RejectedFile {
    QString name;
    QString why;
};

struct PupilRow {
    QString pupil;
    QString schoolClass;
    QList<Attempt> attempts; // oldest first; the row shows the last
    const Attempt &latest() const { return attempts.last(); }
};

struct HardExercise {
    int column = 0; // into Exercises
    int wrong = 0; // wrong answers of the class on it
    int pupils = 0; // pupils who answered it wrong at least once
};

struct Report {
    QString folder;
    QString folderError; // the folder could not be read at all
    int files = 0; // record files read
    QStringList exercises; // the screens, in the chain's order
    QList<PupilRow> rows; // by class, then pupil
    QList<RejectedFile> rejected;
    QList<HardExercise> hardest; // most pupils wrong first, then most wrong answers; none wrong left out

    // Adds an attempt to its pupil's row, and its screens to the columns.
    void add(const Attempt &attempt);
    // Once every attempt is in: the rows in order, the hardest exercises.
    void finish();

    // The table: a header and, for each row, a cell a column.
    QStringList header() const;
    // A cell as text, and the value it sorts by.
    QString text(int row, int column) const;
    QVariant sortKey(int row, int column) const;
    // Wrong answers on an exercise column, or -1 where the pupil never reached it.
    int wrongAt(int row, int column) const;
    int columnCount() const { return int(FixedColumns + exercises.size()); }
    static constexpr int FixedColumns = 5; // pupil, class, attempts, outcome, time
    QString exerciseTitle(int exercise) const;
    // One line on the hardest exercises, one on the files not read.
    QString hardestLine() const;
    QString rejectedLine() const;
    // One line on the records that waited in a machine's queue, and why; empty for none.
    QString lateLine() const;
    // Every answer of a pupil, as plain text.
    QString answersText(int row) const;

private:
    QHash<QString, int> RowOf; // a pupil's row while attempts are added
};

Report ReadReport(const QString &folder);
// The table for a spreadsheet: UTF-8 with a byte-order mark, ';' between
// cells, CRLF after each line; a cell a formula would start is kept as text.
QByteArray ReportCsv(const Report &report);
// Writes a printable report; false, with why, when the file cannot be written.
bool WriteReportPdf(const Report &report, const QString &file, QString *why);

// "1 ошибка", "2 ошибки", "5 ошибок".
QString CountOf(int n, const char *one, const char *few, const char *many);
