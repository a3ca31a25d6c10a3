// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit19.h"

#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"
#include "toolkit/Accessibility.h"

// The antonyms of the cue words, row 1 first.
const AnswerKey &TForm19::Key() const
{
    // One entry holds all seven words, keyed by the names of the edits. The third letters, read
    // downwards, spell "антоним": сл-а-дкий, ко-н-чать, за-т-ишье and so on. A replacement word
    // has to keep seven letters and its third letter, and its spaced form in Spaced has to change
    // with it.
    static const AnswerKey key = {{Type({{"Edit1", "сладкий"},
                                         {"Edit2", "кончать"},
                                         {"Edit3", "затишье"},
                                         {"Edit4", "плотный"},
                                         {"Edit5", "ленивый"},
                                         {"Edit6", "длинный"},
                                         {"Edit7", "темнота"}}),
                                   WellDone}};
    return key;
}

// Spaced for letters 24 pixels high, at which a space is 6 pixels wide.
const QString TForm19::Spaced[RowCount] = {
    QStringLiteral("  с   л   а    д   к   и   й"), QStringLiteral("  к   о   н    ч   а   т   ь"),
    QStringLiteral("  з   а    т    и  ш   ь   е"), QStringLiteral("  п   л   о    т   н   ы   й"),
    QStringLiteral("  л   е   н   и   в   ы   й"),  QStringLiteral("  д   л   и   н   н   ы   й"),
    QStringLiteral("  т   е   м    н   о   т   а"),
};

