// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The homonym exercises TForm7 to TForm12: answer keys, the homophone hunt,
// what a wrong answer leaves alone, and the chain from the menu to TForm13.
#include "tests/support/Chain.h"
#include "theory/Unit1.h"
#include "practice/Unit10.h"
#include "practice/Unit11.h"
#include "practice/Unit7.h"

#include <QAbstractButton>
#include <QPointer>

namespace {

// Clicks through the homonym screens by control name and compares the feedback texts, the screens
// left on view and the state of the controls. The screens with an answer button share one path: a
// data table names the clicks, and judgeAnswer() makes them, has the answer judged and checks
// where that leads. TForm10 has its own path, because there a click on a word is judged at once.
// The main form TForm1 is shown once at the start and stays, so every expected list of screens
// begins with it. The remaining tests cover fresh instances, layout and the walk from the menu to
// TForm13.
const QString Homonyms = QStringLiteral("Это не омофоны, а ОМОНИМЫ!");
const QString Homoforms = QStringLiteral("Это не омофоны, а ОМОФОРМЫ!");
const QString Wrong = QStringLiteral("Ответ неправильный! Попробуй ещё раз!");
const QString Right = QStringLiteral("Молодец!");

// Keeps the order visibleScreens() gives, and the comparisons depend on it: TForm1 comes first and
// the screen opened last stands at the end.
QStringList onView()
{
    QStringList names;
    for (TForm *form : visibleScreens())
        names.append(className(form));
    return names;
}

QString screenName(int number)
{
    return QStringLiteral("TForm%1").arg(number);
}

// The tick of every check box and radio button, in creation order.
QList<bool> choices(const TForm *screen)
{
    QList<bool> ticks;
    // The search goes through all levels below Client(). Buttons that cannot be checked are passed
    // over, so a plain push button adds no entry.
    for (QAbstractButton *button : screen->Client()->findChildren<QAbstractButton *>())
        if (button->isCheckable())
            ticks.append(button->isChecked());
    return ticks;
}

QList<TLabel *> labels(const TForm *screen)
{
    return screen->Client()->findChildren<TLabel *>();
}

// Clicks the controls one after the other and returns the feedback texts shown;
// seenDuringLast gets the screens on view while the last dialog was up.
QStringList clickAll(TForm *screen, const QStringList &names, QStringList *seenDuringLast = nullptr)
{
    // The first function does the clicking, and the last one looks at the screens while a dialog
    // is up.
    return feedbackOf(
        [&] {
            // Looked up as plain QWidget, so labels, pictures, check boxes and radio buttons can
            // be mixed in one list. A name given twice is clicked twice, which clears a check box
            // again.
            for (const QString &name : names)
                QTest::mouseClick(control<QWidget>(screen, name.toLatin1()), Qt::LeftButton);
        },
        Dismiss::OkButton,
        [&] {
            // Overwritten at each dialog, so the last one's list remains; with no dialog the
            // caller's list stays as it was.
            if (seenDuringLast)
                *seenDuringLast = onView();
        });
}

} // namespace

class HomonymPracticeTest : public QObject {
    Q_OBJECT

    // The choices clicked, then the answer button: the text shown and whether it moves on.
    void addAnswerColumns()
    {
        // The << chains in the data functions must follow this order: screen number, controls to
        // click, expected text, and whether the next screen opens.
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("successor");
    }

    // Works in two steps: the choices are clicked and must stay silent, then chain::judgedFault()
    // has the answer judged and describes what went amiss, or returns an empty string. Last, the
    // whole list of screens is compared, so a right answer on TForm7 must leave TForm1 and the
    // successor of TForm7, and a wrong one TForm1 and TForm7.
    void judgeAnswer()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, clicks);
        QFETCH(QString, text);
        QFETCH(bool, successor);

        // A QPointer because a right answer closes this screen, after which a plain pointer could
        // dangle.
        QPointer<TForm> form = OpenScreenNumber(screen);
        QVERIFY(clickAll(form, clicks).isEmpty()); // choosing is never judged
        const QString fault = chain::judgedFault(form, {text}, successor);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Nothing else came or went.
        QCOMPARE(onView(), QStringList({"TForm1", successor ? chain::next(screenName(screen)) : screenName(screen)}));
    }

    void addHuntColumns()
    {
        // blue names the labels that must be blue at the end, which is also the expected
        // FoundCount. With done set, the hunt is over and blue is not looked at, so those rows
        // leave it empty.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("blue");
        QTest::addColumn<bool>("done");
    }

