// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders screens to PNG files, each in its design state, and a few states a
// pupil reaches on the way:
//   screenshots OUTDIR [SHOT...]
// A shot is a screen's number (1 to 23, written to formNN.png) or one of
//   19-solved   the crossword with all seven rows solved (form19-solved.png)
//   21-marked   the paronym choice with the right words chosen (form21-marked.png)
//   feedback    the feedback dialog over the topic menu (feedback.png)
// With no shot named, all of them. Run it on the offscreen platform or a
// virtual X display; QT_SCALE_FACTOR=2 renders them at twice the size.
#include "app/rules/Feedback.h"
#include "app/Program.h"
#include "app/rules/OpenScreen.h"
#include "toolkit/TApplication.h"
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace {

QString OutDir;

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The screens a shot opened on its way, closed again.
void closeAllButMenu()
{
    for (TForm *form : Application->Forms())
        if (form != Application->MainForm && form->isVisible())
            form->Close();
    settle();
}

bool save(const QPixmap &picture, const QString &name)
{
    const QString file = QStringLiteral("%1/%2.png").arg(OutDir, name);
    if (!picture.save(file)) {
        qWarning("cannot write %s", qPrintable(file));
        return false;
    }
    qInfo("%s", qPrintable(file));
    return true;
}

template <class T> T *find(QWidget *screen, const char *name)
{
    T *found = screen->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("%s has no %s yet", screen->metaObject()->className(), name);
    return found;
}

// Runs an action that shows the feedback dialog; while the dialog is up,
// takes the shot, then dismisses the dialog.
bool whileDialogShows(const std::function<void()> &action, const std::function<bool()> &shot)
{
    bool taken = false, shown = false;
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QMessageBox *box = ActiveMessageDlg();
        if (!box || !box->isVisible() || shown)
            return;
        shown = true;
        settle();
        taken = shot();
        box->buttons().constFirst()->click();
    });
    watcher.start();
    action();
    // The dialog opens without waiting: until the watcher has dismissed it.
    // (the watcher's timer wakes the wait)
    const QDeadlineTimer deadline(5000);
    while (!(shown && !ActiveMessageDlg()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!shown)
        qWarning("no dialog was shown");
    return taken;
}

bool designState(int number)
{
    TForm *screen = OpenScreenNumber(number);
    if (!screen) {
        qWarning("no screen %d", number);
        return false;
    }
    settle();
    const bool ok = save(screen->grab(), QStringLiteral("form%1").arg(number, 2, 10, QLatin1Char('0')));
    screen->Close();
    return ok;
}

// Types each row's word and presses its "Ввод"; the seventh row's praise
// closes the crossword, so the shot is taken while the praise is shown.
bool solvedCrossword()
{
    const QStringList words = {"сладкий", "кончать", "затишье", "плотный", "ленивый", "длинный", "темнота"};
    TForm *crossword = OpenScreenNumber(19);
    settle();
    for (int row = 0; row < 6; ++row) {
        auto *edit = find<TEdit>(crossword, qPrintable(QStringLiteral("Edit%1").arg(row + 1)));
        auto *enter = find<TBitBtn>(crossword, qPrintable(QStringLiteral("BitBtn%1").arg(row + 1)));
        if (!edit || !enter)
            return false;
        edit->SetText(words[row]);
        enter->click();
    }
    auto *lastEdit = find<TEdit>(crossword, "Edit7");
    auto *lastEnter = find<TBitBtn>(crossword, "BitBtn7");
    if (!lastEdit || !lastEnter)
        return false;
    lastEdit->SetText(words[6]);
    const bool ok = whileDialogShows([&] { lastEnter->click(); },
                                     [&] { return save(crossword->grab(), "form19-solved"); });
    closeAllButMenu();
    return ok;
}

bool markedWords()
{
    TForm *choice = OpenScreenNumber(21);
    settle();
    bool ok = true;
    for (const char *name : {"Label4", "Label8", "Label11", "Label16", "Label19"}) {
        auto *word = find<TLabel>(choice, name);
        if (!word || !word->OnClick) {
            ok = false;
            continue;
        }
        word->OnClick();
    }
    settle();
    ok = ok && save(choice->grab(), "form21-marked");
    choice->Close();
    return ok;
}

// The screen as the pupil sees it: the menu, and the dialog over it, on a
// grey desktop (drawn from the two windows, so no other window gets in).
bool feedbackOverMenu()
{
    TForm *menu = Application->MainForm;
    menu->Show();
    settle();
    return whileDialogShows([] { Feedback(WellDone); },
                            [menu] {
                                QMessageBox *box = ActiveMessageDlg();
                                const QRect desktop = menu->screen()->geometry();
                                QPixmap shot(desktop.size() * menu->devicePixelRatio());
                                shot.setDevicePixelRatio(menu->devicePixelRatio());
                                shot.fill(QColor(0xa0, 0xa0, 0xa0));
                                QPainter painter(&shot);
                                painter.drawPixmap(menu->geometry().topLeft() - desktop.topLeft(), menu->grab());
                                painter.drawPixmap(box->geometry().topLeft() - desktop.topLeft(), box->grab());
                                painter.end();
                                return save(shot, "feedback");
                            });
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication app(argc, argv, ProgramTitle);
    Application->Initialize();
    const QStringList args = app.arguments();
    if (args.size() < 2)
        qFatal("usage: screenshots OUTDIR [NUMBER | 19-solved | 21-marked | feedback ...]");
    OutDir = args[1];
    QDir().mkpath(OutDir);
    QStringList shots = args.mid(2);
    if (shots.isEmpty()) {
        for (int n = 1; n <= ScreenCount; ++n)
            shots.append(QString::number(n));
        shots << "19-solved"
              << "21-marked"
              << "feedback";
    }
    CreateStartupForms();
    bool ok = true;
    for (const QString &shot : shots) {
        bool number = false;
        const int n = shot.toInt(&number);
        if (number)
            ok = designState(n) && ok;
        else if (shot == "19-solved")
            ok = solvedCrossword() && ok;
        else if (shot == "21-marked")
            ok = markedWords() && ok;
        else if (shot == "feedback")
            ok = feedbackOverMenu() && ok;
        else
            qFatal("no shot %s", qPrintable(shot));
    }
    return ok ? 0 : 1;
}
