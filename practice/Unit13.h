// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Synonyms: tick the synonyms of "важный".
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"
#include "practice/TickKey.h"

class TForm13 : public TForm {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TCheckBox *CheckBox1 = nullptr;
    TCheckBox *CheckBox2 = nullptr;
    TCheckBox *CheckBox3 = nullptr;
    TCheckBox *CheckBox4 = nullptr;
    TCheckBox *CheckBox5 = nullptr;
    TCheckBox *CheckBox6 = nullptr;
    TBitBtn *BitBtn1 = nullptr;

    // Значительный, Весомый, Существенный.
    inline static const TickKey AnswerKey = {"CheckBox1", "CheckBox3", "CheckBox4"};

    void BitBtn1Click();

protected:
    void design() override;
};
