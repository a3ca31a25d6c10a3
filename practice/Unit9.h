// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Verse question: лисички, the fox sisters and the mushrooms.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"

class TForm9 : public TForm {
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
    TRadioButton *RadioButton1 = nullptr; // the answer: омонимы
    TRadioButton *RadioButton2 = nullptr;
    TRadioButton *RadioButton3 = nullptr;
    TRadioButton *RadioButton4 = nullptr;
    // The right answer.
    TRadioButton *Answer() const { return RadioButton1; }
    TBitBtn *BitBtn1 = nullptr;

    void BitBtn1Click();

protected:
    void design() override;
};
