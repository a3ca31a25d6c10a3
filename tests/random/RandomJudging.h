// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random run's judging: what a press on a screen must do, in the state
// the screen is in before it, by the tests' own table of the chain
// (tests/support/chain.json) and never by the program's keys; and what the
// pupil can change on a screen, to tell what a press changed.
#include "app/rules/Feedback.h"
#include "tests/support/Chain.h"
#include "toolkit/TGraphics.h"
#include "practice/Unit10.h"
#include "practice/Unit19.h"

#include <QLineEdit>
#include <QMap>

namespace randomrun {

// What the pupil can change on a screen: ticks, choices, typed text, the
// words' texts and colours, the counters. Nothing of placement or focus.
using Snapshot = QMap<QString, QString>;

inline Snapshot snapshot(const TForm *form)
{
    Snapshot s;
    for (const QWidget *c : form->findChildren<QWidget *>()) {
        const QString name = c->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (auto *button = qobject_cast<const QAbstractButton *>(c); button && button->isCheckable())
            s[name] = button->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear");
        else if (auto *edit = qobject_cast<const QLineEdit *>(c))
            s[name] = '"' + edit->text() + '"';
        else if (auto *label = qobject_cast<const TLabel *>(c))
            s[name] = '"' + label->Caption() + "\" #" + QString::number(quint32(label->FontColor()), 16);
    }
    if (auto *hunt = qobject_cast<const TForm10 *>(form))
        s[QStringLiteral("FoundCount")] = QString::number(hunt->FoundCount);
    if (auto *crossword = qobject_cast<const TForm19 *>(form))
        s[QStringLiteral("SolvedCount")] = QString::number(crossword->SolvedCount);
    return s;
}

// The names whose values differ, with both values.
inline QStringList differences(const Snapshot &before, const Snapshot &after)
{
    QStringList changed;
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    for (const QString &name : names)
        if (before.value(name) != after.value(name))
            changed << QStringLiteral("%1 %2 -> %3").arg(name, before.value(name), after.value(name));
    return changed;
}

// ---- what an event that judges an answer must do, by the tests' own table

enum class Outcome {
    NotJudging, // a control that judges no answer
    None, // judges nothing, changes nothing (a solved row's button, a found word again)
    Right, // success text, the screen closes, its successor opens
    Wrong, // the wrong-answer text; nothing else changes
    Hint, // the hunt's homonym or homoform text; nothing else changes
    RowSolved, // a crossword row solved before the last: its answer shows, no dialog
    WordFound, // a right word found before the last: it turns blue, no dialog
    Leaves, // the completion screen's "Выход": it closes, nothing opens
};

struct Expected {
    Expected(Outcome outcome = Outcome::NotJudging, QString text = {})
        : outcome(outcome)
        , text(std::move(text))
    {
    }
    Outcome outcome;
    QString text; // the dialog text of a right answer or a hint; empty for none
};

// How a screen judges, by its row of the table: word by word (the press that
// judges is one of its words), row by row (words typed), or as a whole.
enum class Judged { Whole, ByWords, ByRows };

inline Judged judgedBy(const chain::Key &key)
{
    if (!key.typed.isEmpty())
        return Judged::ByRows;
    return key.chosen.contains(key.judge) ? Judged::ByWords : Judged::Whole;
}

const chain::Key *keyOf(const QObject *form)
{
    const auto found = chain::keys().find(className(form));
    return found == chain::keys().end() || className(form) == chain::Completion() ? nullptr : &found->second;
}

inline bool marked(const TLabel *word)
{
    return word->FontColor() == clBlue;
}

// The key's words that are marked.
inline qsizetype wordsFound(const TForm *form, const chain::Key &key)
{
    qsizetype found = 0;
    for (const QString &name : key.chosen)
        if (const auto *word = form->findChild<const TLabel *>(name))
            found += marked(word);
    return found;
}

inline bool rowSolved(const TForm *form, const chain::Key &key, qsizetype row)
{
    for (const TLabel *label : form->findChildren<TLabel *>())
        if (label->Caption() == key.spaced[row])
            return true;
    return false;
}

inline qsizetype rowsSolved(const TForm *form, const chain::Key &key)
{
    qsizetype solved = 0;
    for (qsizetype row = 0; row < key.typed.size(); ++row)
        solved += rowSolved(form, key, row);
    return solved;
}

// Every control chosen on the screen: boxes ticked, radio buttons chosen, words marked.
inline QStringList chosenOn(const TForm *form)
{
    QStringList chosen;
    for (const QWidget *c : form->findChildren<QWidget *>()) {
        const auto *button = qobject_cast<const QAbstractButton *>(c);
        const auto *word = qobject_cast<const TLabel *>(c);
        if ((button && button->isCheckable() && button->isChecked()) || (word && word->OnClick && marked(word)))
            chosen << c->objectName();
    }
    chosen.sort();
    return chosen;
}

inline bool sameChoice(const QStringList &chosen, QStringList wanted)
{
    wanted.sort();
    return chosen == wanted;
}

// What pressing control (a button, or a word) must do on form, in the state
// it is in before the press.
inline Expected judgingOf(const TForm *form, const QWidget *control)
{
    const QString name = control->objectName();
    if (className(form) == chain::Completion())
        return name == chain::keys().at(chain::Completion()).judge ? Expected{Outcome::Leaves} : Expected{};
    const chain::Key *key = keyOf(form);
    if (!key)
        return {};
    switch (judgedBy(*key)) {
    case Judged::ByWords: {
        auto *word = qobject_cast<const TLabel *>(control);
        if (!word || !word->OnClick)
            return {};
        if (!key->chosen.contains(name))
            return {Outcome::Hint, key->hints.count(name) ? key->hints.at(name) : WrongAnswer};
        if (marked(word))
            return {Outcome::None};
        return wordsFound(form, *key) == key->chosen.size() - 1 ? Expected{Outcome::Right, key->feedback}
                                                                : Expected{Outcome::WordFound};
    }
    case Judged::ByRows: {
        const qsizetype row = key->enters.indexOf(name);
        if (row < 0)
            return {};
        if (rowSolved(form, *key, row))
            return {Outcome::None};
        const auto *edit = form->findChild<QLineEdit *>(key->edits[row]);
        if (!edit || edit->text() != key->typed[row])
            return {Outcome::Wrong};
        return rowsSolved(form, *key) == key->typed.size() - 1 ? Expected{Outcome::Right, key->feedback}
                                                               : Expected{Outcome::RowSolved};
    }
    case Judged::Whole: break;
    }
    if (name != key->judge)
        return {};
    const QStringList chosen = chosenOn(form);
    if (sameChoice(chosen, key->chosen))
        return {Outcome::Right, key->feedback};
    for (const chain::Alternative &other : key->also)
        if (sameChoice(chosen, other.chosen))
            return {Outcome::Right, other.praise};
    return {Outcome::Wrong};
}

inline const QStringList FeedbackTexts = {WellDone, WellDoneQuiet, WrongAnswer, NotHomophonesButHomonyms,
                                          NotHomophonesButHomoforms};

} // namespace randomrun
