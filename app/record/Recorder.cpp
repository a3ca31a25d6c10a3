// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/record/Recorder.h"

#include <QDateTime>

#include <utility>

Recorder::Recorder(RecordPlace place, QString pupil, QString schoolClass, QString machine, Saver save)
    : Save(save ? std::move(save)
                : Saver([place](const QString &name, const Attempt &a) { return SaveRecord(place, name, a); }))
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
    if (!Started) {
        begin();
    } else if (!Record.exercises.isEmpty()) {
        // Solving a screen is what opens the next.
        clockScreen();
        Record.exercises.last().solved = true;
    }
    Record.exercises.append(ExerciseRecord{screen, 0, 0, false, {}});
    OnScreen.start();
    if (Record.exercises.size() > 1)
        write();
}

void Recorder::Answered(const QString &screen, const QJsonValue &given, bool right)
{
    if (!Started || Record.exercises.isEmpty() || Record.exercises.last().screen != screen)
        return;
    ExerciseRecord &e = Record.exercises.last();
    e.answers.append({given, right});
    if (!right) {
        ++e.wrong;
        return;
    }
    // A right answer is kept at once: a crash loses at most the wrong ones after it.
    clockScreen();
    write();
}

void Recorder::ChainCompleted()
{
    if (!Started)
        return;
    // The completion screen came in as the screen opened last.
    if (!Record.exercises.isEmpty() && Record.exercises.last().answers.isEmpty())
        Record.exercises.removeLast();
    OnScreen.invalidate();
    end(true);
}

void Recorder::ChainLeft(const QString &screen)
{
    if (Started && (screen.isEmpty() || (!Record.exercises.isEmpty() && Record.exercises.last().screen == screen)))
        end(false);
}

void Recorder::clockScreen()
{
    // The screen on view: its time so far.
    if (!Record.exercises.isEmpty() && OnScreen.isValid())
        Record.exercises.last().seconds = OnScreen.elapsed() / 1000.0;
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
    LastDelivered = Save(File, Record);
}
