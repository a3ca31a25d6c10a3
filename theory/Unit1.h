// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The topic menu, the main window.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"

class TForm1 : public TForm {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr;
    TImage *Image1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;
    TBitBtn *BitBtn1 = nullptr;
    TBitBtn *BitBtn2 = nullptr;

    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label5Click();
    void BitBtn1Click();

protected:
    void design() override;
};