private slots:
    void initTestCase()
    {
        CreateStartupForms();
        // The onView() comparisons expect TForm1 in the list, so the main form must be on view
        // before the first test.
        Application->MainForm->Show();
        QVERIFY(QTest::qWaitForWindowActive(Application->MainForm));
    }

    void cleanup() { closeAllScreens(); }

    // Two sets are right: CheckBox3, 4 and 5 together with either CheckBox1 or CheckBox2. Both of
    // these at once, neither of them, or CheckBox6 added to a right set is wrong. The rows change
    // one thing at a time around the two keys.
    void phraseExercise_data()
    {
        addAnswerColumns();
        QTest::newRow("nothing ticked") << 7 << QStringList() << Wrong << false;
        QTest::newRow("all six") << 7 << QStringList{"CheckBox1", "CheckBox2", "CheckBox3",
                                                     "CheckBox4", "CheckBox5", "CheckBox6"}
                                 << Wrong << false;
        QTest::newRow("first combination")
            << 7 << QStringList{"CheckBox1", "CheckBox3", "CheckBox4", "CheckBox5"} << Right << true;
        // Clicked from the highest number down, so the order of ticking must not matter. This set
        // has a praise text of its own, hence the literal in place of Right.
        QTest::newRow("second combination, no exclamation mark")
            << 7 << QStringList{"CheckBox5", "CheckBox4", "CheckBox3", "CheckBox2"} << "Молодец" << true;
        QTest::newRow("all three left phrases")
            << 7 << QStringList{"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"} << Wrong << false;
        QTest::newRow("first plus Сжать рожь")
            << 7 << QStringList{"CheckBox1", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"} << Wrong << false;
        QTest::newRow("second plus Сжать рожь")
            << 7 << QStringList{"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"} << Wrong << false;
        QTest::newRow("Усталый вид clear") << 7 << QStringList{"CheckBox1", "CheckBox4", "CheckBox5"} << Wrong << false;
        QTest::newRow("right column alone") << 7 << QStringList{"CheckBox4", "CheckBox5"} << Wrong << false;
        // The second click on CheckBox1 clears it, which leaves 3, 4 and 5: the final ticks are
        // judged, not the clicks made.
        QTest::newRow("ticked, then cleared again")
            << 7 << QStringList{"CheckBox1", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox1"} << Wrong << false;
    }
    void phraseExercise() { judgeAnswer(); }

    // The key is exactly CheckBox2, 3 and 4; one tick more or one fewer is wrong.
    void pictureExercise_data()
    {
        addAnswerColumns();
        QTest::newRow("nothing ticked") << 8 << QStringList() << Wrong << false;
        QTest::newRow("коса, петрушка, кашка")
            << 8 << QStringList{"CheckBox2", "CheckBox3", "CheckBox4"} << Right << true;
        QTest::newRow("and кисть as well")
            << 8 << QStringList{"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"} << Wrong << false;
        QTest::newRow("кашка missing") << 8 << QStringList{"CheckBox2", "CheckBox3"} << Wrong << false;
        QTest::newRow("кисть alone") << 8 << QStringList{"CheckBox1"} << Wrong << false;
    }
    void pictureExercise() { judgeAnswer(); }

    // The keys are RadioButton1 on TForm9, RadioButton3 on TForm11 and RadioButton4 on TForm12.
    // The rows with two clicks show that the last choice decides, whether it leaves the key or
    // arrives at it.
    void verseQuestions_data()
    {
        addAnswerColumns();
        QTest::newRow("лисички: nothing chosen") << 9 << QStringList() << Wrong << false;
        QTest::newRow("лисички: омонимы") << 9 << QStringList{"RadioButton1"} << Right << true;
        QTest::newRow("лисички: омофоны") << 9 << QStringList{"RadioButton2"} << Wrong << false;
        QTest::newRow("лисички: омоформы") << 9 << QStringList{"RadioButton3"} << Wrong << false;
        QTest::newRow("лисички: омографы") << 9 << QStringList{"RadioButton4"} << Wrong << false;
        QTest::newRow("лисички: the key, then another")
            << 9 << QStringList{"RadioButton1", "RadioButton4"} << Wrong << false;
        QTest::newRow("косой: nothing chosen") << 11 << QStringList() << Wrong << false;
        QTest::newRow("косой: омоформы") << 11 << QStringList{"RadioButton3"} << Right << true;
        QTest::newRow("косой: омонимы") << 11 << QStringList{"RadioButton1"} << Wrong << false;
        QTest::newRow("косой: омографы") << 11 << QStringList{"RadioButton4"} << Wrong << false;
        QTest::newRow("косой: the key, then another")
            << 11 << QStringList{"RadioButton3", "RadioButton2"} << Wrong << false;
        QTest::newRow("ворона: nothing chosen") << 12 << QStringList() << Wrong << false;
        QTest::newRow("ворона: омографы") << 12 << QStringList{"RadioButton4"} << Right << true;
        QTest::newRow("ворона: омоформы") << 12 << QStringList{"RadioButton3"} << Wrong << false;
        QTest::newRow("ворона: омофоны") << 12 << QStringList{"RadioButton2"} << Wrong << false;
        QTest::newRow("ворона: the key, then another")
            << 12 << QStringList{"RadioButton4", "RadioButton1"} << Wrong << false;
        QTest::newRow("ворона: another, then the key")
            << 12 << QStringList{"RadioButton1", "RadioButton4"} << Right << true;
    }
    void verseQuestions() { judgeAnswer(); }

    // Label4, 6, 16 and 18 are the words to find. A click on one of them turns it blue without a
    // text, until the fourth different one brings Right. The other words answer with a text and
    // change neither the colours nor the count.
    void homophoneHunt_data()
    {
        addHuntColumns();
        QTest::newRow("к рынку, found") << QStringList{"Label4"} << QStringList() << QStringList{"Label4"} << false;
        QTest::newRow("к рынку, again") << QStringList{"Label4", "Label4"} << QStringList() << QStringList{"Label4"}
                                        << false;
        // Four clicks on one word count as one find; a plain click counter would end the hunt
        // here.
        QTest::newRow("one right word four times") << QStringList{"Label16", "Label16", "Label16", "Label16"}
                                                   << QStringList() << QStringList{"Label16"} << false;
        QTest::newRow("three found, clicked again")
            << QStringList{"Label4", "Label6", "Label18", "Label4", "Label6", "Label18"} << QStringList()
            << QStringList{"Label4", "Label6", "Label18"} << false;
        QTest::newRow("four in row order")
            << QStringList{"Label4", "Label6", "Label16", "Label18"} << QStringList{Right} << QStringList() << true;
        // Label18, Label4 and Label16 are found silently and the second click on Label4 is silent
        // too; the six wrong words give the first six texts, and Label6 as the fourth find gives
        // Right.
        QTest::newRow("any order, wrong words between")
            << QStringList{"Label18", "Label8",  "Label4",  "Label12", "Label4", "Label22",
                           "Label16", "Label10", "Label14", "Label20", "Label6"}
            << QStringList{Homonyms, Homoforms, Homoforms, Homonyms, Homoforms, Homoforms, Right} << QStringList()
            << true;
        // Label8 and Label10 are answered as homonyms, the other four as homoforms.
        QTest::newRow("every wrong word")
            << QStringList{"Label8", "Label10", "Label12", "Label14", "Label20", "Label22"}
            << QStringList{Homonyms, Homonyms, Homoforms, Homoforms, Homoforms, Homoforms} << QStringList() << false;
        QTest::newRow("wrong words after two found")
            << QStringList{"Label6", "Label16", "Label8", "Label22"} << QStringList{Homonyms, Homoforms}
            << QStringList{"Label6", "Label16"} << false;
    }

    void homophoneHunt()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, blue);
        QFETCH(bool, done);

        // Winning closes the hunt, so the pointer has to notice if the form is deleted.
        QPointer<TForm10> hunt = OpenScreen<TForm10>();
        QStringList seen;
        QCOMPARE(clickAll(hunt, clicks, &seen), texts);
        if (done) {
            // The hunt is still on view behind the praise, and TForm11 appears only once that
            // dialog is dismissed.
            QCOMPARE(seen, QStringList({"TForm1", "TForm10"}));
            QCOMPARE(onView(), QStringList({"TForm1", "TForm11"}));
            // Leaves before hunt is read below, since it may be gone by now.
            return;
        }
        QCOMPARE(onView(), QStringList({"TForm1", "TForm10"}));
        // Ties the counter to the colours: both must tell of the same number of finds.
        QCOMPARE(hunt->FoundCount, blue.size());
        // Lead-ins are checked along with the words, so a click that coloured a neighbour would
        // show. Label1 and Label2 are not part of this rule.
        for (TLabel *label : labels(hunt))
            if (label->objectName() != "Label1" && label->objectName() != "Label2")
                QCOMPARE(label->FontColor(), blue.contains(label->objectName()) ? clBlue : clWindowText);
    }

    // Clicks what only looks clickable. Both screens stay open to the end, so the last comparison
    // also shows that none of the clicks closed one or opened another.
    void picturesAndPlainTextDoNothing()
    {
        TForm *pictures = OpenScreenNumber(8);
        QCOMPARE(clickAll(pictures, {"Image1", "Image2", "Image3", "Image4", "Label1"}), QStringList());
        // A click on a picture must not tick any of the four check boxes.
        QCOMPARE(choices(pictures), QList<bool>(4, false));

        auto *hunt = OpenScreen<TForm10>();
        QStringList plain = {"Label1", "Label2", "Image1"};
        // The odd labels from 3 to 21 are the ten lead-ins; the words stand at the even numbers
        // after them.
        for (int n = 3; n <= 21; n += 2)
            plain.append(QStringLiteral("Label%1").arg(n));
        QCOMPARE(clickAll(hunt, plain), QStringList());
        QCOMPARE(hunt->FoundCount, 0);
        for (int n = 3; n <= 21; n += 2) {
            auto *leadIn = control<TLabel>(hunt, qPrintable(QStringLiteral("Label%1").arg(n)));
            QCOMPARE(leadIn->FontColor(), clWindowText);
            QCOMPARE(leadIn->cursor().shape(), Qt::ArrowCursor);
        }
        QCOMPARE(onView(), QStringList({"TForm1", "TForm8", "TForm10"}));
    }

    // Each instance has choices of its own, and a new one starts clear.
    void freshInstancesStartClear_data()
    {
        QTest::addColumn<int>("screen");
        for (int n = 7; n <= 12; ++n)
            QTest::newRow(qPrintable(screenName(n))) << n;
    }

    // Opens a second instance while the first is still open and in use. The new one must start
    // clear and the old one must keep its choices, so state shared between instances would show on
    // one side or the other.
    void freshInstancesStartClear()
    {
        QFETCH(int, screen);
        TForm *used = OpenScreenNumber(screen);
        // The hunt has its finds in place of ticks; two of the four leave it unfinished and
        // therefore open.
        if (auto *hunt = qobject_cast<TForm10 *>(used)) {
            clickAll(hunt, {"Label4", "Label18"});
            QCOMPARE(hunt->FoundCount, 2);
        } else {
            // Clicks whatever can be checked. Check boxes all end up ticked, while in a radio
            // group only the last one clicked stays chosen, so the test below asks for at least
            // one tick.
            for (QAbstractButton *box : used->Client()->findChildren<QAbstractButton *>())
                if (box->isCheckable())
                    QTest::mouseClick(box, Qt::LeftButton);
            QVERIFY(choices(used).contains(true));
        }
        const QList<bool> usedChoices = choices(used);

        TForm *fresh = OpenScreenNumber(screen);
        QVERIFY(!choices(fresh).contains(true));
        for (TLabel *label : labels(fresh))
            QVERIFY(label->FontColor() != clBlue);
        if (auto *hunt = qobject_cast<TForm10 *>(fresh))
            QCOMPARE(hunt->FoundCount, 0);
        // Read again after the second instance was opened, to show that opening it did not reset
        // the first.
        QCOMPARE(choices(used), usedChoices);
    }

    // A hunt that was won leaves nothing to the next one.
    void huntAfterAWonHunt()
    {
        clickAll(OpenScreen<TForm10>(), {"Label4", "Label6", "Label16", "Label18"});
        auto *again = OpenScreen<TForm10>();
        QCOMPARE(again->FoundCount, 0);
        // A count carried over would bring the praise too early, and finds carried over would keep
        // the new count below 3.
        QCOMPARE(clickAll(again, {"Label4", "Label6", "Label16"}), QStringList());
        QCOMPARE(again->FoundCount, 3);
    }

    // Each word of the hunt stands right after its lead-in, which ends in a blank.
    void huntWordsFollowTheirLeadIns()
    {
        auto *hunt = OpenScreen<TForm10>();
        // Row 0 pairs Label3 with Label4 at y = 72; row 9 pairs Label21 with Label22 at y = 72 +
        // 24 * 9 = 288.
        for (int row = 0; row < 10; ++row) {
            auto *leadIn = control<TLabel>(hunt, qPrintable(QStringLiteral("Label%1").arg(3 + 2 * row)));
            auto *word = control<TLabel>(hunt, qPrintable(QStringLiteral("Label%1").arg(4 + 2 * row)));
            QCOMPARE(leadIn->geometry().topLeft(), QPoint(504, 72 + 24 * row));
            // Exactly one blank at the end: the word starts flush against the lead-in, so this
            // blank is the whole gap between them.
            QVERIFY(leadIn->text().endsWith(' ') && !leadIn->text().endsWith("  "));
            // QRect::right() is the last pixel inside, so + 1 is the first one after the lead-in.
            // The word's own width is put in on both sides and thus not tested here.
            QCOMPARE(word->geometry(), QRect(leadIn->geometry().right() + 1, leadIn->y(), word->width(), 23));
            QCOMPARE(word->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    // The verse lines stand clear of the other controls and inside the window.
    void verseLinesFit_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("лисички") << 9 << QStringList{"Label2", "Label3", "Label4", "Label5", "Label6", "Label7"};
        QTest::newRow("косой") << 11 << QStringList{"Label2", "Label3"};
        QTest::newRow("ворона") << 12
                                << QStringList{"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"};
        QStringList bear;
        // Label3 to Label22 are the lead-ins and words of the hunt. Label1 and Label2 are left out
        // and so count as other controls, which the lines must not touch.
        for (int n = 3; n <= 22; ++n)
            bear.append(QStringLiteral("Label%1").arg(n));
        QTest::newRow("the bear") << 10 << bear;
    }

    void verseLinesFit()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, lines);
        TForm *form = OpenScreenNumber(screen);
        for (const QString &line : lines) {
            const QRect bounds = control<TLabel>(form, line.toLatin1())->geometry();
            QVERIFY2(bounds.right() < form->width(), qPrintable(line));
            // Direct children only, because geometry() is relative to the parent and a deeper
            // widget's would not compare. Lines are not tested against one another.
            for (QWidget *other : form->Client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!lines.contains(other->objectName()))
                    QVERIFY2(!bounds.intersects(other->geometry()), qPrintable(line + " / " + other->objectName()));
        }
    }

    // The homonym exercises, from the menu on, each in the bottom band, by the tests' table.
    void chainFromTheMenuToTForm13()
    {
        auto *menu = qobject_cast<TForm1 *>(Application->MainForm);
        QTest::mouseClick(menu->BitBtn1, Qt::LeftButton);
        // Takes the entries of the table before TForm13, in order. A screen opens only by solving
        // the one before it, so the first failure ends the walk.
        for (const QString &screen : chain::Order.mid(0, chain::Order.indexOf("TForm13"))) {
            QCOMPARE(onView(), QStringList({"TForm1", screen}));
            // The comparison above has just shown that the last screen on view is the one named by
            // the table.
            TForm *exercise = visibleScreens().constLast();
            // The bottom band: right below the menu, the desktop's full width.
            QCOMPARE(exercise->frameGeometry().topLeft(), QPoint(0, 390));
            QCOMPARE(exercise->frameGeometry().width(), 1024);
            // Feedback is gathered in both steps and joined, so it does not matter which step
            // brings the praise; over the whole exercise there must be exactly one text, Right.
            QStringList texts = feedbackOf([&] { QVERIFY(chain::prepare(exercise)); });
            texts += feedbackOf([&] { chain::judge(exercise); });
            QCOMPARE(texts, QStringList{Right});
        }
        QCOMPARE(onView(), QStringList({"TForm1", "TForm13"}));
    }
};

// The moc file is included after the class because Q_OBJECT is used in a .cpp file, and the
// generated code needs the full class definition.
WORD_GROUPS_TEST_MAIN(HomonymPracticeTest)
#include "homonym_practice_test.moc"
