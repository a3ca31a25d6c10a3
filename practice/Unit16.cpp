// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit16.h"

#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"

// Агрессивный; nothing chosen is wrong too.
const AnswerKey &TForm16::Key() const
{
    // A single name, since a question with radio buttons has one answer. The static is built once,
    // on the first call, and the reference to it outlives the call.
    static const AnswerKey key = {{Choose({"RadioButton3"}), WellDone}};
    return key;
}

void TForm16::design()
{
    setWindow("Синонимы - Практика", 0, 387, 1026, 351, alTop);

    const TFont word = Times(21, fsRegular, clWindowText);
    const TFont button = Times(19, fsRegular, clWindowText);

    Label1 = new TLabel(this, "Label1", {216, 8, 526, 31}, "Какое из перечисленных слов имеет значение",
                        Times(27, fsRegular, clGreen));
    Label2 = new TLabel(this, "Label2", {304, 48, 363, 31}, "\"враждебный, захватнический\".",
                        Times(27, fsRegular, clNavy));
    // Here the font is passed as word itself, while the check boxes of the neighbouring forms take
    // its address. The numbers go down the left column and then the right, so the third button,
    // the answer, heads the right column.
    RadioButton1 = new TRadioButton(this, "RadioButton1", {152, 104, 145, 25}, "Активный", word, 0);
    RadioButton2 = new TRadioButton(this, "RadioButton2", {152, 168, 145, 25}, "Свирепый", word, 1);
    RadioButton3 = new TRadioButton(this, "RadioButton3", {600, 104, 145, 25}, "Агрессивный", word, 2);
    RadioButton4 = new TRadioButton(this, "RadioButton4", {600, 168, 145, 25}, "Яростный", word, 3);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {392, 240, 129, 33}, "Я ответил/а", bkIgnore, button, 4);

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm16::BitBtn1Click()
{
    // Choices gathers the state of the form at the moment of the click; a null from Judge leads to
    // the wrong-answer message.
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
