// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// On a netbook's work area of 1024 x 600, shorter than the two bands: the
// menu is cut so that every exercise of the chain shows whole below it, its
// answer on view without scrolling.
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
        // Whole, down to the work area's bottom, right below the menu's cut band.
        const int height = exercise->BoundsRect().height();
        QTRY_COMPARE(exercise->frameGeometry(), QRect(0, 600 - height, 1024, height));
        QTRY_COMPARE(menu->frameGeometry(), QRect(0, 0, 1024, 600 - height));
        QVERIFY(chain::prepare(exercise));

        // The pupil clicks the judging control where it shows, with nothing to scroll.
        QWidget *judge = chain::named(exercise, chain::keys().at(screen).judge);
        QVERIFY(!exercise->findChild<QScrollArea *>()->verticalScrollBar()->isVisible());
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
