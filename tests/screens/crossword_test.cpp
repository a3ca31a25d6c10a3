// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The antonym crossword TForm19.
#include "app/rules/Feedback.h"
#include "tests/support/Chain.h"
#include "practice/Unit19.h"

#include <QFontMetrics>
#include <QPointer>

namespace {

// Plays TForm19 as a user would and compares the feedback, the answer labels, SolvedCount and the
// screens on view. A row number from 1 to 7 is the common handle: row() turns it into the row's
// label, edit and button, and answer() types into that edit, presses that button and hands back
// the feedback text, empty when nothing was shown. Expected words and solved texts come from the
// chain tables. The form pointer is set anew by init() before a test or data row runs, and
// cleanup() closes the screens afterwards.
struct RowControls {
    TLabel *Answer;
    TEdit *Edit;
    TBitBtn *Button;
};

// The word of row r (1 to 7), and the text its answer label shows once solved.
QString word(int r)
{
    return chain::keys().at("TForm19").typed[r - 1];
}

QString solvedText(int r)
{
    return chain::keys().at("TForm19").spaced[r - 1];
}

// The crossword's successors on view.
qsizetype successorsShown()
{
    // The comparison adds 1 for a match, so a successor opened twice counts 2 and fails a check
    // for 1.
    qsizetype shown = 0;
    for (TForm *form : visibleScreens())
        shown += className(form) == chain::next("TForm19");
    return shown;
}

} // namespace

class CrosswordTest : public QObject {
    Q_OBJECT
    TForm19 *form = nullptr;

    // Row 1 to 7, top to bottom.
    RowControls row(int r) const
    {
        // The label numbers have gaps (row 3 is Label8, row 7 is Label17), so a name cannot be
        // built from r; the three tables must keep the same row order.
        TLabel *const answers[7] = {form->Label5,  form->Label6,  form->Label8, form->Label9,
                                    form->Label10, form->Label11, form->Label17};
        TEdit *const edits[7] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4,
                                 form->Edit5, form->Edit6, form->Edit7};
        TBitBtn *const buttons[7] = {form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn4,
                                     form->BitBtn5, form->BitBtn6, form->BitBtn7};
        return {answers[r - 1], edits[r - 1], buttons[r - 1]};
    }

    // Types into the row's edit, replacing what it held, and presses its button.
    QString answer(int r, const QString &typed)
    {
        // Needed for an empty answer too: typing "" changes nothing, so only this empties the
        // edit.
        row(r).Edit->clear();
        typeText(row(r).Edit, typed);
        return feedbackText([&] { QTest::mouseClick(row(r).Button, Qt::LeftButton); });
    }

    QStringList answerLabels() const
    {
        QStringList texts;
        for (int r = 1; r <= 7; ++r)
            texts << row(r).Answer->Caption();
        return texts;
    }

    // Starts from seven empty strings and fills one: for r = 3 only index 2 holds a text, so
    // comparing with it also proves the other six labels blank.
    static QStringList onlyRowSolved(int r)
    {
        QStringList texts(7);
        texts[r - 1] = solvedText(r);
        return texts;
    }

    static void addRows()
    {
        QTest::addColumn<int>("r");
        for (int r = 1; r <= 7; ++r)
            QTest::addRow("row %d %s", r, qPrintable(word(r))) << r;
    }

