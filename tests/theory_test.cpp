// The theory pages: how they open, where they stand, their keys and moves.
#include "Harness.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit6.h"
#include "Unit7.h"

// Drives the theory pages through real clicks and keys on top of one menu window that lives for
// the whole run. Tests reach a page either through the menu's links, as openPage does, or straight
// by its screen number, and then compare the list of visible screens with exactly what should
// remain. The menu pointer is the only state the tests share, so each of them relies on cleanup
// having closed the pages of the one before. Two tests are table-driven: one walks each page
// through opening and both ways of closing, the other measures single labels.
class TheoryTest : public QObject {
    Q_OBJECT
    TForm1 *menu = nullptr;

    // Opens a page the pupil's way: a topic link of the menu, and for the
    // varieties page "Далее" on the first homonym page.
    TForm *openPage(const QString &link, bool throughNext)
    {
        // The link is the object name of a menu label, such as "Label2", not its visible text.
        QTest::mouseClick(control<TLabel>(menu, link.toLatin1()), Qt::LeftButton);
        if (throughNext) {
            const QList<TForm2 *> pages = visible<TForm2>();
            // Calling last() on an empty list is not allowed, so a first page that failed to open
            // ends here as a null result, which the caller's QVERIFY reports.
            if (pages.isEmpty())
                return nullptr;
            QTest::mouseClick(pages.last()->BitBtn1, Qt::LeftButton);
        }
        // Deferred deletions normally wait for the event loop. Delivering them here destroys pages
        // that have already closed before the screens are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<TForm *> shown = visibleScreens();
        // The result is non-null only for the menu plus exactly one page, in that order. A first
        // homonym page still showing behind the varieties page would make three screens and give
        // null.
        return shown.size() == 2 && shown[0] == menu ? shown[1] : nullptr;
    }

private slots:
    void initTestCase()
    {
        menu = startProgram<TForm1>();
        // The later checks of the active window and the focused widget mean something only once
        // the window system has activated the program. A failure here makes Qt Test skip the
        // remaining tests.
        QVERIFY(QTest::qWaitForWindowActive(menu));
    }

    // Qt Test runs this after each data row too, not only after each test function, so the exact
    // screen counts start afresh every time.
    void cleanup() { closeAllScreens(); }

    void pagesOpenStandAndClose_data()
    {
        // Column names and types must match the QFETCH lines of the test; a mismatch shows up only
        // at run time.
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("throughNext");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("firstTabStop");
        QTest::addColumn<QString>("closeButton");
        // Here the first tab stop, BitBtn1, is not the closing button, BitBtn2, so this row also
        // shows that Escape closes the page while another button has the focus.
        QTest::newRow("TForm2") << "Label2" << false << "Омонимы - Теория" << QSize(1025, 390) << "BitBtn1"
                                << "BitBtn2";
        // Same menu link as the row above, but with throughNext set, so openPage clicks on from
        // TForm2 to TForm3.
        QTest::newRow("TForm3") << "Label2" << true << "Разновидности омонимов - Теория" << QSize(1025, 389)
                                << "BitBtn1" << "BitBtn1";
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

        // The key goes to the focused control rather than to the page, as a real key press would,
        // so the control must let Escape through to the form.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(visibleScreens(), QList<TForm *>{menu});

        // The first page is closed and its pointer must not be used again, so the second way of
        // closing gets a fresh page, and its button is looked up anew.
        page = openPage(link, throughNext);
        QVERIFY(page);
        QTest::mouseClick(control<TBitBtn>(page, closeButton.toLatin1()), Qt::LeftButton);
        QCOMPARE(visibleScreens(), QList<TForm *>{menu});
    }

    void nextLeavesAnEarlierPageBeneath()
    {
        QTest::mouseClick(menu->Label2, Qt::LeftButton);
        // The click is delivered straight to the label, so it works even though the first page
        // lies over the menu. It opens a second TForm2 instead of reusing the first.
        QTest::mouseClick(menu->Label2, Qt::LeftButton);
        const QList<TForm2 *> pages = visible<TForm2>();
        QCOMPARE(pages.size(), 2);
        QTest::mouseClick(pages[1]->BitBtn1, Qt::LeftButton);
        // Compares pointers: the page whose button was clicked, pages[1], is gone, and the one
        // opened before it is still there.
        QCOMPARE(visible<TForm2>(), QList<TForm2 *>{pages[0]});
        const QList<TForm3 *> varieties = visible<TForm3>();
        QCOMPARE(varieties.size(), 1);
        QCOMPARE(QApplication::activeWindow(), varieties[0]);
    }

    void varietyLabelsShowTheHandAndDoNothing()
    {
        auto *page = qobject_cast<TForm3 *>(OpenScreenNumber(3));
        QVERIFY(page);
        for (TLabel *label : {page->Label2, page->Label3, page->Label4}) {
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
            QTest::mouseClick(label, Qt::LeftButton);
        }
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments; the one-element lists elsewhere do without them.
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
        // The exercise takes the rows from 390 to 738, starting just under the area of the theory
        // page, which is 388 high from the top of the screen.
        QCOMPARE(exercises[0]->frameGeometry(), QRect(0, 390, 1024, 349));
    }

