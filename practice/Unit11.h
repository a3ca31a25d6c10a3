// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Verse question: косой, a scythe's and the rain's.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"
#include "app/rules/Answer.h"

class TForm11 : public TForm, public Exercise {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr;
    TImage *Image1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TRadioButton *RadioButton1 = nullptr;
    TRadioButton *RadioButton2 = nullptr;
    TRadioButton *RadioButton3 = nullptr; // the answer: омоформы
    TRadioButton *RadioButton4 = nullptr;
    TBitBtn *BitBtn1 = nullptr;

    void BitBtn1Click();

    const AnswerKey &Key() const override;

protected:
    void design() override;
};
