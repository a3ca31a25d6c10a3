// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the controls tell a screen reader beyond what Qt's own widgets say:
// a screen is a dialog (the menu a window) named by its caption and described
// by what its labels say, in reading order, so that a screen reader reads the
// task as the screen opens; pictures are graphics named by their description;
// a word to click is a link, a word to choose a box ticked while it is marked
// (blue), a word of a choice of two a radio button.
#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;
class TImage;
class TLabel;

// Registers the accessibility factory of the toolkit's controls.
void InstallAccessibility();

// The labels that head a group of controls name each control of it: a screen
// reader hears "Верный друг: Точный" for the box "Точный" under "Верный друг:".
// The heading is then not read again with the screen's other labels.
void LabelGroup(const QList<TLabel *> &heading, const QList<QWidget *> &controls);

// A caption that goes on in labels to its right: the button is named by the
// whole sentence, and the labels are not read again with the screen's others.
void ContinueCaption(QAbstractButton *button, const QList<TLabel *> &rest);

// Two words to choose of which one is right: a screen reader hears each as
// a radio button, described by the choice and both its words
// ("Предложение 1: Гончий или гоночный").
void ChoiceOfTwo(const QString &choice, TLabel *first, TLabel *second);

// Has a screen reader say the text at once, whatever has the focus: a
// notification shown on the control's window, of no size, so nothing is seen.
// (Qt passes a screen reader no new name or description with a change of it,
// so a screen reader cannot speak a changed one.)
void Announce(QWidget *control, const QString &text);

// A picture that a screen reader hears described with the screen's text, on
// a line of its own after the row of the label given (the task).
void DescribeAfter(TLabel *label, TImage *picture);

// Labels set one under another as a column of text (of a page of several
// side by side): a screen reader reads them as one text, a line of the
// screen's text of its own, where the first stands in reading order.
void ReadAsColumn(const QList<TLabel *> &column);

// A word's caption without its blanks and the comma or stop after it.
QString Word(const TLabel *label);

// What a screen's labels say, in reading order, without those that head a group.
QString ScreenText(const QWidget *client);
