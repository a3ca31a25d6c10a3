// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/Unit5.h"

#include "app/rules/Look.h"

// Lays out the antonym page, which opens nothing further: its one button closes it. design()
// places the definition at the top and the examples below it, then connects the button once it
// exists.
void TForm5::design()
{
    setWindow("Антонимы - Теория", 0, 0, 1024, 389, alCustom);

    const TFont text = Times(24, fsRegular, clWindowText);
    const TFont example = Times(24, fsRegular, clGreen);

    Label1 = new TLabel(this, "Label1", {312, 0, 242, 54}, "Антонимы", Times(48, fsBoldItalic, clGreen));
    Label2 = new TLabel(this, "Label2", {232, 56, 655, 27},
                        "- это слова одной части речи с противоположным лексическим ", text);
    Label3 = new TLabel(this, "Label3", {32, 88, 97, 23}, "значением.", Times(21, fsRegular, clWindowText));
    // The bold term begins the sentence that Label2 continues: it ends at 104 + 118 = 222 and the
    // text goes on at 232. Their equal tops, 56, also let ScreenText read both as one line.
    Label4 = new TLabel(this, "Label4", {104, 56, 118, 28}, "Антонимы", Times(24, fsBoldItalic, clNavy));
    Label5 = new TLabel(this, "Label5", {32, 184, 533, 27}, "Антонимичными могут быть приставки и предлоги.", text);
    // This line stands below Label10 (top 272 after 232) and ends its list of pairs, though it is
    // created first.
    Label6 = new TLabel(this, "Label6", {232, 272, 272, 27}, "в - из: в школу - из школы.", text);
    Label7 = new TLabel(this, "Label7", {104, 136, 110, 27}, "Например:", example);
    Label8 = new TLabel(this, "Label8", {232, 136, 203, 27}, "Ласковый - грубый.", text);
    Label9 = new TLabel(this, "Label9", {104, 232, 110, 27}, "Например:", example);
    Label10 = new TLabel(this, "Label10", {232, 232, 256, 27}, "В - вы: внести - вынести;", text);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {440, 312, 97, 33}, "Закрыть", bkCancel, Times(19, fsRegular, clWindowText),
                          0);

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm5::BitBtn1Click()
{
    Close();
}
