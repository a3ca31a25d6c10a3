// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The program waits in no place of its own: through the whole practice chain,
// a wrong answer, its dialogs and the applause included, every event is
// handled by the program's one event loop, never by a loop nested inside it
// (a dialog's exec(), say), which a browser could not run.
#include "tests/support/Chain.h"

#include <QThread>

namespace {

const QString WrongAnswer = QStringLiteral("Ответ неправильный! Попробуй ещё раз!");

// Looks at every event the program handles while it runs.
class LoopLevelWatch : public QObject {
public:
    LoopLevelWatch() { qApp->installEventFilter(this); }
    void stop() { qApp->removeEventFilter(this); }

    int Events = 0;
    QStringList Nested; // the first few events handled in a nested loop

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        ++Events;
        const int level = QThread::currentThread()->loopLevel();
        if (level != 1 && Nested.size() < 5)
            Nested << QStringLiteral("event %1 to %2 in loop level %3")
                          .arg(int(e->type()))
                          .arg(QString::fromLatin1(watched->metaObject()->className()))
                          .arg(level);
        return false;
    }
};

} // namespace

class OneEventLoopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenPlatformWarnings(); }

    void everyEventIsHandledByTheOneEventLoop()
    {
        CreateStartupForms();
        LoopLevelWatch *watch = nullptr;
        QString fault = QStringLiteral("the chain did not run");
        // Driven from inside the program's event loop, as a pupil would.
        QTimer::singleShot(0, [&] {
            watch = new LoopLevelWatch;
            TForm *menu = Application->MainForm;
            if (!QTest::qWaitForWindowActive(menu)) {
                fault = QStringLiteral("the menu did not become active");
            } else {
                // A wrong answer first: the judging click with nothing chosen.
                const QStringList wrong = feedbackOf([&] {
                    QTest::mouseClick(chain::named(menu, "BitBtn1"), Qt::LeftButton);
                    chain::judge(chain::current());
                });
                fault = wrong == QStringList{WrongAnswer} ? QString() : "a wrong answer showed " + wrong.join('|');
                closeAllScreens();
                for (int pass = 1; pass <= 2 && fault.isEmpty(); ++pass)
                    fault = chain::pass(menu);
            }
            // The program ends the pupil's way: the menu's "Выход".
            QTest::mouseClick(chain::named(menu, "BitBtn2"), Qt::LeftButton);
            watch->stop();
        });
        Application->Run();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(watch);
        QVERIFY2(watch->Nested.isEmpty(), qPrintable(watch->Nested.join("; ")));
        QVERIFY2(watch->Events > 1000, qPrintable(QString::number(watch->Events)));
        delete watch;
    }
};

WORD_GROUPS_TEST_MAIN(OneEventLoopTest)
#include "one_event_loop_test.moc"
