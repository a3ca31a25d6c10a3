// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holding the pupil's input while the program is busy without waiting in
// place (the applause): what is typed or clicked meanwhile takes effect
// afterwards, in the order it came.
#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

class QEvent;

class InputHold : public QObject {
public:
    // Holds from now on every key, click, mouse move, wheel turn, touch and
    // close request of the window manager meant for any window of the
    // program.
    explicit InputHold(QObject *parent = nullptr);
    // Releases what it holds (see Release).
    ~InputHold() override;

    // Ends the hold. What was held is delivered once the event loop turns
    // again, before any input that comes after, each event as the window
    // system delivers it: an event for a window that has gone from view, or
    // that a modal box opened meanwhile blocks, is dropped.
    void Release();

    // Whether input is held or waits for delivery (for tests).
    static bool Holding();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    using Held = std::vector<std::pair<QPointer<QObject>, std::shared_ptr<QEvent>>>;
    static void deliver(const Held &held);

    Held Events;
    bool Released = false;
};
