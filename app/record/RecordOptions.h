// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the record is on, and for whom: the results folder and the pupil,
// from the command line or the settings file, the command line first.
//   word-groups --results DIR [--pupil NAME] [--class CLASS]
//   word-groups --report DIR [--csv FILE] [--pdf FILE]
// The settings file is an INI file, [Results] Folder=, Pupil=, Class=: the
// user's own, then the system-wide one (/etc/xdg/word-groups/word-groups.conf
// on Linux, %ProgramData%\Группы слов\word-groups.ini on Windows).
#include <QString>
#include <QStringList>

struct RecordOptions {
    QString results;
    QString pupil;
    QString schoolClass;
    QString report;
    QString csv;
    QString pdf;
};

// The options the command line gives, the program's name first.
RecordOptions ParseRecordOptions(const QStringList &arguments);
// The command line's options, with what they leave out taken from the settings files.
RecordOptions ReadRecordOptions(const QStringList &arguments);

// Whether the command line asks for the teacher's report (before any application object exists).
bool AsksForReport(int argc, char **argv);
// Whether the report goes to files only, with no window.
bool ReportToFilesOnly(int argc, char **argv);

// A name or class as text fit for a record: control characters made spaces,
// spaces squeezed, at most 200 characters.
QString CleanName(const QString &text);
