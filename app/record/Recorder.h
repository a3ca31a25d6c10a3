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

#include <functional>

class Recorder {
public:
    // Writes a record under its file name; true when it reached the results folder.
    using Saver = std::function<bool(const QString &fileName, const Attempt &attempt)>;

    // Writes into the place at once (SaveRecord), unless given a saver of its own.
    Recorder(RecordPlace place, QString pupil, QString schoolClass, QString machine, Saver save = {});
    // Ends an attempt still running as left.
    ~Recorder();

    // A screen of the chain opened: the first starts an attempt, a later one
    // was opened by solving the screen before it, and one already in the
    // attempt (the chain begun again) starts a new attempt.
    void ScreenOpened(const QString &screen);
    // An answer judged on the screen on view: the whole of it, or a part (a
    // word found, a crossword row), in the shape of the screen's key.
    void Answered(const QString &screen, const QJsonValue &given, bool right);
    // The completion screen opened (it is no exercise and is not listed).
    void ChainCompleted();
    // The exercise on view closed unsolved (its window closed, the program
    // ending); an empty name: whichever is on view.
    void ChainLeft(const QString &screen = QString());

    bool Running() const { return Started; }
    const Attempt &Current() const { return Record; }
    const QString &FileName() const { return File; }
    // The last write reached the results folder (as far as the saver knows).
    bool Delivered() const { return LastDelivered; }

private:
    void begin();
    void end(bool completed);
    void write();
    void clockScreen();

    const Saver Save;
    const QString Pupil, SchoolClass, Machine;
    Attempt Record;
    QString File;
    bool Started = false;
    bool LastDelivered = true;
    QElapsedTimer OnScreen; // since the screen on view opened
};
