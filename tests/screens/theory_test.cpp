// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The theory pages: how they open, where they stand, their keys and moves.
#include "tests/support/Harness.h"
#include "theory/Unit1.h"
#include "theory/Unit2.h"
#include "theory/Unit3.h"
#include "theory/Unit6.h"
#include "practice/Unit7.h"

// Opens theory pages from the menu by simulated clicks and checks their caption, place, focus,
// ways of closing and onward moves. The menu is started once in initTestCase and shared by all
// tests, while cleanup closes what a test or row left open. Tests therefore begin with the menu
// alone on show, and many checks compare the whole list of visible screens, so an extra screen
// fails them as surely as a missing one. The table-driven test goes through openPage, which
// returns null unless exactly one page stands over the menu.
class TheoryTest : public QObject {
    Q_OBJECT
    TForm1 *menu = nullptr;

    // Opens a page the pupil's way: a topic link of the menu, and for the
    // varieties page "Далее" on the first homonym page.
    TForm *openPage(const QString &link, bool throughNext)
    {
        QTest::mouseClick(control<TLabel>(menu, link.toLatin1()), Qt::LeftButton);
        if (throughNext) {
            const QList<TForm2 *> pages = visible<TForm2>();
            if (pages.isEmpty())
                return nullptr;
            QTest::mouseClick(pages.last()->BitBtn1, Qt::LeftButton);
        }
        // Runs pending deleteLater calls now instead of at the next return to the event loop, so
        // the list below is taken after them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<TForm *> shown = visibleScreens();
        // With throughNext the first homonym page must have gone: if it stayed, three screens
        // would be visible and the result would be null.
        return shown.size() == 2 && shown[0] == menu ? shown[1] : nullptr;
    }

private slots:
    void initTestCase()
    {
        menu = startProgram<TForm1>();
        // The focus and active window checks need the program's window to be active first.
        QVERIFY(QTest::qWaitForWindowActive(menu));
    }

    void cleanup() { closeAllScreens(); }

    void pagesOpenStandAndClose_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("throughNext");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("firstTabStop");
        QTest::addColumn<QString>("closeButton");
        QTest::newRow("TForm2") << "Label2" << false << "Омонимы - Теория" << QSize(1025, 390) << "BitBtn1"
                                << "BitBtn2";
        // Shares Label2 with the row above; only throughNext leads on to TForm3.
        QTest::newRow("TForm3") << "Label2" << true << "Разновидности омонимов - Теория" << QSize(1025, 389)
                                << "BitBtn1"
                                << "BitBtn1";
        QTest::newRow("TForm4") << "Label3" << false << "Синонимы - Теория" << QSize(1026, 388) << "BitBtn1"
                                << "BitBtn1";
        QTest::newRow("TForm5") << "Label4" << false << "Антонимы - Теория" << QSize(1024, 389) << "BitBtn1"
                                << "BitBtn1";
        QTest::newRow("TForm6") << "Label5" << false << "Паронимы - Теория" << QSize(1024, 388) << "BitBtn1"
                                << "BitBtn2";
    }

    void pagesOpenStandAndClose()
    {
        QFETCH(QString, link);
        QFETCH(bool, throughNext);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(QString, firstTabStop);
        QFETCH(QString, closeButton);

        TForm *page = openPage(link, throughNext);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), caption);
        // Over the menu at the screen's top-left corner, at its own size.
        QCOMPARE(page->frameGeometry(), QRect(QPoint(0, 0), size));
        QCOMPARE(QApplication::activeWindow(), page);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(page, firstTabStop.toLatin1()));
        auto *close = control<TBitBtn>(page, closeButton.toLatin1());
        QCOMPARE(close->text(), QString("Закрыть"));

        // The key goes to the focused button, not to the page itself, so the page must also close
        // when Escape arrives there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(visibleScreens(), QList<TForm *>{menu});

        // Escape has closed the first page and openPage runs pending deletions, so the pointer is
        // taken anew for the button's turn.
        page = openPage(link, throughNext);
        QVERIFY(page);
        QTest::mouseClick(control<TBitBtn>(page, closeButton.toLatin1()), Qt::LeftButton);
        QCOMPARE(visibleScreens(), QList<TForm *>{menu});
    }

    void nextLeavesAnEarlierPageBeneath()
    {
        QTest::mouseClick(menu->Label2, Qt::LeftButton);
        // QTest delivers the click straight to the label, so the page already lying over the menu
        // does not catch it.
        QTest::mouseClick(menu->Label2, Qt::LeftButton);
        const QList<TForm2 *> pages = visible<TForm2>();
        QCOMPARE(pages.size(), 2);
        QTest::mouseClick(pages[1]->BitBtn1, Qt::LeftButton);
        QCOMPARE(visible<TForm2>(), QList<TForm2 *>{pages[0]});
        const QList<TForm3 *> varieties = visible<TForm3>();
        QCOMPARE(varieties.size(), 1);
        QCOMPARE(QApplication::activeWindow(), varieties[0]);
    }

    void varietyLabelsShowTheHandAndDoNothing()
    {
        // The cast gives null for any other class, and the check below then stops the test before
        // the labels are used.
        auto *page = qobject_cast<TForm3 *>(OpenScreenNumber(3));
        QVERIFY(page);
        for (TLabel *label : {page->Label2, page->Label3, page->Label4}) {
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
            QTest::mouseClick(label, Qt::LeftButton);
        }
        // The extra parentheses keep the preprocessor from taking the comma inside the braces as a
        // new macro argument.
        QCOMPARE(visibleScreens(), (QList<TForm *>{menu, page}));
    }

    void practiceLeavesTheMenuAndTheFirstExercise()
    {
        QTest::mouseClick(menu->Label5, Qt::LeftButton);
        const QList<TForm6 *> pages = visible<TForm6>();
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0]->BitBtn1->text(), QString("Практика"));
        QTest::mouseClick(pages[0]->BitBtn1, Qt::LeftButton);
        const QList<TForm7 *> exercises = visible<TForm7>();
        QCOMPARE(exercises.size(), 1);
        QCOMPARE(visibleScreens(), (QList<TForm *>{menu, exercises[0]}));
        // A top edge of 390 puts the exercise just below the tallest theory page, which fills rows
        // 0 to 389.
        QCOMPARE(exercises[0]->frameGeometry(), QRect(0, 390, 1024, 349));
    }
};

WORD_GROUPS_TEST_MAIN(TheoryTest)
#include "theory_test.moc"