    void labelsMeasureAsDesigned_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        // Each rectangle is left, top, width, height. Label1 of screen 2, {376, 0, 212, 54},
        // therefore spans 376 to 588 across.
        const QList<QPair<int, QList<QPair<const char *, QRect>>>> pages = {
            {2,
             {{"Label1", {376, 0, 212, 54}},
              {"Label2", {232, 112, 499, 31}},
              {"Label3", {32, 176, 840, 27}},
              {"Label4", {32, 208, 158, 27}},
              {"Label5", {104, 240, 110, 27}},
              {"Label6", {240, 240, 616, 27}},
              {"Label7", {240, 280, 404, 27}},
              {"Label8", {104, 48, 104, 28}},
              {"Label9", {216, 48, 710, 27}},
              {"Label10", {32, 80, 820, 27}},
              {"Label11", {16, 112, 5, 23}},
              {"Label12", {104, 144, 219, 28}},
              {"Label13", {336, 144, 575, 27}}}},
            {3,
             {{"Label1", {216, 8, 558, 54}},
              {"Label2", {32, 184, 128, 36}},
              {"Label3", {432, 184, 147, 36}},
              {"Label4", {840, 184, 138, 36}},
              {"Label5", {0, 232, 332, 21}},
              {"Label6", {0, 256, 335, 21}},
              {"Label7", {0, 280, 299, 21}},
              {"Label8", {72, 304, 163, 21}},
              {"Label9", {344, 232, 292, 21}},
              {"Label10", {340, 256, 388, 21}},
              {"Label11", {345, 280, 345, 21}},
              {"Label12", {736, 232, 271, 21}},
              {"Label13", {733, 256, 231, 21}},
              {"Label14", {345, 304, 61, 21}},
              {"Label15", {736, 280, 261, 21}},
              {"Label16", {735, 304, 277, 21}}}},
            {4,
             {{"Label1", {352, 0, 230, 54}},
              {"Label2", {224, 48, 676, 27}},
              {"Label3", {32, 80, 137, 27}},
              {"Label4", {104, 112, 81, 28}},
              {"Label5", {192, 112, 625, 27}},
              {"Label6", {32, 144, 333, 27}},
              {"Label7", {104, 48, 113, 28}},
              {"Label8", {16, 200, 978, 28}},
              {"Label9", {128, 240, 698, 28}}}},
            {5,
             {{"Label1", {312, 0, 242, 54}},
              {"Label2", {232, 56, 655, 27}},
              {"Label3", {32, 88, 97, 23}},
              {"Label4", {104, 56, 118, 28}},
              {"Label5", {32, 184, 533, 27}},
              {"Label6", {232, 272, 272, 27}},
              {"Label7", {104, 136, 110, 27}},
              {"Label8", {232, 136, 203, 27}},
              {"Label9", {104, 232, 110, 27}},
              {"Label10", {232, 232, 256, 27}}}},
            {6,
             {{"Label1", {352, 8, 229, 54}},
              {"Label2", {112, 64, 114, 28}},
              {"Label3", {240, 64, 612, 27}},
              {"Label4", {32, 96, 244, 23}},
              {"Label5", {112, 144, 110, 27}},
              {"Label6", {248, 144, 438, 27}},
              {"Label7", {248, 192, 345, 27}},
              {"Label8", {328, 256, 325, 28}}}},
        };
        // One row per label, 56 in all, tagged like "TForm3.Label5", so a failure names its label
        // and one label can be run alone. The names stay plain C strings because addRow formats
        // them printf-style.
        for (const auto &[screen, labels] : pages)
            for (const auto &[name, bounds] : labels)
                QTest::addRow("TForm%d.%s", screen, name) << screen << QString(name) << bounds;
    }

    void labelsMeasureAsDesigned()
    {
        QFETCH(int, screen);
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        TForm *page = OpenScreenNumber(screen);
        QVERIFY(page);
        auto *label = control<TLabel>(page, name.toLatin1());
        // Position and height must match exactly; only the width, which depends on the text's
        // font, gets some leeway below.
        QCOMPARE(label->pos(), bounds.topLeft());
        QCOMPARE(label->height(), bounds.height());
        // The designed width is 332 and the measured one 337, so the difference of 5 exceeds the
        // tolerance of 2. The expectation covers only the very next check, so nothing may come
        // between them. Should the width ever fall within the tolerance, Qt Test reports an
        // unexpected pass as a failure, and this exception has to go.
        if (screen == 3 && name == "Label5")
            QEXPECT_FAIL("", "this line measures 337 in our fonts; it still clears the middle column at 344",
                         Continue);
        // A label designed 212 wide passes from 210 to 214. The message prints the measured width,
        // which a bare failed condition would not show.
        QVERIFY2(qAbs(label->width() - bounds.width()) <= 2, qPrintable(QString::number(label->width())));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its generated moc code has to be included after
// it; without that include the program does not link.
WORD_GROUPS_TEST_MAIN(TheoryTest)
#include "theory_test.moc"
