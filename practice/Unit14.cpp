// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit14.h"

#include "toolkit/Accessibility.h"
#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"

// One box per phrase, in the phrase's own column: верный друг - преданный, верное средство -
// проверенное, верный расчёт - точный, верный глаз - меткий, верный ответ - правильный.
const AnswerKey &TForm14::Key() const
{
    // Box numbers run in fives, phrase by phrase, so a box is 5 × (phrase − 1) + its place in the
    // list. The second phrase takes the fifth word, 5 + 5 = CheckBox10; the fourth takes the third
    // word, 15 + 3 = CheckBox18. Moving or inserting a box shifts this count and the key must
    // follow.
    static const AnswerKey key = {
        {Choose({"CheckBox2", "CheckBox10", "CheckBox11", "CheckBox18", "CheckBox24"}), WellDone}};
    return key;
}

void TForm14::design()
{
    setWindow("Синонимы - Практика", 0, 386, 1026, 352, alTop);

    const TFont word = Times(21, fsRegular, clWindowText);
    const TFont button = Times(19, fsRegular, clWindowText);
    const QString vertical = ":/pictures/line-vertical.jpg";
    const QString horizontal = ":/pictures/line-horizontal.jpg";

    // The instruction is one sentence cut into labels because a label has a single font, and
    // "верный" has to stand out in bold navy. The x positions leave the gaps between words: 80 +
    // 408 = 488, and the next label starts at 512.
    Label1 = new TLabel(this, "Label1", {80, -2, 408, 31}, "В каждом из словосочетаний слово",
                        Times(27, fsRegular, clGreen));
    Label2 = new TLabel(this, "Label2", {512, -2, 87, 31}, "верный", Times(27, fsBoldItalic, clNavy));
    Label3 = new TLabel(this, "Label3", {624, -2, 313, 31}, "имеет различные значения.", Times(27, fsRegular, clGreen));
    Label4 = new TLabel(this, "Label4", {288, 24, 411, 31},
                        "Докажите это, подобрав синонимы:", Times(27, fsRegular, clGreen));
    Label5 = new TLabel(this, "Label5", {0, 56, 139, 27}, "Верный друг:", Times(24, fsRegular, clNavy));
    Label6 = new TLabel(this, "Label6", {320, 56, 177, 27}, "Верное средство:", Times(24, fsRegular, clNavy));
    Label7 = new TLabel(this, "Label7", {0, 192, 160, 27}, "Верный расчёт:", Times(24, fsRegular, clNavy));
    Label8 = new TLabel(this, "Label8", {320, 192, 135, 27}, "Верный глаз:", Times(24, fsRegular, clNavy));
    Label9 = new TLabel(this, "Label9", {680, 56, 147, 27}, "Верный ответ:", Times(24, fsRegular, clNavy));
    // The vertical line runs from 56 to 56 + 257 = 313, which is also where the lowest boxes end
    // (288 + 25).
    Image1 = new TImage(this, "Image1", {312, 56, 9, 257}, vertical);
    // The two horizontal pieces meet to form one line: the first covers 0 to 505 and the second
    // starts at 504.
    Image2 = new TImage(this, "Image2", {0, 184, 505, 9}, horizontal);
    Image3 = new TImage(this, "Image3", {504, 184, 505, 9}, horizontal);
    Image4 = new TImage(this, "Image4", {664, 56, 9, 257}, vertical);
    // Each phrase offers the same five words in the same order, and each word is right for exactly
    // one phrase. The last argument numbers the Tab stops from 0, phrase by phrase, in step with
    // the box names.
    CheckBox1 = new TCheckBox(this, "CheckBox1", {160, 56, 145, 25}, "Точный", &word, 0);
    CheckBox2 = new TCheckBox(this, "CheckBox2", {160, 80, 145, 25}, "Преданный", &word, 1);
    CheckBox3 = new TCheckBox(this, "CheckBox3", {160, 104, 145, 25}, "Меткий", &word, 2);
    CheckBox4 = new TCheckBox(this, "CheckBox4", {160, 128, 145, 25}, "Правильный", &word, 3);
    CheckBox5 = new TCheckBox(this, "CheckBox5", {160, 152, 145, 25}, "Проверенный", &word, 4);
    // These five are in the neuter to agree with "средство"; the other four lists are masculine.
    CheckBox6 = new TCheckBox(this, "CheckBox6", {504, 56, 145, 25}, "Точное", &word, 5);
    CheckBox7 = new TCheckBox(this, "CheckBox7", {504, 80, 145, 25}, "Преданное", &word, 6);
    CheckBox8 = new TCheckBox(this, "CheckBox8", {504, 104, 145, 25}, "Меткое", &word, 7);
    CheckBox9 = new TCheckBox(this, "CheckBox9", {504, 128, 145, 25}, "Правильное", &word, 8);
    CheckBox10 = new TCheckBox(this, "CheckBox10", {504, 152, 145, 25}, "Проверенное", &word, 9);
    // The lower lists start at 192, below the horizontal line at 184, and keep the 24 pixel step
    // of the upper ones.
    CheckBox11 = new TCheckBox(this, "CheckBox11", {160, 192, 97, 25}, "Точный", &word, 10);
    CheckBox12 = new TCheckBox(this, "CheckBox12", {160, 216, 121, 25}, "Преданный", &word, 11);
    CheckBox13 = new TCheckBox(this, "CheckBox13", {160, 240, 105, 25}, "Меткий", &word, 12);
    CheckBox14 = new TCheckBox(this, "CheckBox14", {160, 264, 137, 25}, "Правильный", &word, 13);
    CheckBox15 = new TCheckBox(this, "CheckBox15", {160, 288, 145, 25}, "Проверенный", &word, 14);
    CheckBox16 = new TCheckBox(this, "CheckBox16", {504, 192, 97, 25}, "Точный", &word, 15);
    CheckBox17 = new TCheckBox(this, "CheckBox17", {504, 216, 153, 25}, "Преданный", &word, 16);
    CheckBox18 = new TCheckBox(this, "CheckBox18", {504, 240, 153, 25}, "Меткий", &word, 17);
    CheckBox19 = new TCheckBox(this, "CheckBox19", {504, 264, 153, 25}, "Правильный", &word, 18);
    CheckBox20 = new TCheckBox(this, "CheckBox20", {504, 288, 153, 25}, "Проверенный", &word, 19);
    CheckBox21 = new TCheckBox(this, "CheckBox21", {840, 56, 145, 25}, "Точный", &word, 20);
    CheckBox22 = new TCheckBox(this, "CheckBox22", {840, 80, 145, 25}, "Преданный", &word, 21);
    CheckBox23 = new TCheckBox(this, "CheckBox23", {840, 104, 145, 25}, "Меткий", &word, 22);
    CheckBox24 = new TCheckBox(this, "CheckBox24", {840, 128, 145, 25}, "Правильный", &word, 23);
    CheckBox25 = new TCheckBox(this, "CheckBox25", {840, 152, 145, 25}, "Проверенный", &word, 24);
    // The button sits in the empty cell under the fifth phrase, and its number 25 puts it after
    // the last box, 24.
    BitBtn1 = new TBitBtn(this, "BitBtn1", {792, 256, 129, 33}, "Я ответил/а", bkIgnore, button, 25);

    // Captions repeat between lists ("Точный" stands on boxes 1, 11, 16 and 21), so a box's own
    // text does not say which phrase it belongs to; the group ties it to its heading. These calls
    // have to follow the creation of the controls, because the member pointers are still null
    // before that.
    LabelGroup({Label5}, {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5});
    LabelGroup({Label6}, {CheckBox6, CheckBox7, CheckBox8, CheckBox9, CheckBox10});
    LabelGroup({Label7}, {CheckBox11, CheckBox12, CheckBox13, CheckBox14, CheckBox15});
    LabelGroup({Label8}, {CheckBox16, CheckBox17, CheckBox18, CheckBox19, CheckBox20});
    LabelGroup({Label9}, {CheckBox21, CheckBox22, CheckBox23, CheckBox24, CheckBox25});
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm14::BitBtn1Click()
{
    // The ticks of all five phrases are judged together in one call, so there is a single verdict
    // for the whole form and no word on which phrase went wrong.
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
