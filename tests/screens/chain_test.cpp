// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The practice chain end to end: right answers lead from "Практика" on the
// menu through every exercise to the completion screen, twice over; and what
// the chain tells a listener (a record of the pupil's answers) on the way.
#include "app/rules/Chain.h"
#include "tests/support/Chain.h"

#include <functional>

namespace {

// Calls back as each window is shown.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(std::function<void(QWidget *)> shown)
        : Shown(std::move(shown))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Show && watched->isWidgetType())
            Shown(static_cast<QWidget *>(watched));
        return false;
    }

private:
    std::function<void(QWidget *)> Shown;
};

} // namespace

class ChainTest : public QObject {
    Q_OBJECT
    TForm *menu = nullptr;

private slots:
    void initTestCase()
    {
        menu = startProgram<TForm>();
        QVERIFY(QTest::qWaitForWindowActive(menu));
    }

    void cleanup() { closeAllScreens(); }

    void rightAnswersRunTheChainToItsEnd()
    {
        for (int pass = 1; pass <= 2; ++pass) {
            const QString fault = chain::pass(menu);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("pass %1: ").arg(pass) + fault));
            QCOMPARE(visibleScreens(), QList<TForm *>{menu});
            QVERIFY(!Application->Terminated());
        }
    }

    // A success runs in one order: the dialog is dismissed, then the answered
    // screen closes, and only then does its successor open.
    void eachScreenClosesBeforeItsSuccessorOpens()
    {
        QStringList faults;
        const ShowWatcher watcher([&](QWidget *shown) {
            if (!chain::Order.contains(className(shown)))
                return;
            for (TForm *form : visibleScreens())
                if (form != shown && chain::Order.contains(className(form)))
                    faults << className(shown) + " opened while " + className(form) + " was open";
            if (QMessageBox *box = ActiveMessageDlg(); box && box->isVisible())
                faults << className(shown) + " opened under the dialog";
        });
        const QString fault = chain::pass(menu);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // Each screen opened in order, each answer judged (word by word and row
    // by row where the screen judges so) in the shape of the table's answer,
    // then the end; nothing is left.
    void theChainTellsItsListeners()
    {
        QStringList told;
        QObject listener;
        connect(Chain(), &ChainEvents::ScreenOpened, &listener,
                [&](const QString &screen) { told << "open " + screen; });
        connect(Chain(), &ChainEvents::Answered, &listener,
                [&](const QString &screen, const Answer &given, bool right) {
                    told << QStringLiteral("%1 %2 %3").arg(screen, given.ToText(), right ? "right" : "wrong");
                });
        connect(Chain(), &ChainEvents::ChainCompleted, &listener, [&] { told << "completed"; });
        connect(Chain(), &ChainEvents::ChainLeft, &listener, [&](const QString &screen) { told << "left " + screen; });

        QStringList expected;
        for (const QString &screen : chain::Order) {
            expected << "open " + screen;
            if (screen == chain::Completion())
                break;
            const chain::Key &key = chain::keys().at(screen);
            if (!key.typed.isEmpty())
                for (qsizetype row = 0; row < key.typed.size(); ++row)
                    expected << screen + ' ' + key.edits[row] + '=' + key.typed[row] + " right";
            else if (key.chosen.contains(key.judge))
                for (const QString &word : key.chosen)
                    expected << screen + ' ' + word + " right";
            else
                expected << screen + ' ' + key.chosen.join(' ') + " right";
        }
        expected << "completed";
        const QString fault = chain::pass(menu);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(told, expected);

        // A wrong answer, then the exercise closed unsolved by its window's close box.
        told.clear();
        QTest::mouseClick(chain::named(menu, chain::table()["menu"]["practice"].toString()), Qt::LeftButton);
        TForm *first = chain::current();
        QVERIFY(first);
        QCOMPARE(feedbackOf([&] { chain::judge(first); }).size(), 1);
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(told,
                 (QStringList{"open " + chain::Order.first(), chain::Order.first() + "  wrong",
                              "left " + chain::Order.first()}));
    }

    // Once a screen of the chain is on view, the one after it is built,
    // hidden, while the pupil works; solving shows that very one. A screen
    // left unsolved takes the one built after it along.
    void theNextScreenIsBuiltWhileThePupilWorks()
    {
        const auto builtAhead = [] {
            QList<TForm *> built;
            for (TForm *form : Application->CreatedForms())
                if (form->Client() && !form->windowHandle()) // built, never shown
                    built << form;
            return built;
        };
        QTest::mouseClick(chain::named(menu, chain::table()["menu"]["practice"].toString()), Qt::LeftButton);
        TForm *first = chain::current();
        QVERIFY(first);
        QTRY_COMPARE(builtAhead().size(), 1);
        TForm *second = builtAhead().constFirst();
        QCOMPARE(className(second), chain::next(className(first)));

        // So is the box of the screen's praise: the one that comes is the one made ahead.
        QPointer<QMessageBox> madeAhead;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && !box->isVisible())
                madeAhead = box;
        QVERIFY(madeAhead);

        QVERIFY(chain::prepare(first));
        QCOMPARE(feedbackOf([&] { chain::judge(first); }).size(), 1);
        QTRY_VERIFY(!madeAhead); // shown, dismissed and released
        QTRY_COMPARE(chain::current(), second);
        QTRY_COMPARE(builtAhead().size(), 1);
        const QPointer<TForm> third = builtAhead().constFirst();
        QCOMPARE(className(third), chain::next(className(second)));

        second->close();
        QTRY_VERIFY(!third);
        QVERIFY(builtAhead().isEmpty());
    }
};

WORD_GROUPS_TEST_MAIN(ChainTest)
#include "chain_test.moc"