private slots:
    void initTestCase() { CreateStartupForms(); }

    // QtTest runs this before each data row as well, so no row inherits solved words; the wait
    // lets typed keys reach an active window.
    void init()
    {
        form = OpenScreen<TForm19>();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    void cleanup() { closeAllScreens(); }

    void eachRowTakesItsWordSilently_data() { addRows(); }

    void eachRowTakesItsWordSilently()
    {
        QFETCH(int, r);
        // Checked before answering, so that the text found afterwards must come from this press.
        QCOMPARE(answerLabels(), QStringList(7));
        QCOMPARE(answer(r, word(r)), QString());
        QCOMPARE(answerLabels(), onlyRowSolved(r));
        QCOMPARE(form->SolvedCount, 1);
        QVERIFY(form->isVisible());
        QCOMPARE(row(r).Edit->Text(), word(r));
    }

    // The k-th letter of the solved text falls in the k-th cell of the grid
    // (32 pixels wide from x = 200, inside its 2-pixel lines), and the third
    // letters of the rows spell антоним.
    void solvedLettersStandInTheirCells_data() { addRows(); }

    void solvedLettersStandInTheirCells()
    {
        QFETCH(int, r);
        QCOMPARE(answer(r, word(r)), QString());
        TLabel *label = row(r).Answer;
        const QString text = label->Caption();
        const QFontMetrics metrics(label->font());
        QCOMPARE(label->x(), 200);
        // Seven cells of 32 pixels from 200 end at 424.
        QVERIFY(label->geometry().right() < 425);
        int cell = 0;
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char(' '))
                continue;
            // i counts the blanks and cell does not: a blank shifts the pixel position but takes
            // no cell. For cell 2 the letter must lie between 266 and 296.
            const int left = 200 + metrics.horizontalAdvance(text.left(i));
            const int right = left + metrics.horizontalAdvance(text[i]);
            QVERIFY2(left >= 200 + 32 * cell + 2 && right <= 200 + 32 * (cell + 1),
                     qPrintable(QStringLiteral("%1 at %2..%3").arg(text[i]).arg(left).arg(right)));
            // Row 1, сладкий, has "а" as its third letter, the first of антоним.
            if (cell == 2)
                QCOMPARE(text[i], QStringLiteral("антоним")[r - 1]);
            ++cell;
        }
        QCOMPARE(cell, 7);
    }

    // The match is exact: case counts, blanks are not trimmed, and a word that solves one row is
    // wrong in another.
    void anythingButTheWordIsWrong_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("typed");
        QTest::newRow("capital letter") << 1 << "Сладкий";
        QTest::newRow("trailing space") << 1 << "сладкий ";
        QTest::newRow("leading space") << 1 << " сладкий";
        QTest::newRow("empty") << 1 << "";
        QTest::newRow("another row's word") << 1 << "темнота";
        QTest::newRow("the word of the row below") << 5 << "длинный";
    }

    void anythingButTheWordIsWrong()
    {
        QFETCH(int, r);
        QFETCH(QString, typed);
        QCOMPARE(answer(r, typed), WrongAnswer);
        QCOMPARE(answerLabels(), QStringList(7));
        QCOMPARE(row(r).Edit->Text(), typed);
        QCOMPARE(form->SolvedCount, 0);
        QVERIFY(form->isVisible());
    }

    // The first press solves the row. The later ones stay silent whatever is typed, and the right
    // word again must not raise SolvedCount to 2.
    void aSolvedRowsButtonDoesNothing()
    {
        QCOMPARE(answer(1, "сладкий"), QString());
        QCOMPARE(answer(1, "темнота"), QString());
        QCOMPARE(answer(1, ""), QString());
        QCOMPARE(answer(1, "сладкий"), QString());
        QCOMPARE(answerLabels(), onlyRowSolved(1));
        QCOMPARE(form->SolvedCount, 1);
    }

    // Goes from row 7 up to row 2 and leaves row 1 for last, so the finish must follow from the
    // count of solved rows, not from the bottom one.
    void theSeventhRowSolvedMovesOnWhicheverItIs()
    {
        for (int r = 7; r >= 2; --r)
            QCOMPARE(answer(r, word(r)), QString());
        QCOMPARE(form->SolvedCount, 6);
        QCOMPARE(successorsShown(), 0);

        const QPointer<TForm19> solved = form; // released once closed
        QCOMPARE(answer(1, "сладкий"), WellDone);
        // Either outcome passes: the form already deleted, which clears the QPointer, or still
        // alive but hidden.
        QVERIFY(!solved || !solved->isVisible());
        QCOMPARE(successorsShown(), 1);
    }

    void aWrongSeventhAnswerKeepsTheScreen()
    {
        for (int r = 1; r <= 6; ++r)
            QCOMPARE(answer(r, word(r)), QString());
        QCOMPARE(answer(7, "тьма"), WrongAnswer);
        QVERIFY(form->isVisible());
        QCOMPARE(form->SolvedCount, 6);
        QVERIFY(row(7).Answer->Caption().isEmpty());
        QCOMPARE(successorsShown(), 0);
    }

    // Enter in a row's edit presses that row's own button, not the first "Ввод".
    void enterInAnEditJudgesItsOwnRow_data() { addRows(); }

    void enterInAnEditJudgesItsOwnRow()
    {
        QFETCH(int, r);
        TEdit *edit = row(r).Edit;
        edit->setFocus();
        typeText(edit, word(r));
        // Were the first button pressed for row 3, it would judge row 1's empty edit and show the
        // wrong-answer text instead of staying silent.
        QCOMPARE(feedbackText([&] { QTest::keyClick(edit, Qt::Key_Return); }), QString());
        QCOMPARE(answerLabels(), onlyRowSolved(r));
    }
};

WORD_GROUPS_TEST_MAIN(CrosswordTest)
#include "crossword_test.moc"
