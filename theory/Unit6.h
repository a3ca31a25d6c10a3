// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paronym page, the last topic, with the way into practice.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"

class TForm6 : public TForm {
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
    TBitBtn *BitBtn1 = nullptr;
    TBitBtn *BitBtn2 = nullptr;

    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void design() override;
};
