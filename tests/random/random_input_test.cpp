// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random-input run over the whole program: clicks anywhere on the
// windows on view, keys, typing, dialogs dismissed every way, windows closed
// by their frame, the menu minimised and restored, the work area changed,
// and now and then the right answer of the screen in front, so that the run
// goes deep into the chain (and, rarely, an exercise opened directly).
//
// The program runs as its entry runs it, in the real event loop; the run is
// driven from inside that loop. This file makes the events and follows the
// chain; what each press must do is RandomJudging.h's, what must hold after
// every event RandomInvariants.h's. After every event the outcome is judged
// against the tests' own table of the chain (tests/support/chain.json) and the moves between screens: a right
// answer closes its screen and opens exactly its successor, with its success
// text; a wrong answer shows the wrong-answer text and leaves the screen as
// it was; no other event opens or closes a screen it may not, and no dialog
// comes that the event did not call for. The program's invariants are checked
// too. When the menu is closed the event loop must end, and the run starts
// the program afresh.
//
//   WORD_GROUPS_RANDOM_EVENTS  number of events (default 2000)
//   WORD_GROUPS_RANDOM_SEED    seed (default: the two seeds of the short run)
//   WORD_GROUPS_RANDOM_TRACE   print every event as it goes
#include "RandomInvariants.h"
#include "RandomJudging.h"

#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <deque>
#include <optional>

