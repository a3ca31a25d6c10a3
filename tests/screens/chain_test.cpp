// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The practice chain end to end: right answers lead from "Практика" on the
// menu through every exercise to the completion screen, twice over.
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
};

WORD_GROUPS_TEST_MAIN(ChainTest)
#include "chain_test.moc"
