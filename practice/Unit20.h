// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paronyms: which pair of words is a pair of paronyms.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"
#include "app/rules/Answer.h"

class TForm20 : public TForm, public Exercise {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr;
    TRadioButton *RadioButton1 = nullptr;
    TRadioButton *RadioButton2 = nullptr;
    TRadioButton *RadioButton3 = nullptr;
    TBitBtn *BitBtn1 = nullptr;

    void BitBtn1Click();

    const AnswerKey &Key() const override;

protected:
    void design() override;
};
