// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit20.h"

#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"

// Поступок - проступок; nothing chosen is wrong too.
const AnswerKey &TForm20::Key() const
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The string has to match the name design() gives the right button; the caption plays
    // no part here.
    static const AnswerKey key = {{Choose({"RadioButton2"}), WellDone}};
    return key;
}

void TForm20::design()
{
    setWindow("Паронимы - Практика", 0, 388, 1024, 350, alTop);

    const TFont pair = Times(21, fsRegular, clWindowText);

    Label1 = new TLabel(this, "Label1", {312, 16, 314, 31}, "Какая пара слов паронимы:", Times(27, fsRegular, clGreen));
    RadioButton1 = new TRadioButton(this, "RadioButton1", {376, 72, 249, 25}, "Поступить - совершить", pair, 0);
    RadioButton2 = new TRadioButton(this, "RadioButton2", {376, 136, 249, 25}, "Поступок - проступок", pair, 1);
    RadioButton3 = new TRadioButton(this, "RadioButton3", {376, 200, 249, 25}, "Поступок - бездействие", pair, 2);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {416, 264, 129, 33}, "Я ответил/а", bkIgnore,
                          Times(19, fsRegular, clWindowText), 3);

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm20::BitBtn1Click()
{
    // Judge gives back the accepted answer that fits the pupil's choice, or null when none does.
    // With "Поступить - совершить" picked, the choice is RadioButton1 while the key holds
    // RadioButton2, so the wrong-answer message is shown.
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
