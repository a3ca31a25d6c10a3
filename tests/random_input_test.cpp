// A seeded random-input run over the whole program: clicks anywhere on the
// windows on view, keys, typing, dialogs dismissed every way, windows closed
// by their frame, the menu minimised and restored, the work area changed,
// and now and then the right answer of the screen in front, so that the run
// goes deep into the chain (and, rarely, an exercise opened directly). The program's invariants are checked after every
// event. When the menu is closed the program ends, and the run starts it afresh.
//
//   WORD_GROUPS_RANDOM_EVENTS  number of events (default 2000)
//   WORD_GROUPS_RANDOM_SEED    seed (default 1)
#include "Chain.h"
#include "TGraphics.h"
#include "Unit10.h"
#include "Unit19.h"

#include <QMessageBox>
#include <QRandomGenerator>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <deque>

namespace {

using Sync = QWindowSystemInterface::SynchronousDelivery;

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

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

// The right words of the homophone hunt and the crossword's rows, by name.
const QStringList RightWords = {"Label4", "Label6", "Label16", "Label18"};
const QStringList AnswerLabels = {"Label5", "Label6", "Label8", "Label9", "Label10", "Label11", "Label17"};

// The counters are checked once the screens that hold them are built.
template <class T> QString foundCountFault(T *form)
{
    if constexpr (requires { form->FoundCount; }) {
        int blue = 0;
        for (const QString &name : RightWords)
            if (auto *label = form->template findChild<TLabel *>(name); label && label->FontColor() == clBlue)
                ++blue;
        if (form->FoundCount != blue || form->FoundCount < 0 || form->FoundCount > TForm10::WordsToFind)
            return QStringLiteral("FoundCount %1 with %2 blue right words").arg(form->FoundCount).arg(blue);
    }
    return {};
}

template <class T> QString solvedCountFault(T *form)
{
    if constexpr (requires { form->SolvedCount; }) {
        int solved = 0;
        for (int r = 0; r < TForm19::RowCount; ++r)
            if (auto *label = form->template findChild<TLabel *>(AnswerLabels[r]);
                label && label->Caption() == TForm19::RowKeys[r].Solved)
                ++solved;
        if (form->SolvedCount != solved || form->SolvedCount < 0 || form->SolvedCount > TForm19::RowCount)
            return QStringLiteral("SolvedCount %1 with %2 solved rows").arg(form->SolvedCount).arg(solved);
    }
    return {};
}

class RandomRun : public QObject {
public:
    RandomRun(quint32 seed, int events)
        : Rng(seed)
        , Remaining(events)
    {
        // A dialog runs its own event loop inside the handler that showed it:
        // this watcher goes on with the run from inside that loop. A timer
        // does not fire again while its own slot runs, so one dialog is
        // driven at a time.
        Watcher.setInterval(0);
        connect(&Watcher, &QTimer::timeout, this, &RandomRun::driveDialog);
        Watcher.start();
    }

    void run()
    {
        while (Remaining > 0 && Faults.isEmpty())
            step();
        Watcher.stop();
    }

    int Done = 0;
    int Restarts = 0;
    int DialogsShown = 0;
    int ChainsCompleted = 0;
    QStringList Faults;

private:
    QRandomGenerator Rng;
    int Remaining;
    QTimer Watcher;
    std::deque<QString> Log; // the last events, for the report of a fault
    QMessageBox *Driven = nullptr;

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

    // ---- events

    void step()
    {
        --Remaining;
        ++Done;
        if (QMessageBox *box = ActiveMessageDlg(); box && box->isVisible() && chance(60))
            dismissDialog(box);
        else
            randomEvent();
        settle();
        check();
        if (Application->Terminated())
            restart();
    }