void TForm19::design()
{
    setWindow("Антонимы - Практика", 0, 388, 1025, 350, alTop);

    const TFont heading = Times(27, fsRegular, clGreen);
    const TFont cue = Times(21, fsRegular, clWindowText);
    const TFont letters = Times(24, fsRegular, clWindowText);
    const TFont typed = Times(21, fsRegular, clWindowText);
    const TFont button = Times(19, fsRegular, clWindowText);
    const QString vertical = ":/pictures/line-vertical.jpg";
    const QString horizontal = ":/pictures/line-horizontal.jpg";
    const QString redVertical = ":/pictures/line-vertical-red.jpg";
    const QString redHorizontal = ":/pictures/line-horizontal-red.jpg";

    // Later controls are painted over earlier ones: the lines come after the answer
    // labels, and the red lines after the black, so the third column is framed in red.
    Label1 = new TLabel(this, "Label1", {80, 8, 869, 31},
                        "Заполните горизонтальные строчки антонимами к указанным ниже словам,", heading);
    Label2 = new TLabel(this, "Label2", {128, 40, 745, 31},
                        "и в вертикальном выделенном столбце прочтите общее название", heading);
    Label3 = new TLabel(this, "Label3", {416, 72, 128, 31}, "таких слов:", heading);
    Label4 = new TLabel(this, "Label4", {435, 136, 99, 23}, "1. горький:", cue);
    // The answer labels start out empty, and judgeRow() fills them in. An empty caption is also
    // what marks a row as unsolved.
    Label5 = new TLabel(this, "Label5", {200, 136, 6, 27}, "", letters);
    Label7 = new TLabel(this, "Label7", {435, 160, 108, 23}, "2. начинать:", cue);
    Label6 = new TLabel(this, "Label6", {200, 160, 6, 27}, "", letters);
    Label8 = new TLabel(this, "Label8", {200, 184, 6, 27}, "", letters);
    Label9 = new TLabel(this, "Label9", {200, 208, 6, 27}, "", letters);
    Label10 = new TLabel(this, "Label10", {200, 232, 6, 27}, "", letters);
    Label11 = new TLabel(this, "Label11", {200, 256, 6, 27}, "", letters);
    Label12 = new TLabel(this, "Label12", {435, 184, 67, 23}, "3. буря:", cue);
    Label13 = new TLabel(this, "Label13", {435, 208, 96, 23}, "4. рыхлый:", cue);
    Label14 = new TLabel(this, "Label14", {435, 232, 160, 23}, "5. трудолюбивый:", cue);
    Label15 = new TLabel(this, "Label15", {435, 256, 110, 23}, "6. короткий:", cue);
    Label16 = new TLabel(this, "Label16", {435, 280, 64, 23}, "7. свет:", cue);
    Label17 = new TLabel(this, "Label17", {200, 280, 6, 27}, "", letters);
    // The right edge of the grid: seven columns of 32 pixels from 200 give 200 + 7 × 32 = 424.
    Image9 = new TImage(this, "Image9", {424, 136, 9, 169}, vertical);
    Image1 = new TImage(this, "Image1", {200, 136, 225, 9}, horizontal);
    Image2 = new TImage(this, "Image2", {200, 160, 225, 9}, horizontal);
    Image3 = new TImage(this, "Image3", {200, 184, 225, 9}, horizontal);
    Image4 = new TImage(this, "Image4", {200, 208, 225, 9}, horizontal);
    Image5 = new TImage(this, "Image5", {200, 232, 225, 9}, horizontal);
    Image6 = new TImage(this, "Image6", {200, 280, 225, 9}, horizontal);
    Image7 = new TImage(this, "Image7", {200, 256, 225, 9}, horizontal);
    Image8 = new TImage(this, "Image8", {200, 304, 225, 9}, horizontal);
    Image10 = new TImage(this, "Image10", {392, 136, 9, 169}, vertical);
    Image11 = new TImage(this, "Image11", {360, 136, 9, 169}, vertical);
    Image12 = new TImage(this, "Image12", {328, 136, 9, 169}, vertical);
    // The red verticals at 264 and 296 enclose the third column, as 200 + 2 × 32 = 264.
    Image13 = new TImage(this, "Image13", {296, 136, 9, 169}, redVertical);
    Image14 = new TImage(this, "Image14", {264, 136, 9, 169}, redVertical);
    Image15 = new TImage(this, "Image15", {200, 136, 9, 169}, vertical);
    Image16 = new TImage(this, "Image16", {232, 136, 9, 169}, vertical);
    // Each red piece is 33 wide, one column and a pixel more, so that it reaches the right-hand
    // red line. There are eight of them, one for every row edge.
    Image17 = new TImage(this, "Image17", {264, 136, 33, 9}, redHorizontal);
    Image18 = new TImage(this, "Image18", {264, 304, 33, 9}, redHorizontal);
    Image19 = new TImage(this, "Image19", {264, 160, 33, 9}, redHorizontal);
    Image20 = new TImage(this, "Image20", {264, 184, 33, 9}, redHorizontal);
    Image21 = new TImage(this, "Image21", {264, 208, 33, 9}, redHorizontal);
    Image22 = new TImage(this, "Image22", {264, 232, 33, 9}, redHorizontal);
    Image23 = new TImage(this, "Image23", {264, 256, 33, 9}, redHorizontal);
    Image24 = new TImage(this, "Image24", {264, 280, 33, 9}, redHorizontal);
    // Tab goes row by row: each row's edit, then its own "Ввод".
    Edit1 = new TEdit(this, "Edit1", {600, 136, 121, 31}, typed, 0);
    // The row with index i has Tab number 2i for its edit and 2i + 1 for its button: 0 and 1 here,
    // 12 and 13 in the last row. These numbers keep the order, for the edits and buttons further
    // down are not created in pairs.
    BitBtn1 = new TBitBtn(this, "BitBtn1", {728, 136, 73, 25}, "Ввод", bkOK, button, 1);
    Edit2 = new TEdit(this, "Edit2", {600, 160, 121, 31}, typed, 2);
    BitBtn2 = new TBitBtn(this, "BitBtn2", {728, 160, 73, 25}, "Ввод", bkOK, button, 3);
    Edit3 = new TEdit(this, "Edit3", {600, 184, 121, 31}, typed, 4);
    Edit4 = new TEdit(this, "Edit4", {600, 208, 121, 31}, typed, 6);
    Edit5 = new TEdit(this, "Edit5", {600, 232, 121, 31}, typed, 8);
    Edit6 = new TEdit(this, "Edit6", {600, 256, 121, 31}, typed, 10);
    Edit7 = new TEdit(this, "Edit7", {600, 280, 121, 31}, typed, 12);
    BitBtn3 = new TBitBtn(this, "BitBtn3", {728, 184, 73, 25}, "Ввод", bkOK, button, 5);
    BitBtn4 = new TBitBtn(this, "BitBtn4", {728, 208, 73, 25}, "Ввод", bkOK, button, 7);
    BitBtn5 = new TBitBtn(this, "BitBtn5", {728, 232, 73, 25}, "Ввод", bkOK, button, 9);
    BitBtn6 = new TBitBtn(this, "BitBtn6", {728, 256, 73, 25}, "Ввод", bkOK, button, 11);
    BitBtn7 = new TBitBtn(this, "BitBtn7", {728, 280, 73, 25}, "Ввод", bkOK, button, 13);

    // Gathers the controls of each row from top to bottom, so that the rest of the code can work
    // by index. Label numbers do not follow the rows: Label7 is a cue, and the last answer label
    // is Label17. The table copies the pointers, so it has to be filled after the controls are
    // created and before the loop below.
    Rows = {{
        {Label5, Edit1, BitBtn1},
        {Label6, Edit2, BitBtn2},
        {Label8, Edit3, BitBtn3},
        {Label9, Edit4, BitBtn4},
        {Label10, Edit5, BitBtn5},
        {Label11, Edit6, BitBtn6},
        {Label17, Edit7, BitBtn7},
    }};
    // A screen reader tells the rows apart by their cue words, and hears what
    // the grid shows: how many letters a row takes and which is in the frame.
    const TLabel *cues[RowCount] = {Label4, Label7, Label12, Label13, Label14, Label15, Label16};
    // The letter counts are taken from the key itself and so cannot drift from the words. The
    // reference is good for the whole function because the key is static.
    const QMap<QString, QString> &words = Key().front().Wanted.Typed;
    // The loop reads RowCount entries of cues. With a larger RowCount and no new labels here, the
    // remaining entries would be null and be dereferenced.
    for (int i = 0; i < RowCount; ++i) {
        Rows[i].Edit->setAccessibleName(cues[i]->Caption());
        // For the first row this gives "7 букв". An edit whose name is not in the key would get 0,
        // as QMap::value returns an empty string for it. The word form "букв" suits seven, but not
        // a count of two to four.
        Rows[i].Edit->setAccessibleDescription(QStringLiteral("%1 букв, %2-я буква — в выделенном столбце")
                                                   .arg(words.value(Rows[i].Edit->objectName()).size())
                                                   .arg(FramedLetter));
        // All seven buttons read "Ввод", so the cue is added to the name: "Ввод: 1. горький:".
        Rows[i].Button->setAccessibleName(Rows[i].Button->text() + ": " + cues[i]->Caption());
    }

    // Each button gets its own handler, which passes a fixed row index to judgeRow().
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    BitBtn3->OnClick = [this] { BitBtn3Click(); };
    BitBtn4->OnClick = [this] { BitBtn4Click(); };
    BitBtn5->OnClick = [this] { BitBtn5Click(); };
    BitBtn6->OnClick = [this] { BitBtn6Click(); };
    BitBtn7->OnClick = [this] { BitBtn7Click(); };
}

