// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit18.h"

#include "toolkit/Accessibility.h"
#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"

// Хлеб - чёрствый, журнал - старый, воротник - грязный.
const AnswerKey &TForm18::Key() const
{
    // Three boxes to a noun, so a box is 3 × (noun − 1) + its place in the list: the second noun
    // takes the second word, 3 + 2 = CheckBox5, and the third takes the first, 6 + 1 = CheckBox7.
    static const AnswerKey key = {{Choose({"CheckBox3", "CheckBox5", "CheckBox7"}), WellDone}};
    return key;
}

void TForm18::design()
{
    setWindow("Антонимы - Практика", 0, 386, 1024, 352, alTop);

    const TFont word = Times(21, fsRegular, clWindowText);
    const TFont button = Times(19, fsRegular, clWindowText);

    Label1 = new TLabel(this, "Label1", {248, 8, 461, 31},
                        "Правильно укажите антонимы к словам:", Times(27, fsRegular, clGreen));
    // Labels 2 to 4 repeat the same cue in navy and labels 5 to 7 add the noun in black beside it.
    // The noun is what decides the antonym.
    Label2 = new TLabel(this, "Label2", {88, 56, 81, 27}, "Свежий", Times(24, fsRegular, clNavy));
    Label3 = new TLabel(this, "Label3", {88, 168, 81, 27}, "Свежий", Times(24, fsRegular, clNavy));
    Label4 = new TLabel(this, "Label4", {528, 56, 81, 27}, "Свежий", Times(24, fsRegular, clNavy));
    Label5 = new TLabel(this, "Label5", {176, 56, 69, 27}, "(хлеб):", Times(24, fsRegular, clBlack));
    Label6 = new TLabel(this, "Label6", {176, 168, 99, 27}, "(журнал):", Times(24, fsRegular, clBlack));
    Label7 = new TLabel(this, "Label7", {624, 56, 117, 27}, "(воротник):", Times(24, fsRegular, clBlack));
    // The same three words come in the same order for each noun, and each is right once.
    CheckBox1 = new TCheckBox(this, "CheckBox1", {288, 56, 129, 25}, "Грязный", &word, 0);
    CheckBox2 = new TCheckBox(this, "CheckBox2", {288, 88, 129, 25}, "Старый", &word, 1);
    CheckBox3 = new TCheckBox(this, "CheckBox3", {288, 120, 129, 25}, "Чёрствый", &word, 2);
    CheckBox4 = new TCheckBox(this, "CheckBox4", {288, 168, 129, 25}, "Грязный", &word, 3);
    CheckBox5 = new TCheckBox(this, "CheckBox5", {288, 200, 129, 25}, "Старый", &word, 4);
    CheckBox6 = new TCheckBox(this, "CheckBox6", {288, 232, 129, 25}, "Чёрствый", &word, 5);
    CheckBox7 = new TCheckBox(this, "CheckBox7", {768, 56, 129, 25}, "Грязный", &word, 6);
    CheckBox8 = new TCheckBox(this, "CheckBox8", {768, 88, 129, 25}, "Старый", &word, 7);
    CheckBox9 = new TCheckBox(this, "CheckBox9", {768, 120, 129, 25}, "Чёрствый", &word, 8);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {448, 264, 129, 33}, "Я ответил/а", bkIgnore, button, 9);

    // A cue and its noun are three numbers apart, hence 2 with 5, 3 with 6 and 4 with 7. Without
    // the noun the groups would read alike, as both the cue and the box captions repeat. The
    // controls must exist by now.
    LabelGroup({Label2, Label5}, {CheckBox1, CheckBox2, CheckBox3});
    LabelGroup({Label3, Label6}, {CheckBox4, CheckBox5, CheckBox6});
    LabelGroup({Label4, Label7}, {CheckBox7, CheckBox8, CheckBox9});
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm18::BitBtn1Click()
{
    // The click judges all three nouns at once; a null result means the wrong-answer message.
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
