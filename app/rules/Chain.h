// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving through the screens. Which screen follows which is the program's
// chain list (app/ChainList.cpp), built above the screens: a screen names no
// other screen; it says that it is solved, or which of its links was taken.
#include "app/rules/Answer.h"
#include "app/rules/Feedback.h"

#include <QObject>
#include <QString>

class QWidget;
class TForm;

// The success step, the same on every exercise: the praise in the feedback
// box (none when empty) and, once the pupil has dismissed it, this screen
// closes and the next one of the chain opens.
void Solved(TForm *screen, const QString &praise = WellDone);

// Opens the screen that a control of the menu or a theory page leads to in
// the chain list ("Далее", "Практика", a topic). Returns it, or null while
// "Практика" waits for what must be asked first (BeforePractice).
TForm *FollowLink(const QWidget *control);

// The screen the chain ends on: told when the pupil reaches it by solving the
// last exercise, not when it is opened any other way.
class ChainEnd {
public:
    virtual void Reached() = 0;

protected:
    ~ChainEnd() = default;
};

// What happens on the practice chain, for whoever wants to hear it (a record
// of the pupil's answers); the screens do not know of it. Every judged
// answer passes through Judge() or JudgePart() (Answer.h), and the chain
// moves in one place, the chain list. Nothing is connected by default, and
// then nothing is done: no name is looked up and no signal is sent unless a
// slot listens, and no window is watched for ChainLeft unless one listens
// when the window opens.
class ChainEvents : public QObject {
    Q_OBJECT
public:
    // For the rules' own use.
    void TellOpened(const TForm *screen, bool last);
    void TellAnswered(const TForm *screen, const Answer &given, bool right);
    void TellSolving(const TForm *screen) { Solving = screen; }

signals:
    // A screen of the chain opened from a link ("Практика") or by solving the one before it.
    void ScreenOpened(const QString &screen);
    // An answer judged on an exercise: the whole of it, or one part (a word
    // clicked, a crossword row entered), in the shape of the screen's key.
    void Answered(const QString &screen, const Answer &given, bool right);
    // The last screen of the chain (the completion screen) opened.
    void ChainCompleted();
    // An exercise of the chain closed without being solved: its window
    // closed, or the program ended with it open.
    void ChainLeft(const QString &screen);

private:
    void watch(const TForm *screen);
    const TForm *Solving = nullptr; // the screen closing because it is solved
};

// The one object of the chain's events.
ChainEvents *Chain();
