// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rules/Answer.h"

#include "app/rules/Chain.h"
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"

#include <QJsonArray>

#include <algorithm>

namespace {

// Compares, stores and judges answers in one common shape, whatever the screen. A screen's chosen
// controls are gathered into an answer, its key is found through the exercise interface, and the
// answer is matched whole or part by part. Both judging functions then tell the chain the outcome,
// right or wrong, before they return it. Comparison works on sorted copies, so the order in which
// controls were chosen is kept in the answer but does not affect the result.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

// Repeats count: A, B equals B, A, but A, A does not equal A.
bool Answer::operator==(const Answer &other) const
{
    return Typed == other.Typed && sorted(Chosen) == sorted(other.Chosen);
}

QJsonObject Answer::ToJson() const
{
    QJsonObject json;
    if (!Chosen.isEmpty())
        json.insert(QStringLiteral("chosen"), QJsonArray::fromStringList(Chosen));
    if (!Typed.isEmpty()) {
        QJsonObject typed;
        for (auto it = Typed.cbegin(); it != Typed.cend(); ++it)
            typed.insert(it.key(), it.value());
        json.insert(QStringLiteral("typed"), typed);
    }
    return json;
}

// Missing parts come back empty, so an empty object gives an empty answer. An entry that is not a
// string becomes an empty string and keeps its place.
Answer Answer::FromJson(const QJsonObject &json)
{
    Answer answer;
    for (const QJsonValue &name : json.value(QStringLiteral("chosen")).toArray())
        answer.Chosen.append(name.toString());
    const QJsonObject typed = json.value(QStringLiteral("typed")).toObject();
    for (auto it = typed.constBegin(); it != typed.constEnd(); ++it)
        answer.Typed.insert(it.key(), it.value().toString());
    return answer;
}

// Chosen names keep their stored order; typed words follow in the order of their edits' names.
QString Answer::ToText() const
{
    QStringList parts = Chosen;
    for (auto it = Typed.cbegin(); it != Typed.cend(); ++it)
        parts.append(it.key() + '=' + it.value());
    return parts.join(' ');
}

// The first match wins, so its praise is the one used. The pointer leads into the key and is valid
// no longer than the key's list.
const RightAnswer *Accepted(const AnswerKey &key, const Answer &given)
{
    for (const RightAnswer &right : key)
        if (right.Wanted == given)
            return &right;
    return nullptr;
}

bool AgreesWith(const AnswerKey &key, const Answer &part)
{
    if (key.isEmpty() || part.IsEmpty())
        return false;
    const Answer &wanted = key.front().Wanted;
    for (const QString &name : part.Chosen)
        if (!wanted.Chosen.contains(name))
            return false;
    // The name is looked up first, because value() gives an empty string for an unknown edit and
    // an empty word would seem to match.
    for (auto it = part.Typed.cbegin(); it != part.Typed.cend(); ++it)
        if (!wanted.Typed.contains(it.key()) || wanted.Typed.value(it.key()) != it.value())
            return false;
    return true;
}

const AnswerKey *KeyOf(const QObject *screen)
{
    // Exercise is not a QObject, so qobject_cast cannot find it; dynamic_cast crosses from one
    // base of the screen to the other, and gives null for a null screen.
    const auto *exercise = dynamic_cast<const Exercise *>(screen);
    return exercise ? &exercise->Key() : nullptr;
}

// Searches nested controls too. Names go in as the controls' object names, so these must match the
// key's. Typed words are not gathered here.
Answer Choices(const QWidget *screen)
{
    Answer given;
    for (const QWidget *control : screen->findChildren<QWidget *>()) {
        bool chosen = false;
        if (const auto *box = qobject_cast<const TCheckBox *>(control))
            chosen = box->Checked();
        else if (const auto *radio = qobject_cast<const TRadioButton *>(control))
            chosen = radio->Checked();
        else if (const auto *word = qobject_cast<const TLabel *>(control))
            chosen = word->Chosen();
        if (chosen)
            given.Chosen.append(control->objectName());
    }
    return given;
}

// A screen without a key is still reported, as answered wrong. The result points into the screen's
// own key.
const RightAnswer *Judge(const TForm *screen, const Answer &given)
{
    const AnswerKey *key = KeyOf(screen);
    const RightAnswer *right = key ? Accepted(*key, given) : nullptr;
    Chain()->TellAnswered(screen, given, right != nullptr);
    return right;
}

// True means this part fits, not that the exercise is complete: with A and B wanted, A alone is
// right.
bool JudgePart(const TForm *screen, const Answer &part)
{
    const AnswerKey *key = KeyOf(screen);
    const bool right = key && AgreesWith(*key, part);
    Chain()->TellAnswered(screen, part, right);
    return right;
}
