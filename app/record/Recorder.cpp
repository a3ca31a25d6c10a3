// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/record/Recorder.h"

#include <QDateTime>

#include <utility>

Recorder::Recorder(RecordPlace place, QString pupil, QString schoolClass, QString machine)
    : Place(std::move(place))
    , Pupil(std::move(pupil))
    , SchoolClass(std::move(schoolClass))
    , Machine(std::move(machine))
{
}

Recorder::~Recorder()
{
    ChainLeft();
}

void Recorder::begin()
{
    Record = Attempt{};
    Record.pupil = Pupil;
    Record.schoolClass = SchoolClass;
    Record.machine = Machine;
    Record.started = QDateTime::currentDateTime();
    File = RecordFileName(Record);
    Started = true;
}

void Recorder::ScreenOpened(const QString &screen)
{
    if (Started) {
        for (const ExerciseRecord &e : std::as_const(Record.exercises))
            if (e.screen == screen) {
                end(false);
                break;
            }
    }
    if (!Started)
        begin();
    clockScreen();
    Record.exercises.append(ExerciseRecord{screen, 0, 0, false, {}});
    OnScreen.start();
}

void Recorder::Answered(const QString &screen, const QJsonValue &given, bool right)
{
    if (!Started || Record.exercises.isEmpty() || Record.exercises.last().screen != screen)
        return;
    ExerciseRecord &e = Record.exercises.last();
    if (e.solved)
        return;
    e.answers.append({given, right});
    if (!right) {
        ++e.wrong;
        return;
    }
    e.solved = true;
    clockScreen();
    write();
}

void Recorder::ChainCompleted()
{
    if (Started)
        end(true);
}

void Recorder::ChainLeft()
{
    if (Started)
        end(false);
}

void Recorder::clockScreen()
{
    // The screen on view keeps its time until it is solved or left.
    if (!Record.exercises.isEmpty() && OnScreen.isValid()) {
        Record.exercises.last().seconds = OnScreen.elapsed() / 1000.0;
        if (Record.exercises.last().solved)
            OnScreen.invalidate();
    }
}

void Recorder::end(bool completed)
{
    clockScreen();
    OnScreen.invalidate();
    Record.completed = completed;
    write();
    Started = false;
}

void Recorder::write()
{
    Record.finished = QDateTime::currentDateTime();
    LastDelivered = SaveRecord(Place, File, Record);
}
