// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit17.h"

#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"

// Сжимать - разжимать, Сгибать - разгибать, Сводить - разводить.
const AnswerKey &TForm17::Key() const
{
    // The names refer to the strings given to the boxes in design(), not to their captions.
    // Rewording a pair leaves the key as it is, but putting the pairs in another order means
    // changing it.
    static const AnswerKey key = {{Choose({"CheckBox1", "CheckBox2", "CheckBox4"}), WellDone}};
    return key;
}

void TForm17::design()
{
    setWindow("Антонимы - Практика", 0, 388, 1026, 350, alTop);

    const TFont word = Times(21, fsRegular, clWindowText);
    const TFont button = Times(19, fsRegular, clWindowText);

    Label1 = new TLabel(this, "Label1", {328, 8, 348, 31}, "Укажите антонимичные пары:", Times(27, fsRegular, clGreen));
    // All six pairs set с- against раз-, so the prefixes alone do not give the answer away: boxes
    // 3, 5 and 6 follow the pattern and are not in the key. Box 4 opens the right column, next to
    // box 1.
    CheckBox1 = new TCheckBox(this, "CheckBox1", {128, 64, 217, 25}, "Сжимать - разжимать", &word, 0);
    CheckBox2 = new TCheckBox(this, "CheckBox2", {128, 120, 217, 25}, "Сгибать - разгибать", &word, 1);
    CheckBox3 = new TCheckBox(this, "CheckBox3", {128, 176, 217, 25}, "Сжижать - разжижать", &word, 2);
    CheckBox4 = new TCheckBox(this, "CheckBox4", {616, 64, 217, 25}, "Сводить - разводить", &word, 3);
    CheckBox5 = new TCheckBox(this, "CheckBox5", {616, 120, 217, 25}, "Сжигать - разжигать", &word, 4);
    CheckBox6 = new TCheckBox(this, "CheckBox6", {616, 176, 217, 25}, "Снимать - разнимать", &word, 5);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {424, 272, 121, 33}, "Я ответил/а", bkIgnore, button, 6);

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm17::BitBtn1Click()
{
    // The three pairs are judged together, in one call, and the praise comes from the accepted
    // answer that Judge points to.
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
