// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit11.h"

#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"
#include "toolkit/Accessibility.h"

// омоформы.
const AnswerKey &TForm11::Key() const
{
    // The single accepted choice. The name must stay equal to the object name given to the third
    // radio button in design(), or the right answer would no longer match.
    static const AnswerKey key = {{Choose({"RadioButton3"}), WellDone}};
    return key;
}

void TForm11::design()
{
    setWindow("Омонимы, омофоны, омоформы, омографы - Практика", 0, 388, 1024, 350, alTop);

    const TFont text = Times(24, fsRegular, clWindowText);
    Label1 = new TLabel(this, "Label1", {312, 8, 309, 31}, "Что в этом стихотворении:", Times(27, fsRegular, clGreen));
    Image1 = new TImage(this, "Image1", {16, 0, 241, 313}, ":/pictures/mower.jpg");
    // The mower's scythe, and the slanting rain he mows in, as the picture shows them.
    Label2 = new TLabel(this, "Label2", {584, 64, 273, 27}, "Косарь траву косил косой,", text);
    Label3 = new TLabel(this, "Label3", {584, 104, 293, 27}, "А дождь всё утро лил косой.", text);
    RadioButton1 = new TRadioButton(this, "RadioButton1", {296, 48, 145, 25}, "Омонимы", text, 0);
    RadioButton2 = new TRadioButton(this, "RadioButton2", {296, 96, 145, 25}, "Омофоны", text, 1);
    RadioButton3 = new TRadioButton(this, "RadioButton3", {296, 144, 145, 25}, "Омоформы", text, 2);
    RadioButton4 = new TRadioButton(this, "RadioButton4", {296, 192, 145, 25}, "Омографы", text, 3);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {440, 264, 129, 33}, "Я ответил/а", bkIgnore,
                          Times(19, fsRegular, clWindowText), 4);

    // A screen reader hears the picture after the task.
    DescribeAfter(Label1, Image1);
    // The radio buttons get no handler here, so a pupil can change the choice freely; it is judged
    // when this button is pressed.
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm11::BitBtn1Click()
{
    // The choice is collected at the moment of the press. With RadioButton3 chosen, Judge returns
    // the matching entry and its praise, WellDone, goes to Solved. With RadioButton1 it returns
    // null and the wrong-answer text is shown. The praise is taken from the entry, so it is
    // changed in Key() and not here.
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
