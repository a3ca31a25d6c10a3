// The practice chain end to end: right answers lead from "Практика" on the
// menu through every exercise to the completion screen, twice over.
#include "Chain.h"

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
};

WORD_GROUPS_TEST_MAIN(ChainTest)
#include "chain_test.moc"
