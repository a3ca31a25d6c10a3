// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Follows one pupil through the practice chain and keeps the record of each
// attempt: written after each answered screen (a crash loses at most the
// screen on view) and when the chain ends or is left.
#include "app/record/Record.h"
#include "app/record/RecordFolder.h"

#include <QElapsedTimer>
#include <QJsonValue>
#include <QString>

class Recorder {
public:
    Recorder(RecordPlace place, QString pupil, QString schoolClass, QString machine);
    // Ends an attempt still running as left.
    ~Recorder();

    // A screen of the chain opened; the first one starts an attempt, and one
    // already in the attempt (the chain begun again) starts a new attempt.
    void ScreenOpened(const QString &screen);
    // The pupil's answer on the screen on view, judged.
    void Answered(const QString &screen, const QJsonValue &given, bool right);
    // The completion screen was reached.
    void ChainCompleted();
    // The chain was left before its end (its screen closed, the program ending).
    void ChainLeft();

    bool Running() const { return Started; }
    const Attempt &Current() const { return Record; }
    const QString &FileName() const { return File; }
    // The last write reached the results folder.
    bool Delivered() const { return LastDelivered; }

private:
    void begin();
    void end(bool completed);
    void write();
    void clockScreen();

    const RecordPlace Place;
    const QString Pupil, SchoolClass, Machine;
    Attempt Record;
    QString File;
    bool Started = false;
    bool LastDelivered = true;
    QElapsedTimer OnScreen; // since the screen on view opened
};
