// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice chain as the tests know it, from their own table
// (chain.json, written from the design, never from the program): the screens
// in order and each one's right answer. Drives the chain with right answers,
// by the controls' names: the key boxes ticked and all others cleared, the
// key radio button chosen, the right words clicked, the crossword's words
// typed. Used by every test of the chain, the random-input run and the benchmark.
#include "tests/support/ChainTable.h"
#include "tests/support/Harness.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>

#include <map>

namespace chain {

inline const QJsonObject &table()
{
    static const QJsonObject t = QJsonDocument::fromJson(QByteArray(ChainTableJson)).object();
    return t;
}

inline QStringList strings(const QJsonValue &list)
{
    QStringList out;
    for (const QJsonValue &v : list.toArray())
        out << v.toString();
    return out;
}

// The screens of the chain in their order, ending with the completion screen.
inline const QStringList Order = [] {
    QStringList order;
    for (const QJsonValue &exercise : table()[QStringLiteral("chain")].toArray())
        order << exercise[QStringLiteral("screen")].toString();
    order << table()[QStringLiteral("completion")][QStringLiteral("screen")].toString();
    return order;
}();

// The completion screen, the last of the chain.
inline const QString &Completion()
{
    return Order.last();
}

// The completion screen is shown as designed: maximised, over the whole work area.
inline bool completionAsDesigned(const TForm *done)
{
    return done->isMaximized() == table()[QStringLiteral("completion")][QStringLiteral("maximised")].toBool();
}

// The menu, the first screen.
inline QString Menu()
{
    return table()[QStringLiteral("menu")][QStringLiteral("screen")].toString();
}

// The menu's and the theory pages' ways to another screen, none judged:
// from, the control clicked, to, and whether the screen it starts from closes.
struct Link {
    QString from, control, to;
    bool closes;
};
inline const QList<Link> &links()
{
    static const QList<Link> l = [] {
        QList<Link> all;
        for (const QJsonValue &v : table()[QStringLiteral("links")].toArray())
            all.append({v[QStringLiteral("from")].toString(), v[QStringLiteral("control")].toString(),
                        v[QStringLiteral("to")].toString(), v[QStringLiteral("closes")].toBool()});
        return all;
    }();
    return l;
}

// A data row for each exercise of the chain (the completion screen left
// out), in a column "screen".
inline void addExerciseRows()
{
    QTest::addColumn<QString>("screen");
    for (const QString &screen : Order)
        if (screen != Order.last())
            QTest::newRow(qPrintable(screen)) << screen;
}

// Another right answer a screen accepts, with its praise.
struct Alternative {
    QStringList chosen;
    QString praise;
};

// What a right answer is on each screen.
struct Key {
    QStringList chosen; // every control chosen: boxes, the radio button, words
    QStringList ticked; // check boxes that must be ticked; every other one is cleared
    QString radio; // the radio button to choose
    QStringList clicked; // word labels to click, in order, but for the judging one
    QStringList typed; // crossword: the word of each row, row 1 first
    QStringList edits, enters; // crossword: each row's edit and its button
    QStringList spaced; // crossword: what each row shows solved
    QString judge; // the control whose click judges (for words: the last one)
    QString feedback; // the dialog text of the success, empty for none
    QList<Alternative> also; // other right answers
    std::map<QString, QString> hints; // words that are wrong, with what they say instead
};

inline Key keyFrom(const QJsonObject &row)
{
    Key key;
    key.chosen = strings(row[QStringLiteral("chosen")]);
    for (const QString &name : key.chosen) {
        if (name.startsWith(QLatin1String("CheckBox")))
            key.ticked << name;
        else if (name.startsWith(QLatin1String("RadioButton")))
            key.radio = name;
        else if (name != row[QStringLiteral("judge")].toString())
            key.clicked << name;
    }
    for (const QJsonValue &typed : row[QStringLiteral("typed")].toArray()) {
        key.edits << typed[0].toString();
        key.typed << typed[1].toString();
        key.enters << typed[2].toString();
    }
    key.spaced = strings(row[QStringLiteral("spaced")]);
    key.judge = row[QStringLiteral("judge")].toString();
    key.feedback = row[QStringLiteral("praise")].toString();
    for (const QJsonValue &other : row[QStringLiteral("also")].toArray())
        key.also.append({strings(other[QStringLiteral("chosen")]), other[QStringLiteral("praise")].toString()});
    const QJsonObject hints = row[QStringLiteral("hints")].toObject();
    for (auto it = hints.constBegin(); it != hints.constEnd(); ++it)
        key.hints[it.key()] = it.value().toString();
    return key;
}

inline const std::map<QString, Key> &keys()
{
    static const std::map<QString, Key> k = [] {
        std::map<QString, Key> all;
        for (const QJsonValue &exercise : table()[QStringLiteral("chain")].toArray())
            all[exercise[QStringLiteral("screen")].toString()] = keyFrom(exercise.toObject());
        Key done;
        done.judge = table()[QStringLiteral("completion")][QStringLiteral("exit")].toString();
        all[Completion()] = done;
        return all;
    }();
    return k;
}

// The successor of a chain screen, or an empty string after the last.
inline QString next(const QString &screen)
{
    const qsizetype i = Order.indexOf(screen);
    return i >= 0 && i + 1 < Order.size() ? Order[i + 1] : QString();
}

// The visible chain screen opened last, or null.
inline TForm *current()
{
    const QList<TForm *> forms = Application->CreatedForms();
    for (auto it = forms.crbegin(); it != forms.crend(); ++it)
        if ((*it)->isVisible() && Order.contains(className(*it)))
            return *it;
    return nullptr;
}

inline QWidget *named(QWidget *screen, const QString &name)
{
    return screen->findChild<QWidget *>(name);
}

// Puts the right answer on the screen, all but the click that judges it.
// Returns false for a screen it does not know or whose controls are missing
// (a screen not yet built), and when a click on the way already judged the
// screen (after other clicks had half answered it): its box is up, and the
// screen is closing.
inline bool prepare(TForm *screen, QString *why = nullptr)
{
    auto fail = [&](const QString &what) {
        if (why)
            *why = className(screen) + ": " + what;
        return false;
    };
    auto click = [&](QWidget *control) {
        QTest::mouseClick(control, Qt::LeftButton);
        return screen->isVisible() && !ActiveMessageDlg();
    };
    const auto found = keys().find(className(screen));
    if (found == keys().end())
        return fail("not a chain screen");
    const Key &key = found->second;
    if (!named(screen, key.judge))
        return fail("no " + key.judge);
    for (const QString &name : key.ticked)
        if (!qobject_cast<QCheckBox *>(named(screen, name)))
            return fail("no " + name);
    for (QCheckBox *box : screen->findChildren<QCheckBox *>())
        if (box->isChecked() != key.ticked.contains(box->objectName()))
            QTest::mouseClick(box, Qt::LeftButton);
    if (!key.radio.isEmpty()) {
        QWidget *radio = named(screen, key.radio);
        if (!radio)
            return fail("no " + key.radio);
        QTest::mouseClick(radio, Qt::LeftButton);
    }
    for (const QString &name : key.clicked) {
        QWidget *word = named(screen, name);
        if (!word)
            return fail("no " + name);
        if (!click(word))
            return fail("answered on the way");
    }
    for (int row = 0; row < key.typed.size(); ++row) {
        auto *edit = qobject_cast<QLineEdit *>(named(screen, key.edits[row]));
        QWidget *button = named(screen, key.enters[row]);
        if (!edit || !button)
            return fail(QStringLiteral("no row %1").arg(row + 1));
        edit->clear();
        typeText(edit, key.typed[row]);
        if (key.enters[row] != key.judge && !click(button)) // the judging press comes last
            return fail("answered on the way");
    }
    return true;
}

// The click that judges the prepared answer (dialogs are left to the caller).
inline void judge(TForm *screen)
{
    QTest::mouseClick(named(screen, keys().at(className(screen)).judge), Qt::LeftButton);
}

// What the pupil has left chosen on a screen: every check box and radio
// button's tick and every clickable word's colour, in creation order.
inline QStringList choiceState(const TForm *screen)
{
    QStringList state;
    for (const QWidget *c : screen->Client()->findChildren<QWidget *>()) {
        if (const auto *button = qobject_cast<const QAbstractButton *>(c); button && button->isCheckable())
            state << c->objectName() + (button->isChecked() ? "+" : "-");
        else if (const auto *word = qobject_cast<const TLabel *>(c); word && word->OnClick)
            state << c->objectName() + '#' + QString::number(quint32(word->FontColor()), 16);
    }
    return state;
}

// The successors of a chain screen on view.
inline qsizetype successorsShown(const QString &screen)
{
    qsizetype shown = 0;
    for (TForm *form : visibleScreens())
        shown += className(form) == next(screen);
    return shown;
}

// Judges the answer left on an exercise by its judging press (the table's),
// and returns what went wrong, or an empty string: the texts shown are the
// ones given, and a right answer shows its dialog over this screen before
// the successor opens, then this screen closes and its successor (the
// table's) opens once; a wrong one leaves the screen and its choices as they
// were, and opens nothing.
inline QString judgedFault(TForm *exercise, const QStringList &texts, bool right)
{
    const QPointer<TForm> screen = exercise; // released once closed
    const QString name = className(exercise);
    const QStringList before = choiceState(exercise);
    bool overScreen = true;
    const QStringList shown = feedbackOf(
        [&] { judge(exercise); }, Dismiss::OkButton,
        [&] { overScreen = overScreen && screen && screen->isVisible() && successorsShown(name) == 0; });
    const bool open = screen && screen->isVisible();
    if (shown != texts)
        return name + " showed [" + shown.join('|') + "] where [" + texts.join('|') + "] fit";
    if (!right)
        return !open                        ? name + " closed on a wrong answer"
            : successorsShown(name) != 0    ? name + "'s successor opened on a wrong answer"
            : choiceState(screen) != before ? name + "'s choices changed on a wrong answer"
                                            : QString();
    if (!overScreen)
        return name + ": the dialog was not over this screen alone";
    if (open)
        return name + " stayed open";
    return successorsShown(name) == 1 ? QString() : name + ": not its one successor " + next(name) + " opened";
}

// One pass from the menu's "Практика" to the completion screen's "Выход".
// Returns an empty string when every screen handed on to its successor with
// its success text, or what went wrong.
inline QString pass(TForm *menu)
{
    QStringList texts = feedbackOf([&] { QTest::mouseClick(named(menu, "BitBtn1"), Qt::LeftButton); });
    if (!texts.isEmpty())
        return "the menu showed " + texts.join('|');
    for (const QString &expected : Order) {
        TForm *screen = current();
        if (!screen || className(screen) != expected)
            return expected + " did not open";
        QString why;
        bool prepared = false;
        // A box on the way (a crossword row taken as wrong) is a fault, not a hang.
        texts = feedbackOf([&] { prepared = prepare(screen, &why); });
        if (!texts.isEmpty())
            return expected + " showed " + texts.join('|') + " before its judging press";
        if (!prepared)
            return why;
        const QPointer<TForm> judged = screen; // released once closed
        texts = feedbackOf([&] { judge(screen); });
        const QString feedback = keys().at(expected).feedback;
        if (texts != (feedback.isEmpty() ? QStringList() : QStringList{feedback}))
            return expected + " showed " + texts.join('|');
        if (judged && judged->isVisible())
            return expected + " stayed open";
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return current() ? "a chain screen is still open" : QString();
}

} // namespace chain
