// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the practice chain with right answers, by the controls' names: the
// key boxes ticked and all others cleared, the key radio button chosen, the
// right words clicked, the crossword's words typed. Used by the end-to-end
// test, the random-input run and the benchmark.
#include "app/rules/Feedback.h"
#include "tests/support/Harness.h"
#include "practice/Unit19.h"

#include <QCheckBox>
#include <QStringList>

#include <map>

namespace chain {

// The screens of the chain in their order, ending with the completion screen.
inline const QStringList Order = {"TForm7",  "TForm8",  "TForm9",  "TForm10", "TForm11", "TForm12",
                                  "TForm13", "TForm14", "TForm15", "TForm16", "TForm17", "TForm18",
                                  "TForm19", "TForm20", "TForm22", "TForm21", "TForm23"};

// A data row for each exercise of the chain (the completion screen left
// out), in a column "screen".
inline void addExerciseRows()
{
    QTest::addColumn<QString>("screen");
    for (const QString &screen : Order)
        if (screen != Order.last())
            QTest::newRow(qPrintable(screen)) << screen;
}

// What a right answer is on each screen.
struct Key {
    QStringList ticked; // check boxes that must be ticked; every other one is cleared
    QString radio; // the radio button to choose
    QStringList clicked; // word labels to click, in order
    QStringList typed; // crossword: the word of each row, row 1 first
    QString judge = QStringLiteral("BitBtn1"); // the control whose click judges (for words: the last one)
    QString feedback; // the dialog text of the success, empty for none
};

inline QStringList crosswordWords()
{
    QStringList words;
    for (const TForm19::RowKey &key : TForm19::RowKeys)
        words << key.Word;
    return words;
}

inline const std::map<QString, Key> &keys()
{
    const QString well = WellDone;
    static const std::map<QString, Key> k = {
        {"TForm7", {{"CheckBox1", "CheckBox3", "CheckBox4", "CheckBox5"}, {}, {}, {}, "BitBtn1", well}},
        {"TForm8", {{"CheckBox2", "CheckBox3", "CheckBox4"}, {}, {}, {}, "BitBtn1", well}},
        {"TForm9", {{}, "RadioButton1", {}, {}, "BitBtn1", well}},
        {"TForm10", {{}, {}, {"Label4", "Label6", "Label16"}, {}, "Label18", well}},
        {"TForm11", {{}, "RadioButton3", {}, {}, "BitBtn1", well}},
        {"TForm12", {{}, "RadioButton4", {}, {}, "BitBtn1", well}},
        {"TForm13", {{"CheckBox1", "CheckBox3", "CheckBox4"}, {}, {}, {}, "BitBtn1", well}},
        {"TForm14",
         {{"CheckBox2", "CheckBox10", "CheckBox11", "CheckBox18", "CheckBox24"}, {}, {}, {}, "BitBtn1", well}},
        {"TForm15", {{"CheckBox2", "CheckBox7", "CheckBox9", "CheckBox16"}, {}, {}, {}, "BitBtn1", well}},
        {"TForm16", {{}, "RadioButton3", {}, {}, "BitBtn1", well}},
        {"TForm17", {{"CheckBox1", "CheckBox2", "CheckBox4"}, {}, {}, {}, "BitBtn1", well}},
        {"TForm18", {{"CheckBox3", "CheckBox5", "CheckBox7"}, {}, {}, {}, "BitBtn1", well}},
        {"TForm19", {{}, {}, {}, crosswordWords(), "BitBtn7", well}},
        {"TForm20", {{}, "RadioButton2", {}, {}, "BitBtn1", well}},
        {"TForm22", {{}, "RadioButton4", {}, {}, "BitBtn1", QString()}},
        {"TForm21", {{}, {}, {"Label4", "Label8", "Label11", "Label16", "Label19"}, {}, "BitBtn1", well}},
        {"TForm23", {{}, {}, {}, {}, "BitBtn1", QString()}},
    };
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
// screen and closed it (after other clicks had half answered it): a closed
// screen takes no more clicks.
inline bool prepare(TForm *screen, QString *why = nullptr)
{
    auto fail = [&](const QString &what) {
        if (why)
            *why = className(screen) + ": " + what;
        return false;
    };
    auto click = [&](QWidget *control) {
        QTest::mouseClick(control, Qt::LeftButton);
        // A click that judged shows its dialog, and the screen closes once it is dismissed.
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
    for (int row = 1; row <= key.typed.size(); ++row) {
        auto *edit = qobject_cast<QLineEdit *>(named(screen, QStringLiteral("Edit%1").arg(row)));
        QWidget *button = named(screen, QStringLiteral("BitBtn%1").arg(row));
        if (!edit || !button)
            return fail(QStringLiteral("no row %1").arg(row));
        edit->clear();
        typeText(edit, key.typed[row - 1]);
        if (row < key.typed.size() && !click(button)) // the last row's press is the judging one
            return fail("answered on the way");
    }
    return true;
}

// The click that judges the prepared answer (dialogs are left to the caller).
inline void judge(TForm *screen)
{
    QTest::mouseClick(named(screen, keys().at(className(screen)).judge), Qt::LeftButton);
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
        if (!prepare(screen, &why))
            return why;
        texts = feedbackOf([&] { judge(screen); });
        const QString feedback = keys().at(expected).feedback;
        if (texts != (feedback.isEmpty() ? QStringList() : QStringList{feedback}))
            return expected + " showed " + texts.join('|');
        if (screen->isVisible())
            return expected + " stayed open";
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return current() ? "a chain screen is still open" : QString();
}

} // namespace chain
