// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rules/Chain.h"

#include "toolkit/TForm.h"

#include <QMetaMethod>

#include <memory>

namespace {

// Reports what happens on the practice chain as signals, naming a screen by its class rather than
// handing the screen out. TellOpened starts watch on every screen but the last, and watch later
// reports that screen's end unless it is the one TellSolving marked.
QString nameOf(const TForm *screen)
{
    return QString::fromLatin1(screen->metaObject()->className());
}

} // namespace

ChainEvents *Chain()
{
    static ChainEvents events;
    return &events;
}

void ChainEvents::TellOpened(const TForm *screen, bool last)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&ChainEvents::ScreenOpened)))
        emit ScreenOpened(nameOf(screen));
    if (last)
        emit ChainCompleted();
    else
        watch(screen);
}

void ChainEvents::TellAnswered(const TForm *screen, const Answer &given, bool right)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&ChainEvents::Answered)))
        emit Answered(nameOf(screen), given, right);
}

void ChainEvents::watch(const TForm *screen)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&ChainEvents::ChainLeft)))
        return;
    // The first of its closing and its end tells; a solved screen is not left.
    auto told = std::make_shared<bool>(false);
    // Both connections hold copies of this lambda, and the shared flag makes them act as one. The
    // name is taken now because a form that is already being destroyed may no longer report its
    // own class.
    auto gone = [this, told, name = nameOf(screen)](const TForm *form) {
        if (std::exchange(*told, true))
            return;
        if (form != Solving)
            emit ChainLeft(name);
    };
    connect(screen, &TForm::Closed, this, [gone](TForm *form, bool) { gone(form); });
    connect(screen, &TForm::Destroying, this, gone);
}
