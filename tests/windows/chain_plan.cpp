// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the plan the end-to-end run of the installed program follows
// (windows_e2e.sh): where to click, in each screen's window, for one wrong
// answer and then the right one on every screen of the chain, what to type,
// and how many feedback dialogs each click brings. It finds them by running
// the chain itself, on Qt's offscreen platform, with the program's own
// screens, so the plan follows the screens as they are built.
//   chain_plan FILE
// Lines, tab-separated: "menu CAPTION X Y EXIT-X EXIT-Y" (its "Практика" and
// "Выход"), "screen CAPTION",
// "click X Y DIALOGS CONTROL", "type X Y WORD", "exit X Y" (the completion
// screen's "Выход"); X and Y in the window's client area.
#include "tests/support/Chain.h"

#include <QFile>
#include <QPointer>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream *Plan = nullptr;

QPoint centre(TForm *screen, QWidget *control)
{
    return control->mapTo(screen, control->rect().center());
}

void line(const QStringList &fields)
{
    *Plan << fields.join(QLatin1Char('\t')) << '\n';
}

// Clicks the control and writes the click with the dialogs it brought.
// (A click that solves the screen releases it, its controls too, by the time
// its box's step has run.)
int click(TForm *screen, QWidget *control)
{
    const QPoint at = centre(screen, control);
    const QString name = control->objectName();
    const int dialogs = int(feedbackOf([&] { QTest::mouseClick(control, Qt::LeftButton); }).size());
    line({"click", QString::number(at.x()), QString::number(at.y()), QString::number(dialogs), name});
    return dialogs;
}

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "chain_plan: %s\n", qPrintable(why));
    std::exit(1);
}

// A word of the screen that is no part of its answer.
QWidget *wrongWord(TForm *screen, const chain::Key &key)
{
    for (TLabel *label : screen->findChildren<TLabel *>())
        if (label->OnClick && !key.clicked.contains(label->objectName()) && label->objectName() != key.judge)
            return label;
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication app(argc, argv, ProgramTitle);
    Application->Initialize();
    if (argc != 2)
        fail("usage: chain_plan FILE");
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail("cannot write " + file.fileName());
    QTextStream plan(&file);
    plan.setEncoding(QStringConverter::Utf8);
    Plan = &plan;

    TForm *menu = startProgram<TForm>();
    QWidget *practice = chain::named(menu, "BitBtn1");
    const QPoint at = centre(menu, practice);
    const QPoint exit = centre(menu, chain::named(menu, "BitBtn2"));
    line({"menu", menu->windowTitle(), QString::number(at.x()), QString::number(at.y()), QString::number(exit.x()),
          QString::number(exit.y())});
    QTest::mouseClick(practice, Qt::LeftButton);
    for (const QString &expected : chain::Order) {
        TForm *screen = chain::current();
        if (!screen || className(screen) != expected)
            fail(expected + " did not open");
        line({"screen", screen->windowTitle()});
        const chain::Key &key = chain::keys().at(expected);
        QWidget *judge = chain::named(screen, key.judge);
        if (expected == "TForm23") {
            const QPoint exit = centre(screen, judge);
            line({"exit", QString::number(exit.x()), QString::number(exit.y())});
            break;
        }
        // A wrong answer first: the judging click on the untouched screen, or
        // on a screen judged by its last right word, a word that is none.
        QWidget *wrong = key.judge.startsWith("Label") ? wrongWord(screen, key) : judge;
        if (!wrong || click(screen, wrong) == 0 || !screen->isVisible())
            fail(expected + ": no wrong answer with a dialog");
        for (QCheckBox *box : screen->findChildren<QCheckBox *>())
            if (box->isChecked() != key.ticked.contains(box->objectName()))
                click(screen, box);
        if (!key.radio.isEmpty())
            click(screen, chain::named(screen, key.radio));
        for (const QString &name : key.clicked)
            if (name != key.judge)
                click(screen, chain::named(screen, name));
        for (int row = 1; row <= key.typed.size(); ++row) {
            auto *edit = qobject_cast<QLineEdit *>(chain::named(screen, QStringLiteral("Edit%1").arg(row)));
            const QPoint in = centre(screen, edit);
            line({"type", QString::number(in.x()), QString::number(in.y()), key.typed[row - 1]});
            QTest::mouseClick(edit, Qt::LeftButton);
            edit->clear();
            typeText(edit, key.typed[row - 1]);
            if (row < key.typed.size())
                click(screen, chain::named(screen, QStringLiteral("BitBtn%1").arg(row)));
        }
        const QPointer<TForm> answered = screen;
        const int dialogs = click(screen, judge);
        if (dialogs != (key.feedback.isEmpty() ? 0 : 1) || (answered && answered->isVisible()))
            fail(expected + ": the right answer did not hand on");
    }
    plan.flush();
    return 0;
}
