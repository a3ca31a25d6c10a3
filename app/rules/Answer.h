// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers on the exercises, in one shape for every screen: what a key says
// must be given, and what the pupil gave. The judging is in plain functions
// of these, apart from any window.
#include <QJsonObject>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;
class TForm;

// An answer, given or wanted: the controls chosen, by name (check boxes
// ticked, the radio button chosen, the words marked or found), and the words
// typed, each under its edit's name.
struct Answer {
    QStringList Chosen;
    QMap<QString, QString> Typed;

    // The same controls chosen, in any order, and the same words typed.
    bool operator==(const Answer &other) const;
    bool IsEmpty() const { return Chosen.isEmpty() && Typed.isEmpty(); }

    // {"chosen": ["CheckBox1", ...], "typed": {"Edit1": "сладкий", ...}}, each part only when not empty.
    QJsonObject ToJson() const;
    static Answer FromJson(const QJsonObject &json);
    // One line for a person: "CheckBox1 CheckBox3", "Edit1=сладкий".
    QString ToText() const;
};
Q_DECLARE_METATYPE(Answer)

// An answer an exercise accepts, with the praise it earns: the text of the
// feedback box, or none when empty (the exercise moves on without a box).
struct RightAnswer {
    Answer Wanted;
    QString Praise;
};

// What an exercise accepts: one right answer or more. The answer of a screen
// judged part by part (a word found, a row typed) is the whole of its parts.
using AnswerKey = QList<RightAnswer>;

// The accepted answer a whole answer is, or null when it is wrong.
const RightAnswer *Accepted(const AnswerKey &key, const Answer &given);
// True when every part of a partial answer agrees with the key's first
// answer: each control chosen is one it wants, each word typed the one it
// wants in that edit. An empty part agrees with nothing.
bool AgreesWith(const AnswerKey &key, const Answer &part);

// Every exercise of the chain: it states its key, which judging, the tests
// and any record of the pupil's answers read without knowing its class.
class Exercise {
public:
    virtual const AnswerKey &Key() const = 0;

protected:
    ~Exercise() = default;
};

// The key of a screen, or null when it is no exercise.
const AnswerKey *KeyOf(const QObject *screen);

// What the pupil has chosen on a screen: every check box ticked, radio button
// chosen and word chosen (TLabel::Chosen), in creation order.
Answer Choices(const QWidget *screen);

// Judge a whole answer, or a part of one, given on an exercise by its key,
// and tell the chain's listeners (Chain()->Answered). Judge returns the
// accepted answer it is, or null for a wrong one.
const RightAnswer *Judge(const TForm *screen, const Answer &given);
bool JudgePart(const TForm *screen, const Answer &part);

// Answers as keys write them.
inline Answer Choose(QStringList names)
{
    return {std::move(names), {}};
}
inline Answer Type(QMap<QString, QString> words)
{
    return {{}, std::move(words)};
}
