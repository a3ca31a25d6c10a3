// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phrase exercise: homonyms on the left (вид), one polysemous word on the right (сжать).
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"
#include "practice/TickKey.h"

class TForm7 : public TForm {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TImage *Image1 = nullptr;
    TCheckBox *CheckBox1 = nullptr;
    TCheckBox *CheckBox2 = nullptr;
    TCheckBox *CheckBox3 = nullptr;
    TCheckBox *CheckBox4 = nullptr;
    TCheckBox *CheckBox5 = nullptr;
    TCheckBox *CheckBox6 = nullptr;
    TBitBtn *BitBtn1 = nullptr;

    void BitBtn1Click();

    // Two answers are accepted: "Усталый вид" with either of the other two
    // вид phrases, and on the right the two figurative senses of сжать.
    inline static const TickKey FirstKey = {"CheckBox1", "CheckBox3", "CheckBox4", "CheckBox5"};
    inline static const TickKey SecondKey = {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"};

protected:
    void design() override;
};
