// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise of the chain on a scaled desktop under a window manager
// (openbox or xfwm4): the display's size, the window manager and
// QT_SCALE_FACTOR come from the command that runs it. openbox rounds a
// window's size to its resize step of two device pixels; that is no size of
// the pupil's, so the bands keep their design heights. Where the work area is
// at least 1024 x 540 (logical pixels) every exercise shows whole below the
// menu, cut for it, and its answer is pressed without scrolling; on a shorter
// one the exercise keeps a third of the work area and scrolls.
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

    // 390 high, and as much more as the frame is taller than the design's 27 pixels.
    void theMenuKeepsItsDesignHeight()
    {
        QTRY_VERIFY(menu->windowHandle()->frameMargins().top() > 0);
        const QMargins frame = menu->windowHandle()->frameMargins();
        const QRect band(area.left(), area.top(), area.width(), 390 + std::max(0, frame.top() + frame.bottom() - 27));
        QTRY_VERIFY2(nearly(menu->frameGeometry(), band), qPrintable(text(menu->frameGeometry())));
        QTest::qWait(500); // the window manager's late answers
        QVERIFY2(nearly(menu->frameGeometry(), band), qPrintable(text(menu->frameGeometry())));
        QCOMPARE(menu->BoundsRect(), band);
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
        const bool roomy = area.width() >= 1024 && area.height() >= 540;
        // Right below the menu; whole where the work area is roomy enough,
        // else a third of the work area at least, down to its bottom.
        const int height = exercise->BoundsRect().height();
        auto placed = [&] {
            const QRect band = exercise->frameGeometry();
            const bool below = std::abs(band.top() - (menu->frameGeometry().bottom() + 1)) <= 1;
            const bool inside = band.bottom() <= area.bottom() + 1 && band.left() == area.left();
            const bool tall = roomy ? std::abs(band.height() - height) <= 1
                                    : band.height() >= std::min(height, area.height() / 3) - 1;
            return below && inside && tall;
        };
        QTRY_VERIFY2(placed(), qPrintable(text(menu->frameGeometry()) + " / " + text(exercise->frameGeometry())));
        QTest::qWait(300); // the window manager's late answers
        QVERIFY2(placed(), qPrintable(text(menu->frameGeometry()) + " / " + text(exercise->frameGeometry())));
        QVERIFY(chain::prepare(exercise));

        // The pupil clicks the judging control where it shows: on a short
        // work area after scrolling it into view.
        QWidget *judge = chain::named(exercise, chain::keys().at(screen).judge);
        auto *scroller = exercise->findChild<QScrollArea *>();
        if (roomy)
            QVERIFY(!scroller->verticalScrollBar()->isVisible());
        else
            scroller->ensureWidgetVisible(judge, 0, 0);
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
