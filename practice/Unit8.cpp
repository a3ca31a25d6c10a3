// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit8.h"

#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"

// коса, петрушка and кашка are homonyms; кисть is one word with several meanings.
const AnswerKey &TForm8::Key() const
{
    static const AnswerKey key = {{Choose({"CheckBox2", "CheckBox3", "CheckBox4"}), WellDone}};
    return key;
}

void TForm8::design()
{
    setWindow("Омонимы - Практика", 0, 387, 1024, 351, alTop);

    Label1 = new TLabel(this, "Label1", {176, 8, 630, 31},
                        "Определите, на каких рисунках изображены омонимы:", Times(27, fsRegular, clGreen));
    Image1 = new TImage(this, "Image1", {504, 48, 193, 201}, ":/pictures/kosa.jpg");
    Image2 = new TImage(this, "Image2", {64, 40, 161, 273}, ":/pictures/kist.jpg");
    Image3 = new TImage(this, "Image3", {728, 80, 281, 145}, ":/pictures/kashka.jpg");
    Image4 = new TImage(this, "Image4", {256, 48, 209, 217}, ":/pictures/petrushka.jpg");
    // Each box stands in the gap left of its picture; Tab goes through them from the left.
    CheckBox1 = new TCheckBox(this, "CheckBox1", {40, 152, 17, 17}, QString(), nullptr, 0);
    CheckBox2 = new TCheckBox(this, "CheckBox2", {480, 144, 17, 17}, QString(), nullptr, 2);
    CheckBox3 = new TCheckBox(this, "CheckBox3", {232, 152, 17, 17}, QString(), nullptr, 1);
    CheckBox4 = new TCheckBox(this, "CheckBox4", {704, 144, 17, 17}, QString(), nullptr, 3);
    // The boxes have no caption: a screen reader names each by its picture's word.
    CheckBox1->setAccessibleName("кисть");
    CheckBox2->setAccessibleName("коса");
    CheckBox3->setAccessibleName("петрушка");
    CheckBox4->setAccessibleName("кашка");
    // Each box is described by the picture beside it.
    CheckBox1->setAccessibleDescription(Image2->Picture.Description());
    CheckBox2->setAccessibleDescription(Image1->Picture.Description());
    CheckBox3->setAccessibleDescription(Image4->Picture.Description());
    CheckBox4->setAccessibleDescription(Image3->Picture.Description());
    BitBtn1 = new TBitBtn(this, "BitBtn1", {432, 272, 121, 33}, "Я ответил/а", bkIgnore,
                          Times(19, fsRegular, clWindowText), 4);

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm8::BitBtn1Click()
{
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
