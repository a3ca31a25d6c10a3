// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit7.h"

#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"
#include "toolkit/Accessibility.h"

// Two answers are accepted: "Усталый вид" with either of the other two вид
// phrases, and on the right the two figurative senses of сжать.
const AnswerKey &TForm7::Key() const
{
    static const AnswerKey key = {
        {Choose({"CheckBox1", "CheckBox3", "CheckBox4", "CheckBox5"}), WellDone},
        {Choose({"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"}), WellDoneQuiet},
    };
    return key;
}

// Shows two columns of phrases to tick, one task for each, and checks both with a single button.
// design() lays out the columns and ties each box to its heading; BitBtn1Click() compares the
// ticks with the two accepted keys in turn and either opens TForm8 or reports a wrong answer. The
// keys hold object names, so the name given to a check box here must stay the same as in Unit7.h.
void TForm7::design()
{
    setWindow("Омонимы - Практика", 0, 389, 1025, 349, alTop);

    const TFont heading = Times(27, fsRegular, clGreen);
    const TFont phrase = Times(24, fsRegular, clWindowText);
    Label1 = new TLabel(this, "Label1", {0, 16, 532, 31}, "Определи, в каких словосочетаниях омонимы:", heading);
    Label2 = new TLabel(this, "Label2", {576, 16, 411, 31}, "Определи, в каких словосочетаниях", heading);
    Label3 = new TLabel(this, "Label3", {648, 48, 241, 31}, "многозначные слова:", heading);
    // The line only separates the columns: it has no description, so its accessible name is empty.
    Image1 = new TImage(this, "Image1", {544, 8, 8, 273}, ":/pictures/line-vertical.jpg");
    CheckBox1 = new TCheckBox(this, "CheckBox1", {72, 96, 321, 25}, "Несовершенный вид глагола", &phrase, 0);
    CheckBox2 = new TCheckBox(this, "CheckBox2", {72, 152, 321, 25}, "Вид растений", &phrase, 1);
    CheckBox3 = new TCheckBox(this, "CheckBox3", {72, 208, 321, 25}, "Усталый вид", &phrase, 2);
    CheckBox4 = new TCheckBox(this, "CheckBox4", {616, 96, 241, 25}, "Сжать пружину", &phrase, 3);
    CheckBox5 = new TCheckBox(this, "CheckBox5", {616, 152, 241, 25}, "Тоска сжала сердце", &phrase, 4);
    CheckBox6 = new TCheckBox(this, "CheckBox6", {616, 208, 241, 25}, "Сжать рожь", &phrase, 5);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {456, 280, 129, 33}, "Я ответил/а", bkIgnore,
                          Times(19, fsRegular, clWindowText), 6);

    // Each column's heading names its boxes, so a screen reader tells which task a box answers.
    LabelGroup({Label1}, {CheckBox1, CheckBox2, CheckBox3});
    // The right heading takes two labels, and both are needed, in this order, for a box to be
    // named "Определи, в каких словосочетаниях многозначные слова: Сжать рожь".
    LabelGroup({Label2, Label3}, {CheckBox4, CheckBox5, CheckBox6});
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm7::BitBtn1Click()
{
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
