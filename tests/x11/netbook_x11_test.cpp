// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// On a netbook's work area of 1024 x 600, shorter than the two bands: the
// exercise below the menu is cut at the work area's bottom and scrolls, so
// every exercise of the chain can be answered.
#include "tests/support/Chain.h"

#include <QPointer>
#include "tests/support/Harness.h"
#include "tests/support/X11.h"

#include <QScrollArea>
#include <QScrollBar>

class NetbookTest : public QObject {
    Q_OBJECT
    TForm *menu = nullptr;
    const QRect Netbook{0, 0, 1024, 600};

private slots:
    void initTestCase()
    {
        QVERIFY(setWorkArea(Netbook));
        menu = startProgram<TForm>();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    }

    void cleanup() { closeAllScreens(); }

    void cleanupTestCase() { QVERIFY(setWorkArea(QRect(0, 0, 1024, 768))); }

    void everyExerciseCanBeAnswered_data()
    {
        chain::addExerciseRows();
    }

    void everyExerciseCanBeAnswered()
    {
        QFETCH(QString, screen);
        TForm *exercise = OpenScreenNumber(screen.mid(5).toInt());
        QVERIFY(QTest::qWaitForWindowExposed(exercise));
        // Below the menu, down to the work area's bottom and no further.
        QTRY_COMPARE(exercise->frameGeometry(), QRect(0, 390, 1024, 210));
        QVERIFY(chain::prepare(exercise));

        // The pupil scrolls the judging control into view, then clicks it where it shows.
        QWidget *judge = chain::named(exercise, chain::keys().at(screen).judge);
        auto *scroller = exercise->findChild<QScrollArea *>();
        QVERIFY(scroller->verticalScrollBar()->isVisible());
        scroller->ensureWidgetVisible(judge, 0, 0);
        const QRect onScreen(judge->mapToGlobal(QPoint(0, 0)), judge->size());
        QVERIFY2(Netbook.contains(onScreen),
                 qPrintable(QStringLiteral("%1 at %2, %3 %4 x %5")
                                .arg(judge->objectName())
                                .arg(onScreen.x())
                                .arg(onScreen.y())
                                .arg(onScreen.width())
                                .arg(onScreen.height())));
        QCOMPARE(QApplication::widgetAt(onScreen.center()), judge);

        const QPointer<TForm> answered = exercise; // released once closed
        const QStringList texts = feedbackOf(
            [&] { QTest::mouseClick(judge, Qt::LeftButton, {}, judge->mapFromGlobal(onScreen.center())); });
        const QString feedback = chain::keys().at(screen).feedback;
        QCOMPARE(texts, feedback.isEmpty() ? QStringList() : QStringList{feedback});
        QVERIFY(!answered || !answered->isVisible());
        QCOMPARE(className(chain::current()), chain::next(screen));
    }
};

WORD_GROUPS_TEST_MAIN(NetbookTest)
#include "netbook_x11_test.moc"
