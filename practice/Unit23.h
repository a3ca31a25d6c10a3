// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the practice chain: congratulations over the whole desktop.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"
#include "app/rules/Chain.h"

class TForm23 : public TForm, public ChainEnd {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TBitBtn *BitBtn1 = nullptr;

    // Reached by solving the last exercise: the applause.
    void Reached() override;

protected:
    void design() override;
};
