// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Synonyms: for each sentence, tick the more exact verb in place of "жить".
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"
#include "app/rules/Answer.h"

// A window and an exercise in one object: TForm comes first because Qt's moc expects the QObject
// base at the head of the list.
class TForm15 : public TForm, public Exercise {
    Q_OBJECT
public:
    // Every control pointer stays null until design() fills it in.
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *Label8 = nullptr;
    TLabel *Label9 = nullptr;
    TLabel *Label10 = nullptr;
    TLabel *Label11 = nullptr;
    TImage *Image1 = nullptr;
    TLabel *Label12 = nullptr;
    TLabel *Label13 = nullptr;
    TLabel *Label14 = nullptr;
    // Four boxes to a sentence, in order: 1 to 4, 5 to 8, 9 to 12, 13 to 16. Key() names one from
    // each run.
    TCheckBox *CheckBox1 = nullptr;
    TCheckBox *CheckBox2 = nullptr;
    TCheckBox *CheckBox3 = nullptr;
    TCheckBox *CheckBox4 = nullptr;
    TCheckBox *CheckBox5 = nullptr;
    TCheckBox *CheckBox6 = nullptr;
    TCheckBox *CheckBox7 = nullptr;
    TCheckBox *CheckBox8 = nullptr;
    // Declared in the order of creation, between boxes 8 and 9, though Tab reaches it last.
    TBitBtn *BitBtn1 = nullptr;
    TCheckBox *CheckBox9 = nullptr;
    TCheckBox *CheckBox10 = nullptr;
    TCheckBox *CheckBox11 = nullptr;
    TCheckBox *CheckBox12 = nullptr;
    TCheckBox *CheckBox13 = nullptr;
    TCheckBox *CheckBox14 = nullptr;
    TCheckBox *CheckBox15 = nullptr;
    TCheckBox *CheckBox16 = nullptr;

    void BitBtn1Click();

    // Returns a reference to a static inside the function, so callers have nothing to free.
    const AnswerKey &Key() const override;

protected:
    void design() override;
};
