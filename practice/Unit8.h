// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture exercise: which of four pictured words are homonyms.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"
#include "app/rules/Answer.h"

class TForm8 : public TForm, public Exercise {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr;
    TImage *Image1 = nullptr; // коса
    TImage *Image2 = nullptr; // кисть
    TImage *Image3 = nullptr; // кашка
    TImage *Image4 = nullptr; // петрушка
    TCheckBox *CheckBox1 = nullptr; // кисть
    TCheckBox *CheckBox2 = nullptr; // коса
    TCheckBox *CheckBox3 = nullptr; // петрушка
    TCheckBox *CheckBox4 = nullptr; // кашка
    TBitBtn *BitBtn1 = nullptr;

    void BitBtn1Click();

    const AnswerKey &Key() const override;

protected:
    void design() override;
};