    void settle()
    {
        QCoreApplication::processEvents();
        // Enter on the dialog presses OK as an animated click, a moment later:
        // wait for it, so that the same seed always makes the same run.
        if (QMessageBox *box = ActiveMessageDlg(); box && box->isVisible() && box->buttons().constFirst()->isDown())
            (void)QTest::qWaitFor([box] { return !box->isVisible(); }, 1000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void dismissDialog(QMessageBox *box)
    {
        QWindow *window = box->windowHandle();
        switch (pick(5)) {
        case 0: {
            QWidget *ok = box->buttons().constFirst();
            note("dialog: click OK");
            QTest::mouseClick(window, Qt::LeftButton, {}, ok->mapTo(box, ok->rect().center()));
            break;
        }
        case 1: note("dialog: Enter"); key(window, Qt::Key_Return); break;
        case 2: note("dialog: Space"); key(window, Qt::Key_Space, {}, " "); break;
        case 3: note("dialog: Esc"); key(window, Qt::Key_Escape); break;
        default: note("dialog: close box"); QWindowSystemInterface::handleCloseEvent<Sync>(window); break;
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
        const int roll = pick(1000);
        if (menu->isMinimized() && roll < 300) {
            note("restore the menu");
            QWindowSystemInterface::handleWindowStateChanged<Sync>(menu->windowHandle(), Qt::WindowNoState);
        } else if (roll < 350 && !shown.isEmpty()) {
            clickControl(any(shown));
        } else if (roll < 500 && !shown.isEmpty()) {
            QWidget *w = any(shown);
            const QPoint at(pick(w->width()), pick(w->height()));
            note(QStringLiteral("click %1 at %2,%3").arg(describe(w)).arg(at.x()).arg(at.y()));
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
        } else if (roll < 820) {
            randomKey();
        } else if (roll < 900) {
            rightAnswer(roll < 860);
        } else if (roll < 930) {
            note("Практика");
            if (QWidget *practice = chain::named(menu, "BitBtn1"); practice && !menu->isMinimized())
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                                  practice->mapTo(menu, practice->rect().center()));
        } else if (roll < 960 && !shown.isEmpty()) {
            QWidget *w = any(shown);
            // The menu closes the program: rarer, so that runs get deep.
            if (w == menu && !chance(20))
                return;
            note("close by the frame: " + describe(w));
            QWindowSystemInterface::handleCloseEvent<Sync>(w->windowHandle());
        } else if (roll < 965) {
            // A shortcut into the chain, so that every screen is reached often.
            const int number = 7 + pick(17);
            note(QStringLiteral("open TForm%1").arg(number));
            OpenScreenNumber(number);
        } else if (roll < 975) {
            if (!menu->isMinimized()) {
                note("minimise the menu");
                QWindowSystemInterface::handleWindowStateChanged<Sync>(menu->windowHandle(), Qt::WindowMinimized);
            }
        } else {
            changeWorkArea();
        }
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
        note(QStringLiteral("click %1 %2").arg(describe(window), c->objectName()));
        QTest::mouseClick(window->windowHandle(), chance(90) ? Qt::LeftButton : Qt::RightButton, {}, at);
    }

    void randomKey()
    {
        QWindow *window = QGuiApplication::focusWindow();
        if (!window || !window->isVisible() || (window->windowStates() & Qt::WindowMinimized))
            return;
        static const QString letters = QStringLiteral("сладкийкончатьзатишьеплотныйленивыйдлинныйтемнотаabcXYZ 1");
        const int roll = pick(100);
        if (roll < 30) {
            const QString text(letters[pick(int(letters.size()))]);
            note("type " + text);
            key(window, Qt::Key_unknown, {}, text);
            return;
        }
        struct Key { int code; Qt::KeyboardModifiers mods; const char *name; const char *text; };
        static const Key keys[] = {
            {Qt::Key_Return, {}, "Enter", "\r"},     {Qt::Key_Enter, {}, "keypad Enter", "\r"},
            {Qt::Key_Escape, {}, "Esc", "\x1b"},     {Qt::Key_Space, {}, "Space", " "},
            {Qt::Key_Tab, {}, "Tab", "\t"},          {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", ""},
            {Qt::Key_Left, {}, "Left", ""},          {Qt::Key_Right, {}, "Right", ""},
            {Qt::Key_Up, {}, "Up", ""},              {Qt::Key_Down, {}, "Down", ""},
            {Qt::Key_Backspace, {}, "Backspace", "\b"}, {Qt::Key_Return, Qt::ShiftModifier, "Shift+Enter", "\r"},
            {Qt::Key_Escape, Qt::ControlModifier, "Ctrl+Esc", ""}, {Qt::Key_F4, Qt::AltModifier, "Alt+F4", ""},
        };
        const Key &k = keys[pick(int(std::size(keys)))];
        // Alt+F4 closes the window in front: as rare as other closes.
        if (k.code == Qt::Key_F4 && !chance(10))
            return;
        note(QStringLiteral("key %1 to %2").arg(k.name, window->title()));
        key(window, k.code, k.mods, QString::fromLatin1(k.text));
    }

    // The right answer of the chain screen in front; with judge, its judging click too.
    void rightAnswer(bool judge)
    {
        TForm *screen = chain::current();
        if (!screen || screen->isMinimized() || ActiveMessageDlg())
            return;
        note(QStringLiteral("right answer on %1%2").arg(chain::className(screen), judge ? " and judge" : ""));
        if (!chain::prepare(screen))
            return;
        if (judge) {
            if (chain::className(screen) == "TForm23")
                ++ChainsCompleted;
            chain::judge(screen);
        }
    }

    void changeWorkArea()
    {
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

    static QString describe(QWidget *w)
    {
        return QString::fromLatin1(w->metaObject()->className()) + " \"" + w->windowTitle() + "\"";
    }

    // ---- the dialog's own loop

    void driveDialog()
    {
        QMessageBox *box = ActiveMessageDlg();
        if (!box || !box->isVisible() || box == Driven)
            return;
        ++DialogsShown;
        QMessageBox *outer = Driven;
        Driven = box;
        check();
        while (box == ActiveMessageDlg() && box->isVisible()) {
            if (Remaining <= 0 || !Faults.isEmpty()) {
                box->done(0); // the run is over: let the handler finish
                break;
            }
            step();
        }
        Driven = outer;
    }

    // ---- program end

    void restart()
    {
        note("the program ended; start it again");
        ++Restarts;
        Application->Reset();
        CreateStartupForms();
        Application->MainForm->Show();
        settle();
        check();
    }

    // ---- invariants

    void check()
    {
        TForm *menu = Application->MainForm;
        if (Application->Terminated())
            return;
        if (!menu || !menu->isVisible())
            return fault("the menu is not on view");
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
            if (!counter.isEmpty())
                return fault(describe(form) + ": " + counter);
        }
        if (!menu->isMinimized())
            checkBands(menu);
    }

    void checkBands(TForm *menu)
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
                    return fault(QStringLiteral("%1 does not fill the work area: %2,%3 %4x%5, state %6")
                                 .arg(describe(form)).arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())
                                 .arg(int(form->windowState())));
            } else if (at != form->BoundsRect()) {
                return fault(describe(form) + " has moved from its design bounds");
            }
        }
        std::stable_sort(stack.begin(), stack.end(), [](TForm *a, TForm *b) { return a->frameGeometry().top() < b->frameGeometry().top(); });
        if (stack.isEmpty() || stack.first() != menu)
            return fault("the menu is not at the top of the band stack");
        int top = area.top();
        for (TForm *form : stack) {
            const QRect at = form->frameGeometry();
            if (at.left() != area.left() || at.width() != area.width() || at.top() != top || at != form->BoundsRect())
                return fault(QStringLiteral("%1 stands at %2,%3 %4x%5 off its band (top %6 expected)")
                                 .arg(describe(form))
                                 .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height()).arg(top));
            top += at.height();
        }
    }
};

} // namespace

class RandomInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CreateStartupForms();
        Application->MainForm->Show();
        QVERIFY(QTest::qWaitForWindowActive(Application->MainForm));
    }

    void invariantsHoldUnderRandomInput()
    {
        const int events = envNumber("WORD_GROUPS_RANDOM_EVENTS", 2000);
        const quint32 seed = quint32(envNumber("WORD_GROUPS_RANDOM_SEED", 1));
        RandomRun run(seed, events);
        run.run();
        // Printed directly: the offscreen platform's warnings soon use up QtTest's quota of messages.
        std::fprintf(stderr, "seed %u: %d events, %d dialogs, %d completed chains, %d program restarts\n", seed,
                     run.Done, run.DialogsShown, run.ChainsCompleted, run.Restarts);
        for (const QString &line : run.Faults.join('\n').split('\n'))
            std::fprintf(stderr, "%s\n", qPrintable(line));
        QVERIFY2(run.Faults.isEmpty(), "an invariant failed: see the events above");
        QCOMPARE(run.Done, events);
    }
};

WORD_GROUPS_TEST_MAIN(RandomInputTest)
#include "random_input_test.moc"
