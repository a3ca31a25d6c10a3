// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One pupil's attempt at the practice chain, as its record file holds it:
// who, on which machine, when, whether the completion screen was reached, and
// every screen reached with its answers. The file is JSON in UTF-8; reading
// one takes any bytes and either gives the attempt or says plainly why not.
#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

struct RecordedAnswer {
    QJsonValue given; // in the shape of the screen's answer key
    bool right = false;
};

struct ExerciseRecord {
    QString screen; // "TForm7", ...
    int wrong = 0; // wrong answers before the right one
    double seconds = 0; // on the screen, to the right answer or to leaving it
    bool solved = false;
    QList<RecordedAnswer> answers;
};

struct Attempt {
    QString pupil;
    QString schoolClass;
    QString machine;
    QDateTime started;
    QDateTime finished; // of the last change written
    bool completed = false; // the completion screen was reached
    QList<ExerciseRecord> exercises; // in the chain's order
    // Set while the record waits in the local queue: why the results folder
    // could not take it. It stays in the file once delivered, for the teacher.
    QString queued;
};

// The record's text: indented JSON, UTF-8.
QByteArray RecordJson(const Attempt &attempt);

// Reads a record file's bytes. Returns false, and why in Russian, for
// anything that is not a whole record of this program.
bool ReadRecord(const QByteArray &bytes, Attempt *attempt, QString *why);

// Records larger than this are not read (a record of the chain is a few KiB).
inline constexpr qint64 MaxRecordBytes = 1 << 20;
inline constexpr int MaxExercises = 200;
inline constexpr double MaxSeconds = 1e7; // on one screen: over a hundred days
