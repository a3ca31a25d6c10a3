// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One copy of the program on a desktop: a second start by the same user on
// the same display (a pupil double-clicks twice) brings the running copy's
// menu to the front and ends. The running copy holds a name on the user's
// session bus, which the bus frees when the copy ends, however it ends.

// Claims the name for this copy. When another copy holds it, asks that one
// to come to the front and returns false: this copy should end. Without a
// session bus every start runs.
bool ClaimOneCopy();
// Starts what of the claim waits on something outside the program (the
// connection to the session bus) on a thread of its own, so that start-up
// goes on meanwhile; ClaimOneCopy() then finishes it. Calling it is optional.
void StartClaimingOneCopy();

class QWidget;

// What a later start asks of the running copy: the menu comes to the front
// with the keyboard, unminimised (with the whole program); a question open
// in a dialog stays in front of it. Returns the window given the keyboard,
// null when there is none.
QWidget *BringMenuToFront();
