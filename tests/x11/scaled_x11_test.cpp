// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise of the chain on a scaled desktop under a window manager
// (openbox): the display's size and QT_SCALE_FACTOR come from the command
// that runs it. The window manager rounds a window's size to its resize step
// of two device pixels; that is no size of the pupil's, so the bands keep
// their design heights, and an exercise that the work area cuts scrolls.
#include "tests/support/Chain.h"
#include "tests/support/Harness.h"
#include "tests/support/X11.h"

#include <QScrollArea>
#include <QScrollBar>

class ScaledTest : public QObject {
    Q_OBJECT
    TForm *menu = nullptr;
    QRect area;

    // Equal up to the one device pixel a window manager may round by.
    static bool nearly(const QRect &a, const QRect &b)
    {
        return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1
            && std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
    }
    static QString text(const QRect &r)
    {
        return QStringLiteral("%1, %2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

private slots:
    void initTestCase()
    {
        menu = startProgram<TForm>();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        area = QGuiApplication::primaryScreen()->availableGeometry();
        qInfo("work area %s at scale %g", qPrintable(text(area)), menu->devicePixelRatio());
    }

    void cleanup() { closeAllScreens(); }

    // The menu's band as shown with an exercise below: its design height, or
    // cut where it would leave the exercise less than a third of the work area.
    QRect menuBand() const
    {
        return QRect(area.left(), area.top(), area.width(), std::min(390, area.height() - area.height() / 3));
    }

    void theMenuKeepsItsDesignHeight()
    {
        const QRect band(area.left(), area.top(), area.width(), 390);
        QTRY_VERIFY2(nearly(menu->frameGeometry(), band), qPrintable(text(menu->frameGeometry())));
        QTest::qWait(500); // the window manager's late answers
        QVERIFY2(nearly(menu->frameGeometry(), band), qPrintable(text(menu->frameGeometry())));
        QCOMPARE(menu->BoundsRect(), QRect(area.left(), area.top(), area.width(), 390));
    }

    void everyExerciseCanBeAnswered_data()
    {
        chain::addExerciseRows();
    }

    void everyExerciseCanBeAnswered()
    {
        QFETCH(QString, screen);
        TForm *exercise = OpenScreenNumber(screen.mid(5).toInt());
        QVERIFY(QTest::qWaitForWindowExposed(exercise));
        // Below the menu, as high as designed or cut at the work area's bottom.
        const int top = menuBand().bottom() + 1;
        const QRect whole(area.left(), top, area.width(), exercise->BoundsRect().height());
        const QRect cut = whole.intersected(area);
        auto placed = [&] { return nearly(exercise->frameGeometry(), whole) || nearly(exercise->frameGeometry(), cut); };
        QTRY_VERIFY2(placed(), qPrintable(text(exercise->frameGeometry())));
        QTest::qWait(300); // the window manager's late answers
        QVERIFY2(placed(), qPrintable(text(exercise->frameGeometry())));
        QVERIFY2(nearly(menu->frameGeometry(), menuBand()), qPrintable(text(menu->frameGeometry())));
        QVERIFY(chain::prepare(exercise));

        // The pupil scrolls the judging control into view, then clicks it where it shows.
        QWidget *judge = chain::named(exercise, chain::keys().at(screen).judge);
        exercise->findChild<QScrollArea *>()->ensureWidgetVisible(judge, 0, 0);
        const QRect onScreen(judge->mapToGlobal(QPoint(0, 0)), judge->size());
        QVERIFY2(area.contains(onScreen), qPrintable(judge->objectName() + " at " + text(onScreen)));
        QCOMPARE(QApplication::widgetAt(onScreen.center()), judge);

        const QStringList texts = feedbackOf(
            [&] { QTest::mouseClick(judge, Qt::LeftButton, {}, judge->mapFromGlobal(onScreen.center())); });
        const QString feedback = chain::keys().at(screen).feedback;
        QCOMPARE(texts, feedback.isEmpty() ? QStringList() : QStringList{feedback});
        QCOMPARE(className(chain::current()), chain::next(screen));
    }
};

WORD_GROUPS_TEST_MAIN(ScaledTest)
#include "scaled_x11_test.moc"
