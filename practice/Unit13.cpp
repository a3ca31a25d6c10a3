// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit13.h"

#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"

// Значительный, Весомый, Существенный.
const AnswerKey &TForm13::Key() const
{
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid. The names must match the strings design() gives its boxes:
    // rename a box in one place only and the key no longer refers to it.
    static const AnswerKey key = {{Choose({"CheckBox1", "CheckBox3", "CheckBox4"}), WellDone}};
    return key;
}

void TForm13::design()
{
    setWindow("Синонимы - Практика", 0, 387, 1025, 351, alTop);

    const TFont word = Times(21, fsRegular, clWindowText);
    const TFont button = Times(19, fsRegular, clWindowText);

    Label1 = new TLabel(this, "Label1", {184, 16, 457, 31}, "Из списка подберите синонимы к слову",
                        Times(27, fsRegular, clGreen));
    Label2 = new TLabel(this, "Label2", {656, 16, 110, 31}, "важный:", Times(27, fsBoldItalic, clNavy));
    // Boxes 1 to 3 fill the left column and 4 to 6 the right, so the key takes the top and bottom
    // of the left and the top of the right.
    CheckBox1 = new TCheckBox(this, "CheckBox1", {200, 72, 161, 25}, "Значительный", &word, 0);
    CheckBox2 = new TCheckBox(this, "CheckBox2", {200, 128, 161, 25}, "Надёжный", &word, 1);
    CheckBox3 = new TCheckBox(this, "CheckBox3", {200, 184, 161, 25}, "Весомый", &word, 2);
    CheckBox4 = new TCheckBox(this, "CheckBox4", {576, 72, 169, 25}, "Существенный", &word, 3);
    CheckBox5 = new TCheckBox(this, "CheckBox5", {576, 128, 169, 25}, "Интересный", &word, 4);
    CheckBox6 = new TCheckBox(this, "CheckBox6", {576, 184, 169, 25}, "Выдающийся", &word, 5);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {424, 264, 129, 33}, "Я ответил/а", bkIgnore, button, 6);

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm13::BitBtn1Click()
{
    // A null from Judge means a wrong answer; otherwise right points at the accepted answer, whose
    // praise is passed on to Solved.
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