namespace {

using namespace randomrun;
using Sync = QWindowSystemInterface::SynchronousDelivery;

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

const int DefaultEvents = 2000;
// A run of the default length must follow the chain by right answers at least
// this far (most seeds complete it; every seed tried gets past the crossword).
const QString ShortRunDepth = QStringLiteral("TForm13");

// In a fixed order (creation order, then the dialog), so that a seed always
// makes the same run.
QList<QWidget *> windowsOnView()
{
    QList<QWidget *> shown;
    for (TForm *w : Application->CreatedForms())
        if (w->isVisible() && !w->isMinimized() && w->windowHandle())
            shown.append(w);
    if (QMessageBox *box = ActiveMessageDlg(); box && box->isVisible())
        shown.append(box);
    return shown;
}

QList<QMessageBox *> feedbackDialogs()
{
    QList<QMessageBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

// Open files, sockets and pipes. The wake-up handles of Qt's pooled threads
// (which picture scaling starts and which expire when idle) are left out.
int openFileDescriptors()
{
    int open = 0;
    for (const QFileInfo &fd :
         QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = fd.symLinkTarget();
        if (!target.isEmpty() && !target.endsWith(QLatin1String("anon_inode:[eventfd]")))
            ++open;
    }
    return open;
}

int serial(const QObject *form)
{
    return form->property("randomRunSerial").toInt();
}

class RandomRun : public QObject {
public:
    RandomRun(quint32 seed, int events)
        : Rng(seed)
        , Remaining(events)
    {
        // A dialog is driven, with the steps made while it is up, from inside
        // the step that showed it: this watcher goes on with the run from
        // there. A timer does not fire again while its own slot runs, so one
        // dialog is driven at a time.
        Watcher.setInterval(0);
        connect(&Watcher, &QTimer::timeout, this, &RandomRun::driveDialog);
        // Closing the menu ends the event loop at its next turn; this fires
        // if it goes on instead (a quit that was cancelled).
        EndWatch.setSingleShot(true);
        EndWatch.setInterval(3000);
        connect(&EndWatch, &QTimer::timeout, this, [this] {
            fault("the menu was closed but the event loop went on: the quit did not end it");
            QCoreApplication::exit(1);
        });
        qApp->installEventFilter(this);
    }

    // Runs the program again and again, as its entry does, until the events are used up.
    void run()
    {
        Watcher.start();
        while (Remaining > 0 && Faults.isEmpty()) {
            CreateStartupForms();
            StartupForms.clear();
            for (TForm *form : Application->CreatedForms())
                StartupForms.append(form);
            QTimer::singleShot(0, this, &RandomRun::life);
            Application->Run();
            EndWatch.stop();
            if (!Application->CreatedForms().isEmpty())
                fault(QStringLiteral("%1 windows outlived the program").arg(Application->CreatedForms().size()));
            Application->Reset();
        }
        Watcher.stop();
    }

    int Done = 0;
    int Restarts = 0;
    int DialogsShown = 0;
    int ChainsCompleted = 0;
    int Deepest = -1; // the furthest screen of the chain reached by right answers, by its index
    QStringList Faults;

private:
    QRandomGenerator Rng;
    int Remaining;
    QTimer Watcher;
    QTimer EndWatch;
    std::deque<QString> Log; // the last events, for the report of a fault
    QMessageBox *Driven = nullptr;
    QList<QPointer<TForm>> StartupForms;
    int Lives = 0;
    int BaselineFds = -1;
    int BaselineWindows = -1;
    int NextSerial = 1;
    // The first applause opens the sound library's cache for good.
    int FdsBeforeApplause = -1;
    int SoundFds = 0;

    // A screen as the run knows it: a form may be released (and its address
    // reused) within the event that closed it.
    struct Seen {
        QPointer<TForm> form;
        int serial = 0;
        QString cls;
        QString name; // class and caption
        int depth = -1; // its place in a chain followed by right answers, if any
        bool alive() const { return form && form->isVisible(); }
    };
    struct Judging {
        Seen screen;
        Expected expected;
        Snapshot before;
        QStringList texts;
        QPointer<QWidget> control;
        std::optional<Snapshot> after; // as the handler left it, where that is known apart from later events
    };
    // What one event did: the window it went to, the judgings it made, the
    // dialogs they showed, and the screens as they were before it.
    struct Step {
        QPointer<QWidget> target;
        int targetSerial = 0; // the target's, if it is a screen
        QString targetName;
        QString opened; // a screen opened directly by the run
        QList<Judging> judgings;
        QStringList strayTexts;
        QList<QPair<Seen, Snapshot>> before;
        void aim(QWidget *w)
        {
            target = w;
            targetSerial = serial(w);
            targetName = describe(w);
        }
    };
    Step *Current = nullptr;

    int pick(int n) { return int(Rng.bounded(quint32(n))); }
    bool chance(int percent) { return pick(100) < percent; }
    template <class T> T any(const QList<T> &list) { return list[pick(int(list.size()))]; }

    void note(const QString &event)
    {
        Log.push_back(QStringLiteral("%1: %2").arg(Done).arg(event));
        if (qEnvironmentVariableIsSet("WORD_GROUPS_RANDOM_TRACE"))
            std::fprintf(stderr, "%s\n", qPrintable(Log.back()));
        if (Log.size() > 40)
            Log.pop_front();
    }

    void fault(const QString &what)
    {
        if (!Faults.isEmpty())
            return;
        QStringList report{QStringLiteral("after event %1: %2").arg(Done).arg(what), "last events:"};
        for (const QString &e : Log)
            report << "  " + e;
        Faults << report.join('\n');
        Remaining = 0;
    }

    // ---- one life of the program, inside its event loop

    void life()
    {
        TForm *menu = Application->MainForm;
        if (!menu || !QTest::qWaitForWindowActive(menu))
            return fault("the menu did not become active at start-up");
        checkResources();
        while (Remaining > 0 && Faults.isEmpty() && !Application->Terminated())
            step();
        if (Application->Terminated()) {
            ++Restarts;
            note("the program ended; start it again");
        } else {
            // The run is over: end the program the way the pupil does.
            note("close the menu by its frame");
            QWindowSystemInterface::handleCloseEvent<Sync>(Application->MainForm->windowHandle());
            if (!Application->Terminated())
                fault("closing the menu did not end the program");
        }
        EndWatch.start();
    }

    void checkResources()
    {
        // The first life sets up what the platform keeps for good; from the
        // second on nothing may be left over from the one before.
        const int fds = openFileDescriptors();
        int windows = 0; // screens and dialogs alive
        for (QWidget *w : QApplication::allWidgets())
            if (qobject_cast<TForm *>(w) || qobject_cast<QMessageBox *>(w))
                ++windows;
        if (++Lives == 2) {
            BaselineFds = fds;
            BaselineWindows = windows;
        } else if (Lives > 2 && (fds > BaselineFds + SoundFds || windows > BaselineWindows)) {
            fault(QStringLiteral("start %1 of the program: %2 open files and %3 windows, %4 and %5 at the second")
                      .arg(Lives)
                      .arg(fds)
                      .arg(windows)
                      .arg(BaselineFds)
                      .arg(BaselineWindows));
        }
    }

    // ---- events

    void step()
    {
        --Remaining;
        ++Done;
        Step record;
        Step *outer = Current;
        Current = &record;
        for (TForm *form : Application->CreatedForms()) {
            // A screen on view has its number; one shown during the step
            // (built ahead hidden, or new) is the step's opening.
            if (!form->isVisible())
                continue;
            if (!serial(form))
                form->setProperty("randomRunSerial", NextSerial++);
            watchButtons(form);
            record.before.append({seen(form), snapshot(form)});
        }
        if (QMessageBox *box = ActiveMessageDlg(); box && box->isVisible() && chance(60))
            dismissDialog(box);
        else
            randomEvent();
        settle();
        // The step after a dialog runs as it is dismissed: what it does (the
        // answered screen closed, its successor open) belongs to the event
        // that showed the dialog, judged once the dialog's events are over.
        const bool dismissedTheDriven = Driven && ActiveMessageDlg() != Driven;
        if (!Application->Terminated() && Faults.isEmpty() && !dismissedTheDriven)
            judgeOutcome(record);
        Current = outer;
        if (!outer) // a closed screen is released once its handler has returned
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        check(!outer);
    }

    // The presses of every button on view are watched: a press comes before
    // the handler runs, so the screen is judged as it was.
    void watchButtons(TForm *form)
    {
        if (form->property("randomRunWatched").toBool())
            return;
        form->setProperty("randomRunWatched", true);
        for (TBitBtn *button : form->findChildren<TBitBtn *>()) {
            connect(button, &QAbstractButton::pressed, this, [this, form, button] { judged(form, button); });
            // Connected after the handler: runs once it has returned.
            connect(button, &QAbstractButton::clicked, this, [this, form, button] {
                if (Current && !Current->judgings.isEmpty() && Current->judgings.last().control == button
                    && form->isVisible())
                    Current->judgings.last().after = snapshot(form);
            });
        }
    }

    // The words of the hunt judge as they are clicked.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            if (auto *word = qobject_cast<TLabel *>(watched))
                if (const chain::Key *key = keyOf(word->window()); key && judgedBy(*key) == Judged::ByWords)
                    judged(static_cast<TForm *>(word->window()), word);
        return false;
    }

    static Seen seen(TForm *form)
    {
        const QVariant depth = form->property("randomRunDepth");
        return {form, serial(form), className(form), describe(form), depth.isValid() ? depth.toInt() : -1};
    }

    void judged(TForm *form, QWidget *control)
    {
        const Expected expected = judgingOf(form, control);
        if (!Current || expected.outcome == Outcome::NotJudging)
            return;
        if (FdsBeforeApplause < 0 && expected.outcome == Outcome::Right
            && chain::next(className(form)) == chain::Completion())
            FdsBeforeApplause = openFileDescriptors();
        Current->judgings.append({seen(form), expected, snapshot(form), {}, control, {}});
    }

    void settle()
    {
        QCoreApplication::processEvents();
        // The applause holds the input until its end: the events of the run
        // come after it, as a pupil's would take effect.
        if (InputHold::Holding())
            (void)QTest::qWaitFor([] { return !InputHold::Holding(); }, 15000);
        // Enter on the dialog presses OK as an animated click, a moment later:
        // wait for it, so that the same seed always makes the same run.
        if (QMessageBox *box = ActiveMessageDlg(); box && box->isVisible() && box->buttons().constFirst()->isDown())
            (void)QTest::qWaitFor([box] { return !box->isVisible(); }, 1000);
    }

    void dismissDialog(QMessageBox *box)
    {
        QWindow *window = box->windowHandle();
        Current->aim(box);
        switch (pick(5)) {
        case 0: {
            QWidget *ok = box->buttons().constFirst();
            note("dialog: click OK");
            clickInside(window, Qt::LeftButton, ok->mapTo(box, ok->rect().center()));
            break;
        }
        case 1:
            note("dialog: Enter");
            key(window, Qt::Key_Return);
            break;
        case 2:
            note("dialog: Space");
            key(window, Qt::Key_Space, {}, " ");
            break;
        case 3:
            note("dialog: Esc");
            key(window, Qt::Key_Escape);
            break;
        default:
            note("dialog: close box");
            QWindowSystemInterface::handleCloseEvent<Sync>(window);
            break;
        }
    }

    void key(QWindow *window, int k, Qt::KeyboardModifiers mods = {}, const QString &text = {})
    {
        QWindowSystemInterface::handleKeyEvent<Sync>(window, QEvent::KeyPress, k, mods, text);
        QWindowSystemInterface::handleKeyEvent<Sync>(window, QEvent::KeyRelease, k, mods, text);
    }

    void randomEvent()
    {
        const QList<QWidget *> shown = windowsOnView();
        TForm *menu = Application->MainForm;
        const bool dialogUp = ActiveMessageDlg() != nullptr;
        const int roll = pick(1000);
        if (menu->isMinimized() && roll < 300) {
            note("restore the menu");
            Current->aim(menu);
            QWindowSystemInterface::handleWindowStateChanged<Sync>(menu->windowHandle(), Qt::WindowNoState);
        } else if (roll < 350 && !shown.isEmpty()) {
            clickControl(any(shown));
        } else if (roll < 500 && !shown.isEmpty()) {
            QWidget *w = any(shown);
            const QPoint at(pick(w->width()), pick(w->height()));
            if (endsProgram(w, w->childAt(at)) && !chance(20))
                return;
            note(QStringLiteral("click %1 at %2,%3").arg(describe(w)).arg(at.x()).arg(at.y()));
            Current->aim(w);
            clickInside(w->windowHandle(), Qt::LeftButton, at);
        } else if (roll < 820) {
            randomKey();
        } else if (roll < 900) {
            rightAnswer(roll < 880);
        } else if (roll < 930) {
            note("Практика");
            Current->aim(menu);
            if (QWidget *practice = chain::named(menu, "BitBtn1"); practice && !menu->isMinimized())
                clickInside(menu->windowHandle(), Qt::LeftButton, practice->mapTo(menu, practice->rect().center()));
        } else if (roll < 960 && !shown.isEmpty()) {
            QWidget *w = any(shown);
            // The menu closes the program: rarer, so that runs get deep.
            if (w == menu && !chance(20))
                return;
            note("close by the frame: " + describe(w));
            Current->aim(w);
            QWindowSystemInterface::handleCloseEvent<Sync>(w->windowHandle());
        } else if (roll < 965) {
            // A shortcut into the chain, so that every screen is reached
            // often; the pupil has no such way while a dialog is up.
            const int number = 7 + pick(17);
            if (dialogUp)
                return;
            note(QStringLiteral("open TForm%1").arg(number));
            Current->opened = QStringLiteral("TForm%1").arg(number);
            OpenScreenNumber(number);
        } else if (roll < 975) {
            if (!menu->isMinimized()) {
                note("minimise the menu");
                Current->aim(menu);
                QWindowSystemInterface::handleWindowStateChanged<Sync>(menu->windowHandle(), Qt::WindowMinimized);
            }
        } else {
            changeWorkArea();
        }
    }

    // A click at a point of the window's own coordinates. A point outside the
    // size the window system has for it (a window manager may not have framed
    // a new size yet) is no click a pupil could make: skipped.
    static void clickInside(QWindow *window, Qt::MouseButton button, QPoint at)
    {
        if (QRect(QPoint(), window->geometry().size()).contains(at))
            QTest::mouseClick(window, button, {}, at);
    }

    // The menu's "Выход" ends the program: pressed rarely, like the menu's
    // close box, so that runs get deep into the chain.
    static bool endsProgram(const QWidget *window, const QWidget *control)
    {
        return window && window == Application->MainForm && control
            && control->objectName() == QLatin1String("BitBtn2");
    }

    void clickControl(QWidget *window)
    {
        QList<QWidget *> controls;
        for (QWidget *c : window->findChildren<QWidget *>())
            if (c->isVisible() && !c->objectName().isEmpty() && !c->objectName().startsWith("qt_"))
                controls.append(c);
        if (controls.isEmpty())
            return;
        QWidget *c = any(controls);
        const QPoint at = c->mapTo(window, QPoint(pick(qMax(1, c->width())), pick(qMax(1, c->height()))));
        if (!window->rect().contains(at))
            return; // scrolled out of a narrow window
        if (endsProgram(window, c) && !chance(20))
            return;
        note(QStringLiteral("click %1 %2").arg(describe(window), c->objectName()));
        Current->aim(window);
        clickInside(window->windowHandle(), chance(90) ? Qt::LeftButton : Qt::RightButton, at);
    }

    void randomKey()
    {
        QWindow *window = QGuiApplication::focusWindow();
        if (!window || !window->isVisible() || (window->windowStates() & Qt::WindowMinimized))
            return;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == window)
                Current->aim(w);
        static const QString letters = QStringLiteral("сладкийкончатьзатишьеплотныйленивыйдлинныйтемнотаabcXYZ 1");
        const int roll = pick(100);
        if (roll < 30) {
            const QString text(letters[pick(int(letters.size()))]);
            note("type " + text);
            key(window, Qt::Key_unknown, {}, text);
            return;
        }
        struct Key {
            int code;
            Qt::KeyboardModifiers mods;
            const char *name;
            const char *text;
        };
        static const Key keys[] = {
            {Qt::Key_Return, {}, "Enter", "\r"},
            {Qt::Key_Enter, {}, "keypad Enter", "\r"},
            {Qt::Key_Escape, {}, "Esc", "\x1b"},
            {Qt::Key_Space, {}, "Space", " "},
            {Qt::Key_Tab, {}, "Tab", "\t"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", ""},
            {Qt::Key_Left, {}, "Left", ""},
            {Qt::Key_Right, {}, "Right", ""},
            {Qt::Key_Up, {}, "Up", ""},
            {Qt::Key_Down, {}, "Down", ""},
            {Qt::Key_Backspace, {}, "Backspace", "\b"},
            {Qt::Key_Return, Qt::ShiftModifier, "Shift+Enter", "\r"},
            {Qt::Key_Escape, Qt::ControlModifier, "Ctrl+Esc", ""},
            {Qt::Key_F4, Qt::AltModifier, "Alt+F4", ""},
        };
        const Key &k = keys[pick(int(std::size(keys)))];
        // Alt+F4 closes the window in front: as rare as other closes.
        if (k.code == Qt::Key_F4 && !chance(10))
            return;
        const bool presses = k.code == Qt::Key_Return || k.code == Qt::Key_Enter || k.code == Qt::Key_Space;
        if (presses && endsProgram(Current->target, QApplication::focusWidget()) && !chance(20))
            return;
        note(QStringLiteral("key %1 to %2").arg(k.name, window->title()));
        key(window, k.code, k.mods, QString::fromLatin1(k.text));
    }

    // The right answer of the chain screen in front; with judge, its judging click too.
    void rightAnswer(bool judge)
    {
        // Mostly the screen furthest along a chain followed so far, else the one opened last.
        TForm *screen = chain::current();
        int furthest = -1;
        for (TForm *form : Application->CreatedForms())
            if (const QVariant depth = form->property("randomRunDepth");
                form->isVisible() && depth.isValid() && depth.toInt() > furthest && chance(70)) {
                furthest = depth.toInt();
                screen = form;
            }
        if (!screen || screen->isMinimized() || ActiveMessageDlg())
            return;
        note(QStringLiteral("right answer on %1%2").arg(className(screen), judge ? " and judge" : ""));
        Current->aim(screen);
        if (!chain::prepare(screen))
            return;
        if (judge)
            chain::judge(screen);
    }

    void changeWorkArea()
    {
        // On a real X server the work area is the server's (and a window
        // manager's, which places windows by it): the run plays the task bar
        // offscreen only, where Qt's screen is all there is.
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            return;
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect whole = screen->geometry();
        QRect area = whole;
        const int bar = 20 + pick(40);
        switch (pick(5)) {
        case 0: area.setBottom(whole.bottom() - bar); break;
        case 1: area.setTop(whole.top() + bar); break;
        case 2: area.setLeft(whole.left() + bar); break;
        case 3: area.setRight(whole.right() - bar); break;
        default: break; // no task bar
        }
        note(QStringLiteral("work area %1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()));
        QWindowSystemInterface::handleScreenGeometryChange(screen, whole, area);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    // ---- the dialog's own loop

    void driveDialog()
    {
        QMessageBox *box = ActiveMessageDlg();
        if (!box || !box->isVisible() || box == Driven)
            return;
        ++DialogsShown;
        if (Current && Current->judgings.isEmpty())
            judgedByKey();
        if (Current && !Current->judgings.isEmpty())
            Current->judgings.last().texts.append(box->text());
        else if (Current)
            Current->strayTexts.append(box->text());
        QMessageBox *outer = Driven;
        Driven = box;
        check(false, true);
        while (box == ActiveMessageDlg() && box->isVisible()) {
            if (Remaining <= 0 || !Faults.isEmpty()) {
                box->done(0); // the run is over: let the handler finish
                break;
            }
            step();
        }
        Driven = outer;
    }

    // A word of the hunt pressed by a key rather than clicked shows up by
    // its dialog: it is judged by the state the hunt is in as the dialog
    // comes (a hint changes nothing; the fourth word found is the success).
    void judgedByKey()
    {
        auto *hunt = qobject_cast<TForm *>(Current->target.data());
        const chain::Key *key = hunt ? keyOf(hunt) : nullptr;
        if (!key || judgedBy(*key) != Judged::ByWords)
            return;
        const QString text = ActiveMessageDlg()->text();
        const bool hint = text != key->feedback;
        const Expected expected = hint                     ? Expected{Outcome::Hint, text}
            : wordsFound(hunt, *key) == key->chosen.size() ? Expected{Outcome::Right, key->feedback}
                                                           : Expected{Outcome::WordFound};
        Current->judgings.append({seen(hunt), expected, snapshot(hunt), {}, nullptr, {}});
    }

    // ---- the outcome of one event

    void judgeOutcome(const Step &step)
    {
        if (!step.strayTexts.isEmpty())
            return fault("the dialog \"" + step.strayTexts.join(" | ") + "\" after an event that judged nothing");
        for (const Judging &j : step.judgings)
            if (QString why = textFault(j); !why.isEmpty())
                return fault(j.screen.name + ": " + why);
        const Judging *last = step.judgings.isEmpty() ? nullptr : &step.judgings.last();
        for (const Judging &j : step.judgings)
            if (&j != last && (j.expected.outcome == Outcome::Right || j.expected.outcome == Outcome::Leaves))
                return fault(j.screen.name + " was answered, then judged again in the same event");
        const Outcome outcome = last ? last->expected.outcome : Outcome::None;
        const bool leaves = outcome == Outcome::Right || outcome == Outcome::Leaves;

        // Closed screens: the one answered rightly, or the one the event went to.
        bool targetClosed = false;
        for (const auto &[screen, before] : step.before) {
            if (screen.alive())
                continue;
            const bool answered = last && screen.serial == last->screen.serial;
            targetClosed |= screen.serial == step.targetSerial;
            if (answered && leaves)
                continue;
            if (screen.serial == step.targetSerial && (!last || outcome == Outcome::None))
                continue; // closed by its frame, Alt+F4, Esc or a close button, or left for the next page
            return fault(QStringLiteral("%1 closed by an event that %2")
                             .arg(screen.name, last ? "judged " + last->screen.name : "was not its own"));
        }
        if (last && leaves && last->screen.alive())
            return fault(last->screen.name + " was answered rightly but stays open");

        // Opened screens: exactly the successor of a right answer, or a move of the table.
        QList<TForm *> opened;
        QStringList openedNames;
        for (TForm *form : Application->CreatedForms())
            if (!serial(form) && form->isVisible()) {
                opened << form;
                openedNames << className(form);
            }
        QString allowed;
        if (outcome == Outcome::Right)
            allowed = chain::next(last->screen.cls);
        else if (!step.opened.isEmpty())
            allowed = step.opened;
        else if (step.targetSerial && !last)
            for (const chain::Link &m : chain::links())
                if (step.targetName.startsWith(m.from + ' ') && openedNames == QStringList{m.to}
                    && targetClosed == m.closes)
                    allowed = m.to;
        if (openedNames != (allowed.isEmpty() ? QStringList() : QStringList{allowed}))
            return fault(QStringLiteral("%1 opened [%2] where [%3] fits")
                             .arg(last                            ? "judging " + last->screen.name
                                      : step.targetName.isEmpty() ? "an event"
                                                                  : step.targetName,
                                  openedNames.join(", "), allowed));
        if (openedNames == QStringList{chain::Completion()} && outcome == Outcome::Right && !SoundFds && Lives >= 2)
            SoundFds = std::max(0, openFileDescriptors() - FdsBeforeApplause);
        for (TForm *form : opened) {
            form->setProperty("randomRunSerial", NextSerial++);
            followChain(last, step, form);
        }

        // What a judging leaves on its screen.
        if (last && last->screen.alive()) {
            const Snapshot after = last->after.value_or(snapshot(last->screen.form));
            const QStringList changed = differences(last->before, after);
            const bool unchanged = outcome == Outcome::Wrong || outcome == Outcome::Hint || outcome == Outcome::None;
            if (unchanged && !changed.isEmpty())
                return fault(last->screen.name + ": judged and left changed: " + changed.join("; "));
            if (outcome == Outcome::RowSolved || outcome == Outcome::WordFound) {
                const QString counter = outcome == Outcome::RowSolved ? "SolvedCount" : "FoundCount";
                if (changed.size() != 2 || after.value(counter).toInt() != last->before.value(counter).toInt() + 1)
                    return fault(last->screen.name + ": one more row or word expected, found: " + changed.join("; "));
            }
        }
        // Every screen the event did not go to is as it was.
        for (const auto &[screen, before] : step.before) {
            if (!screen.alive() || screen.serial == step.targetSerial || (last && screen.serial == last->screen.serial))
                continue;
            if (const QStringList changed = differences(before, snapshot(screen.form)); !changed.isEmpty())
                return fault(screen.name + " changed by an event on another window: " + changed.join("; "));
        }
    }

    static QString textFault(const Judging &j)
    {
        for (const QString &text : j.texts)
            if (!FeedbackTexts.contains(text))
                return "an unknown dialog text \"" + text + "\"";
        QStringList expected;
        switch (j.expected.outcome) {
        case Outcome::Right:
            if (!j.expected.text.isEmpty())
                expected << j.expected.text;
            break;
        case Outcome::Wrong: expected << WrongAnswer; break;
        case Outcome::Hint: expected << j.expected.text; break;
        default: break;
        }
        if (j.texts != expected)
            return QStringLiteral("the dialogs [%1] where [%2] fit the answer")
                .arg(j.texts.join(" | "), expected.join(" | "));
        return {};
    }

    // A chain is followed from a TForm7 opened by the pupil, screen by
    // screen, by right answers only: a shortcut starts none.
    void followChain(const Judging *last, const Step &step, TForm *opened)
    {
        int depth = -1;
        if (last && last->expected.outcome == Outcome::Right && last->screen.depth >= 0)
            depth = last->screen.depth + 1;
        else if (!last && step.targetSerial && step.opened.isEmpty() && className(opened) == chain::Order.first())
            depth = 0;
        if (depth < 0)
            return;
        if (chain::Order.indexOf(className(opened)) != depth)
            return fault(QStringLiteral("%1 opened at step %2 of the chain").arg(className(opened)).arg(depth));
        opened->setProperty("randomRunDepth", depth);
        Deepest = std::max(Deepest, depth);
        if (depth == chain::Order.size() - 1)
            ++ChainsCompleted;
    }

    // ---- invariants

    void check(bool outermost, bool justShown = false)
    {
        TForm *menu = Application->MainForm;
        if (Application->Terminated() || !Faults.isEmpty())
            return;
        if (!menu || !menu->isVisible())
            return fault("the menu is not on view");
        int menus = 0, builtAhead = 0;
        for (TForm *form : Application->CreatedForms()) {
            if (className(form) == chain::Menu())
                ++menus;
            // A closed screen is released; only the start-up ones stay
            // hidden, and the one the chain builds ahead: never shown yet,
            // the successor of a chain screen on view.
            if (!outermost || form->isVisible() || StartupForms.contains(form))
                continue;
            bool ahead = !form->windowHandle() && form->Client();
            if (ahead) {
                ahead = false;
                for (TForm *shown : visibleScreens())
                    ahead = ahead || chain::next(className(shown)) == className(form);
            }
            if (!ahead)
                return fault(describe(form) + " is closed but still alive");
            if (++builtAhead > 1)
                return fault(QStringLiteral("%1 screens built ahead").arg(builtAhead));
        }
        if (menus != 1)
            return fault(QStringLiteral("%1 instances of the menu").arg(menus));
        const QList<QMessageBox *> boxes = feedbackDialogs();
        if (boxes.size() > 1)
            return fault(QStringLiteral("%1 dialogs at once").arg(boxes.size()));
        for (QMessageBox *box : boxes)
            if (box->objectName() != "MessageDlg")
                return fault("an error box: " + box->text());
        for (TForm *form : Application->CreatedForms()) {
            if (!form->isVisible())
                continue;
            QString counter;
            if (auto *hunt = qobject_cast<TForm10 *>(form))
                counter = foundCountFault(hunt);
            else if (auto *crossword = qobject_cast<TForm19 *>(form))
                counter = solvedCountFault(crossword);
            if (counter.isEmpty())
                counter = keyFault(form);
            if (!counter.isEmpty())
                return fault(describe(form) + ": " + counter);
        }
        // On a real X server, activation and placement come back from the
        // server a moment later: wait for them there.
        QString why;
        auto holds = [&] {
            why = !boxes.isEmpty() ? dialogFault(boxes.first(), justShown) : activeFault();
            if (why.isEmpty() && !menu->isMinimized())
                why = bandsFault(menu);
            return why.isEmpty();
        };
        if (!holds() && QGuiApplication::platformName() != QLatin1String("offscreen"))
            (void)QTest::qWaitFor(holds, 3000);
        if (!why.isEmpty())
            fault(why);
    }
};

} // namespace

class RandomInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenPlatformWarnings(); }
    // Any other warning is the program's (or its misuse of Qt's) and fails the run.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void invariantsHoldUnderRandomInput_data()
    {
        QTest::addColumn<quint32>("seed");
        if (qEnvironmentVariableIsSet("WORD_GROUPS_RANDOM_SEED")) {
            const quint32 seed = quint32(envNumber("WORD_GROUPS_RANDOM_SEED", 1));
            QTest::addRow("seed %u", seed) << seed;
        } else {
            QTest::newRow("seed 7") << 7u;
            QTest::newRow("seed 11") << 11u;
        }
    }

    void invariantsHoldUnderRandomInput()
    {
        QFETCH(quint32, seed);
        const int events = envNumber("WORD_GROUPS_RANDOM_EVENTS", DefaultEvents);
        RandomRun run(seed, events);
        run.run();
        const QString deepest = run.Deepest < 0 ? QStringLiteral("none") : chain::Order[run.Deepest];
        // Printed directly, as the line tests/fuzz/random-runs.sh picks out of a run's log.
        std::fprintf(stderr,
                     "seed %u: %d events, %d dialogs, %d true chains completed (deepest %s), %d program restarts, "
                     "%d faults\n",
                     seed, run.Done, run.DialogsShown, run.ChainsCompleted, qPrintable(deepest), run.Restarts,
                     int(run.Faults.size()));
        for (const QString &line : run.Faults.join('\n').split('\n'))
            std::fprintf(stderr, "%s\n", qPrintable(line));
        QVERIFY2(run.Faults.isEmpty(), "an invariant failed: see the events above");
        QCOMPARE(run.Done, events);
        // A fault that blocks the chain early shows here, not only as a run that passes.
        if (events >= DefaultEvents)
            QVERIFY2(
                run.Deepest >= chain::Order.indexOf(ShortRunDepth),
                qPrintable(QStringLiteral("the chain was followed only to %1, not to %2").arg(deepest, ShortRunDepth)));
    }
};

int main(int argc, char *argv[])
{
    // QtTest's limit for one test function grows with the run: about 100 ms
    // an event, the pace of a sanitizer build on a loaded machine.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 events = envNumber("WORD_GROUPS_RANDOM_EVENTS", DefaultEvents);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(300000 + 100 * events));
    }
    TApplication app(argc, argv, ProgramTitle);
    Application->Initialize();
    RandomInputTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "random_input_test.moc"