// Buttons count from 1 and rows from 0, so each handler passes its own number less one.
void TForm19::BitBtn1Click()
{
    judgeRow(0);
}
void TForm19::BitBtn2Click()
{
    judgeRow(1);
}
void TForm19::BitBtn3Click()
{
    judgeRow(2);
}
void TForm19::BitBtn4Click()
{
    judgeRow(3);
}
void TForm19::BitBtn5Click()
{
    judgeRow(4);
}
void TForm19::BitBtn6Click()
{
    judgeRow(5);
}
void TForm19::BitBtn7Click()
{
    judgeRow(6);
}

// Judges one row apart from the others. A right word moves the row to its solved state once and
// for all; a wrong one leaves everything as it was, so the row can be tried again. The index must
// be from 0 to RowCount − 1, as nothing here checks it.
void TForm19::judgeRow(int index)
{
    const Row &row = Rows[index];
    // The caption doubles as the solved flag, so no separate one is kept. Without this return,
    // seven clicks on one solved row would bring SolvedCount to RowCount and finish the exercise.
    if (row.Answer->Caption() == Spaced[index])
        return; // solved already: the button does nothing any more
    // Only this row's name and text are handed over, so empty or wrong words in other rows do not
    // count against it.
    if (!JudgePart(this, Type({{row.Edit->objectName(), row.Edit->Text()}}))) {
        Feedback(WrongAnswer);
        return;
    }
    // From here on the row counts as solved, because the check at the top compares against this
    // very string.
    row.Answer->SetCaption(Spaced[index]);
    // The grid's letters are no text to a screen reader: it hears that the row
    // is solved, and its edit and button say so from now on.
    Announce(row.Edit, QStringLiteral("Решено: ") + row.Edit->Text());
    row.Edit->setAccessibleDescription(QStringLiteral("решено"));
    row.Button->setAccessibleDescription(QStringLiteral("решено"));
    // Nothing is to be replaced in a solved row: reached again, its word is
    // not selected, and a screen reader reads it once.
    row.Edit->SelectOnTab = false;
    // Reached once per row, so the count equals the number of solved rows, in whatever order they
    // are done.
    ++SolvedCount;
    // The exercise ends with the last row, not with a button of its own.
    if (SolvedCount == RowCount)
        Solved(this);
}

// Makes the default button follow the focus: with the cursor in Edit3 it is BitBtn3, so each word
// goes to its own row.
TBitBtn *TForm19::DefaultButtonFor(QWidget *focused) const
{
    for (const Row &row : Rows)
        if (focused == row.Edit)
            return row.Button;
    // Focus anywhere but in the seven edits, a row's button included, is left to the base class.
    return TForm::DefaultButtonFor(focused);
}
