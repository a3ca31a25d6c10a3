// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Synonyms: for each combination with "верный", tick the synonym that fits it.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"
#include "app/rules/Answer.h"

// TForm brings the window and Exercise the Key() interface. Qt's moc expects the QObject base
// first in the list, so TForm has to stay ahead of Exercise.
class TForm14 : public TForm, public Exercise {
    Q_OBJECT
public:
    // All control pointers are null until design() assigns them, so nothing may use them earlier.
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    // Labels 5 to 9 are the phrase headings, each tied to five boxes by LabelGroup.
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *Label8 = nullptr;
    TLabel *Label9 = nullptr;
    TImage *Image1 = nullptr;
    TImage *Image2 = nullptr;
    TImage *Image3 = nullptr;
    TImage *Image4 = nullptr;
    // The numbers carry meaning: 1 to 5 belong to the first phrase, 6 to 10 to the second, and so
    // on; Key() relies on it.
    TCheckBox *CheckBox1 = nullptr;
    TCheckBox *CheckBox2 = nullptr;
    TCheckBox *CheckBox3 = nullptr;
    TCheckBox *CheckBox4 = nullptr;
    TCheckBox *CheckBox5 = nullptr;
    TCheckBox *CheckBox6 = nullptr;
    TCheckBox *CheckBox7 = nullptr;
    TCheckBox *CheckBox8 = nullptr;
    TCheckBox *CheckBox9 = nullptr;
    TCheckBox *CheckBox10 = nullptr;
    TCheckBox *CheckBox11 = nullptr;
    TCheckBox *CheckBox12 = nullptr;
    TCheckBox *CheckBox13 = nullptr;
    TCheckBox *CheckBox14 = nullptr;
    TCheckBox *CheckBox15 = nullptr;
    TCheckBox *CheckBox16 = nullptr;
    TCheckBox *CheckBox17 = nullptr;
    TCheckBox *CheckBox18 = nullptr;
    TCheckBox *CheckBox19 = nullptr;
    TCheckBox *CheckBox20 = nullptr;
    TCheckBox *CheckBox21 = nullptr;
    TCheckBox *CheckBox22 = nullptr;
    TCheckBox *CheckBox23 = nullptr;
    TCheckBox *CheckBox24 = nullptr;
    TCheckBox *CheckBox25 = nullptr;
    TBitBtn *BitBtn1 = nullptr;

    // Called from the OnClick handler that design() installs.
    void BitBtn1Click();

    const AnswerKey &Key() const override;

protected:
    void design() override;
};
