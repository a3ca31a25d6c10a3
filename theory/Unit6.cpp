// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/Unit6.h"

#include "app/rules/Look.h"
#include "app/rules/Chain.h"

// Builds the page on paronyms, with a definition, two examples and two buttons. Both buttons close
// the page; BitBtn1 then goes on to the exercise by handing itself to FollowLink.
void TForm6::design()
{
    setWindow("Паронимы - Теория", 0, 0, 1024, 388, alCustom);

    const TFont text = Times(24, fsRegular, clWindowText);
    const TFont button = Times(19, fsRegular, clWindowText);

    Label1 = new TLabel(this, "Label1", {352, 8, 229, 54}, "Паронимы", Times(48, fsBoldItalic, clGreen));
    Label2 = new TLabel(this, "Label2", {112, 64, 114, 28}, "Паронимы", Times(24, fsBoldItalic, clNavy));
    Label3 = new TLabel(this, "Label3", {240, 64, 612, 27}, "- это слова, похожие по звучанию или строению, но разные",
                        text);
    Label4 = new TLabel(this, "Label4", {32, 96, 244, 23}, "по лексическому значению.",
                        Times(21, fsRegular, clWindowText));
    Label5 = new TLabel(this, "Label5", {112, 144, 110, 27}, "Например:", Times(24, fsRegular, clGreen));
    // The top is the same as Label5's, 144, so ScreenText reads "Например:" and this example as
    // one line; Label7, at 192, gets a line of its own.
    Label6 = new TLabel(this, "Label6", {248, 144, 438, 27}, "Невежа - грубый, невоспитанный человек.", text);
    Label7 = new TLabel(this, "Label7", {248, 192, 345, 27}, "Невежда - необразованный, неуч.", text);
    Label8 = new TLabel(this, "Label8", {328, 256, 325, 28},
                        "А теперь закрепи свои знания:", Times(24, fsBoldItalic, clNavy));
    BitBtn1 = new TBitBtn(this, "BitBtn1", {328, 304, 105, 33}, "Практика", bkIgnore, button, 0);
    BitBtn2 = new TBitBtn(this, "BitBtn2", {560, 304, 105, 33}, "Закрыть", bkCancel, button, 1);

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

// The page goes first; the exercise then opens below the uncovered menu.
void TForm6::BitBtn1Click()
{
    Close();
    // BitBtn1 is still used after Close(), so closing must leave the form and its controls in
    // being until this handler returns. TForm2 takes the two steps in the other order.
    FollowLink(BitBtn1);
}

void TForm6::BitBtn2Click()
{
    Close();
}
