// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random run's invariants, which hold after every event whatever it was:
// the counters of the hunt and the crossword agree with what they show, the
// dialog alone takes input while it is up, the active window is a screen on
// view, the windows keep their bands, and every exercise's own key (read
// without knowing its class) is the one of the tests' table.
#include "app/rules/Answer.h"
#include "RandomJudging.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <private/qguiapplication_p.h>

#include <algorithm>

namespace randomrun {

inline QString describe(const QWidget *w)
{
    return className(w) + " \"" + w->windowTitle() + "\"";
}

// The right words of the homophone hunt are blue, and counted.
inline QString foundCountFault(const TForm10 *form)
{
    const chain::Key &key = *keyOf(form);
    const qsizetype blue = wordsFound(form, key);
    if (form->FoundCount != blue || form->FoundCount < 0 || form->FoundCount > key.chosen.size())
        return QStringLiteral("FoundCount %1 with %2 blue right words").arg(form->FoundCount).arg(blue);
    return {};
}

inline QString solvedCountFault(const TForm19 *form)
{
    const chain::Key &key = *keyOf(form);
    const qsizetype solved = rowsSolved(form, key);
    if (form->SolvedCount != solved || form->SolvedCount < 0 || form->SolvedCount > key.typed.size())
        return QStringLiteral("SolvedCount %1 with %2 solved rows").arg(form->SolvedCount).arg(solved);
    return {};
}

// The program's key of an exercise of the chain is the tests' table's: the
// same right answers, with the same praise.
inline QString keyFault(const TForm *form)
{
    const chain::Key *table = keyOf(form);
    if (!table)
        return {};
    const AnswerKey *key = KeyOf(form);
    if (!key)
        return QStringLiteral("no key on the exercise");
    AnswerKey wanted;
    QMap<QString, QString> typed;
    for (qsizetype row = 0; row < table->typed.size(); ++row)
        typed.insert(table->edits[row], table->typed[row]);
    wanted.append({{table->chosen, typed}, table->feedback});
    for (const chain::Alternative &other : table->also)
        wanted.append({Choose(other.chosen), other.praise});
    if (key->size() != wanted.size())
        return QStringLiteral("%1 right answers in its key, %2 in the table").arg(key->size()).arg(wanted.size());
    for (qsizetype i = 0; i < wanted.size(); ++i)
        if (!((*key)[i].Wanted == wanted[i].Wanted) || (*key)[i].Praise != wanted[i].Praise)
            return "its key's answer " + (*key)[i].Wanted.ToText() + " \"" + (*key)[i].Praise + "\", the table's "
                + wanted[i].Wanted.ToText() + " \"" + wanted[i].Praise + "\"";
    return {};
}

// While the dialog is up it alone takes input, the focus inside it; it
// comes up with the focus on "OK".
inline QString dialogFault(QMessageBox *box, bool justShown)
{
    for (TForm *form : Application->CreatedForms())
        if (form->isVisible() && form->windowHandle()
            && !QGuiApplicationPrivate::instance()->isWindowBlocked(form->windowHandle()))
            return (describe(form) + " takes input while the dialog is up");
    if (QApplication::activeWindow() != box)
        return ("the dialog is up but not the active window");
    QWidget *focus = QApplication::focusWidget();
    if (justShown ? focus != box->buttons().constFirst() : !focus || focus->window() != box)
        return (QStringLiteral("the dialog is up with the focus on %1").arg(focus ? describe(focus) : "nothing"));
    return {};
}

// The active window is a screen on view, and the focus lies inside it.
inline QString activeFault()
{
    QWidget *active = QApplication::activeWindow();
    if (!active)
        return {};
    if (qobject_cast<QMenu *>(active) && active->isVisible())
        return {}; // an edit's own context menu
    auto *form = qobject_cast<TForm *>(active);
    if (!form || !form->isVisible() || !Application->CreatedForms().contains(form))
        return ("the active window is " + describe(active) + ", not a screen on view");
    if (QWidget *focus = QApplication::focusWidget(); focus && focus->window() != active)
        return (QStringLiteral("the focus is on %1 of %2, outside the active window %3")
                    .arg(focus->objectName(), describe(focus->window()), describe(active)));
    return {};
}

inline QString bandsFault(TForm *menu)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QList<TForm *> stack;
    for (TForm *form : Application->CreatedForms()) {
        if (!form->isVisible() || form->isMinimized())
            continue;
        const QRect at = form->frameGeometry();
        if (form->Align == alTop) {
            stack.append(form);
        } else if (form->WindowState == wsMaximized) {
            // Offscreen, the platform maximises to the whole screen: the
            // work area changed here is known to Qt's screen alone.
            if (!at.contains(area))
                return (QStringLiteral("%1 does not fill the work area: %2,%3 %4x%5, state %6")
                            .arg(describe(form))
                            .arg(at.x())
                            .arg(at.y())
                            .arg(at.width())
                            .arg(at.height())
                            .arg(int(form->windowState())));
        } else if (at != form->BoundsRect()) {
            return (describe(form) + " has moved from its design bounds");
        }
    }
    std::stable_sort(stack.begin(), stack.end(),
                     [](TForm *a, TForm *b) { return a->frameGeometry().top() < b->frameGeometry().top(); });
    if (stack.isEmpty() || stack.first() != menu)
        return ("the menu is not at the top of the band stack");
    int top = area.top();
    const bool managed = QGuiApplication::platformName() != QLatin1String("offscreen");
    for (TForm *form : stack) {
        const QRect at = form->frameGeometry();
        // A window manager pulls a band that would reach below the
        // screen back onto it: on X such a band is left to it.
        if (managed && top + form->BoundsRect().height() > area.bottom() + 1)
            break;
        // A band may be cut short of its bounds (so that the one below shows whole), never taller.
        if (at.left() != area.left() || at.width() != area.width() || at.top() != top
            || at.height() > form->BoundsRect().height())
            return (QStringLiteral("%1 stands at %2,%3 %4x%5 off its band (top %6 expected)")
                        .arg(describe(form))
                        .arg(at.x())
                        .arg(at.y())
                        .arg(at.width())
                        .arg(at.height())
                        .arg(top));
        top += at.height();
    }
    return {};
}

} // namespace randomrun
