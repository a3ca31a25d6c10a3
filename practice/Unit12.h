// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Verse question: ворона and сорок, written alike and stressed differently.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"
#include "app/rules/Answer.h"

class TForm12 : public TForm, public Exercise {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr;
    TImage *Image1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *Label8 = nullptr;
    TRadioButton *RadioButton1 = nullptr;
    TRadioButton *RadioButton2 = nullptr;
    TRadioButton *RadioButton3 = nullptr;
    TRadioButton *RadioButton4 = nullptr; // the answer: омографы
    TBitBtn *BitBtn1 = nullptr;

    void BitBtn1Click();

    const AnswerKey &Key() const override;

protected:
    void design() override;
};
