// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit9.h"

#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"
#include "toolkit/Accessibility.h"

// омонимы: the fox sisters and the mushrooms are both лисички.
const AnswerKey &TForm9::Key() const
{
    // The string is the object name from design(), not the caption "Омонимы", so rewording the
    // option does not affect the judging.
    static const AnswerKey key = {{Choose({"RadioButton1"}), WellDone}};
    return key;
}

void TForm9::design()
{
    setWindow("Омонимы, омофоны, омоформы, омографы - Практика", 0, 387, 1025, 351, alTop);

    const TFont verse = Times(24, fsRegular, clWindowText);
    const TFont option = Times(21, fsRegular, clWindowText);
    Label1 = new TLabel(this, "Label1", {320, 8, 309, 31}, "Что в этом стихотворении:", Times(27, fsRegular, clGreen));
    // The picture fills the space under the options, which end at 80 + 25 = 105, and stops at 24 +
    // 393 = 417, well left of the verse at 552.
    Image1 = new TImage(this, "Image1", {24, 120, 393, 185}, ":/pictures/foxes.jpg");
    // The verse is one label for each line, 32 pixels apart, from 56 down to 216.
    Label2 = new TLabel(this, "Label2", {552, 56, 288, 27}, "- Кто вы, рыжие сестрички?", verse);
    Label3 = new TLabel(this, "Label3", {552, 88, 303, 27}, "- Мы подружки, мы лисички!", verse);
    Label4 = new TLabel(this, "Label4", {552, 120, 207, 27}, "- Мы лисички тоже!", verse);
    Label5 = new TLabel(this, "Label5", {552, 152, 203, 27}, "- Что-то не похоже!", verse);
    Label6 = new TLabel(this, "Label6", {552, 184, 276, 27}, "- Отчего одна лишь лапка?", verse);
    Label7 = new TLabel(this, "Label7", {552, 216, 246, 27}, "- А у нас ещё и шляпка!", verse);
    // The options stand two by two and are numbered down the columns, but the arrow keys go across
    // the rows: Омонимы, Омоформы, Омофоны, Омографы. Moving a button can therefore change the
    // order in which the arrows reach it.
    RadioButton1 = new TRadioButton(this, "RadioButton1", {80, 40, 113, 25}, "Омонимы", option, 0);
    RadioButton2 = new TRadioButton(this, "RadioButton2", {80, 80, 113, 25}, "Омофоны", option, 1);
    RadioButton3 = new TRadioButton(this, "RadioButton3", {248, 40, 121, 25}, "Омоформы", option, 2);
    RadioButton4 = new TRadioButton(this, "RadioButton4", {248, 80, 121, 25}, "Омографы", option, 3);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {504, 264, 129, 33}, "Я ответил/а", bkIgnore,
                          Times(19, fsRegular, clWindowText), 4);

    // A screen reader hears the picture after the task.
    DescribeAfter(Label1, Image1);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm9::BitBtn1Click()
{
    // The pointer is tested before Praise is read, since a choice that fits no accepted answer
    // gives null.
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
