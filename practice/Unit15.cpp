// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit15.h"

#include "toolkit/Accessibility.h"
#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"

// One box per sentence, in the form of its own verb: существовать, здравствует, обитают, кормился.
const AnswerKey &TForm15::Key() const
{
    // Each sentence has four boxes, so a box is 4 × (sentence − 1) + its place in the list: the
    // second sentence takes the third verb, 4 + 3 = CheckBox7, and the fourth takes the fourth, 12
    // + 4 = CheckBox16. The names have to equal those passed to the constructors in design().
    static const AnswerKey key = {{Choose({"CheckBox2", "CheckBox7", "CheckBox9", "CheckBox16"}), WellDone}};
    return key;
}

void TForm15::design()
{
    setWindow("Синонимы - Практика", 0, 387, 1024, 351, alTop);

    const TFont word = Times(21, fsRegular, clWindowText);
    const TFont button = Times(19, fsRegular, clWindowText);
    const QString vertical = ":/pictures/line-vertical.jpg";

    Label1 = new TLabel(this, "Label1", {208, 0, 188, 31}, "Замените глагол", Times(27, fsRegular, clGreen));
    Label2 = new TLabel(this, "Label2", {408, 0, 57, 31}, "жить", Times(27, fsRegular, clNavy));
    Label3 = new TLabel(this, "Label3", {480, 0, 330, 31}, "более точными синонимами:", Times(27, fsRegular, clGreen));
    // Sentences are split around the verb so that it alone can be navy. The pieces share one y and
    // are spaced by hand, so a change of text or font means new x positions and widths for the
    // pieces after it.
    Label4 = new TLabel(this, "Label4", {8, 40, 210, 27}, "1. Человек не может", Times(24, fsRegular, clBlack));
    Label5 = new TLabel(this, "Label5", {232, 40, 51, 27}, "жить", Times(24, fsRegular, clNavy));
    Label6 = new TLabel(this, "Label6", {296, 40, 101, 27}, "без пищи.", Times(24, fsRegular, clBlack));
    // This sentence is set at 21, not 24, and its labels are 23 high: they end at 184 + 23 = 207,
    // just above its first box at 208.
    Label7 = new TLabel(this, "Label7", {16, 184, 172, 23}, "2. Старик и доныне", Times(21, fsRegular, clBlack));
    Label8 = new TLabel(this, "Label8", {200, 184, 58, 23}, "живёт.", Times(21, fsRegular, clNavy));
    Label9 = new TLabel(this, "Label9", {408, 40, 76, 27}, "3. Лоси", Times(24, fsRegular, clBlack));
    Label10 = new TLabel(this, "Label10", {488, 40, 63, 27}, "живут", Times(24, fsRegular, clNavy));
    Label11 = new TLabel(this, "Label11", {560, 40, 452, 27}, "в лесах Европы, Азии и Северной Америки.",
                         Times(24, fsRegular, clBlack));
    // The line parts sentences 1 and 2 on the left from 3 and 4 on the right. It ends at 40 + 217
    // = 257, clear of the button that starts at 264.
    Image1 = new TImage(this, "Image1", {400, 40, 9, 217}, vertical);
    Label12 = new TLabel(this, "Label12", {416, 184, 100, 27}, "4. Лесник", Times(24, fsRegular, clBlack));
    Label13 = new TLabel(this, "Label13", {520, 184, 42, 27}, "жил", Times(24, fsRegular, clNavy));
    Label14 = new TLabel(this, "Label14", {574, 184, 332, 27}, "только тем, что добывал охотой.",
                         Times(24, fsRegular, clBlack));
    // All four lists keep one order of verbs, each list in the form its sentence needs: infinitive
    // here, then third person singular, plural, and past.
    CheckBox1 = new TCheckBox(this, "CheckBox1", {152, 72, 161, 25}, "Обитать", &word, 0);
    CheckBox2 = new TCheckBox(this, "CheckBox2", {152, 96, 161, 25}, "Существовать", &word, 1);
    CheckBox3 = new TCheckBox(this, "CheckBox3", {152, 120, 161, 25}, "Здравствовать", &word, 2);
    CheckBox4 = new TCheckBox(this, "CheckBox4", {152, 144, 161, 25}, "Кормиться", &word, 3);
    CheckBox5 = new TCheckBox(this, "CheckBox5", {152, 208, 161, 25}, "Обитает", &word, 4);
    CheckBox6 = new TCheckBox(this, "CheckBox6", {152, 232, 161, 25}, "Существует", &word, 5);
    CheckBox7 = new TCheckBox(this, "CheckBox7", {152, 256, 161, 25}, "Здравствует", &word, 6);
    CheckBox8 = new TCheckBox(this, "CheckBox8", {152, 280, 161, 25}, "Кормится", &word, 7);
    // Tab goes through the sentences in their order; the answer button comes after the last.
    BitBtn1 = new TBitBtn(this, "BitBtn1", {400, 264, 129, 33}, "Я ответил/а", bkIgnore, button, 16);
    // The numbers carry on from CheckBox8's 7, although the button was created in between with 16.
    CheckBox9 = new TCheckBox(this, "CheckBox9", {592, 72, 161, 25}, "Обитают", &word, 8);
    CheckBox10 = new TCheckBox(this, "CheckBox10", {592, 96, 161, 25}, "Существуют", &word, 9);
    CheckBox11 = new TCheckBox(this, "CheckBox11", {592, 120, 161, 25}, "Здравствуют", &word, 10);
    CheckBox12 = new TCheckBox(this, "CheckBox12", {592, 144, 161, 25}, "Кормятся", &word, 11);
    // These boxes begin at 216, lower than the 208 on the left, because the 27 pixel labels above
    // them reach down to 211.
    CheckBox13 = new TCheckBox(this, "CheckBox13", {592, 216, 161, 25}, "Обитал", &word, 12);
    CheckBox14 = new TCheckBox(this, "CheckBox14", {592, 240, 161, 25}, "Существовал", &word, 13);
    CheckBox15 = new TCheckBox(this, "CheckBox15", {592, 264, 161, 25}, "Здравствовал", &word, 14);
    CheckBox16 = new TCheckBox(this, "CheckBox16", {592, 288, 161, 25}, "Кормился", &word, 15);

    // Every piece of a split sentence goes into its group, since no single label holds the whole
    // of it. The calls come after the controls exist; earlier the pointers would be null.
    LabelGroup({Label4, Label5, Label6}, {CheckBox1, CheckBox2, CheckBox3, CheckBox4});
    LabelGroup({Label7, Label8}, {CheckBox5, CheckBox6, CheckBox7, CheckBox8});
    LabelGroup({Label9, Label10, Label11}, {CheckBox9, CheckBox10, CheckBox11, CheckBox12});
    LabelGroup({Label12, Label13, Label14}, {CheckBox13, CheckBox14, CheckBox15, CheckBox16});
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm15::BitBtn1Click()
{
    // One verdict covers all four sentences. A null result takes the else branch; right is in
    // scope only within this if statement.
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
