// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paronyms: choose the right word of each bracketed pair; then the end of the chain.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"
#include "app/rules/Answer.h"

#include <QList>
#include <QPair>

class TForm21 : public TForm, public Exercise {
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
    TLabel *Label11 = nullptr;
    TLabel *Label12 = nullptr;
    TLabel *Label13 = nullptr;
    TLabel *Label14 = nullptr;
    TLabel *Label15 = nullptr;
    TLabel *Label16 = nullptr;
    TLabel *Label17 = nullptr;
    TLabel *Label18 = nullptr;
    TLabel *Label19 = nullptr;
    TLabel *Label20 = nullptr;
    TLabel *Label21 = nullptr;
    TBitBtn *BitBtn1 = nullptr;

    const AnswerKey &Key() const override;

    void Label3Click();
    void Label4Click();
    void Label7Click();
    void Label8Click();
    void Label11Click();
    void Label12Click();
    void Label15Click();
    void Label16Click();
    void Label19Click();
    void Label20Click();
    void BitBtn1Click();

protected:
    void design() override;

private:
    // Marks the clicked word as chosen and clears its partner, the other word of its pair.
    static void choose(TLabel *word, TLabel *partner);
};
