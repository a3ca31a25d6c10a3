// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record while the program runs, made only when it is on: delivers the
// records queued at earlier starts, asks who the pupil is before the chain
// (unless the command line or the settings said), follows the chain, and
// ends an attempt still running when the program ends.
#include "app/record/RecordOptions.h"
#include "app/record/Recorder.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

class RecordSession : public QObject {
    Q_OBJECT
public:
    // Null when the record is off (no results folder named).
    static std::unique_ptr<RecordSession> Start(const RecordOptions &options);
    explicit RecordSession(const RecordOptions &options, const QString &queueFolder);
    ~RecordSession() override;

    // The recorder, once the pupil is known.
    Recorder *Current() const { return Record.get(); }
    // The one line the pupil sees: the results folder could not be reached at start-up.
    const QString &Notice() const { return StartNotice; }

private:
    void beforePractice(const std::function<void()> &open);
    void connectChain();
    // Runs on the writer, in order: a share that is slow or hangs holds no pupil.
    void onWriter(std::function<void()> work);

    RecordPlace Place;
    QString Pupil, SchoolClass;
    QString StartNotice;
    std::unique_ptr<Recorder> Record;
    QThread WriterThread;
    QObject *Writer = nullptr; // lives on WriterThread
};
