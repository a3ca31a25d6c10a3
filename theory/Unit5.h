// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The antonym page.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"

// A page of fixed labels with one button that closes it. The control pointers are null until
// design() has created the controls, so nothing may use them before it has run.
class TForm5 : public TForm {
    Q_OBJECT
public:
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
    TBitBtn *BitBtn1 = nullptr;

    void BitBtn1Click();

protected:
    void design() override;
};
