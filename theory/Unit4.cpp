// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/Unit4.h"

#include "app/rules/Look.h"

void TForm4::design()
{
    setWindow("Синонимы - Теория", 0, 0, 1026, 388, alCustom);

    const TFont text = Times(24, fsRegular, clWindowText);
    const TFont quotation = Times(24, fsBoldItalic, clWindowText);

    Label1 = new TLabel(this, "Label1", {352, 0, 230, 54}, "Синонимы", Times(48, fsBoldItalic, clGreen));
    Label2 = new TLabel(this, "Label2", {224, 48, 676, 27},
                        "- это слова одной части речи, различные по звучанию, но близкие", text);
    Label3 = new TLabel(this, "Label3", {32, 80, 137, 27}, "по значению.", text);
    Label4 = new TLabel(this, "Label4", {104, 112, 81, 28}, "Помни!", Times(24, fsBoldItalic, clRed));
    Label5 = new TLabel(this, "Label5", {192, 112, 625, 27}, "При выборе синонимов необходимо учитывать особенности ",
                        text);
    Label6 = new TLabel(this, "Label6", {32, 144, 333, 27}, "лексической сочетаемости слов.", text);
    Label7 = new TLabel(this, "Label7", {104, 48, 113, 28}, "Синонимы", Times(24, fsBoldItalic, clNavy));
    // Mark Twain's saying that the right word is to the almost right one as the
    // lightning to the lightning bug, retold as a rhymed couplet in dactyls
    // (the bug become a pale spark, to fit the line).
    Label8 = new TLabel(this, "Label8", {16, 200, 978, 28},
                        "Слово не близкое - самое точное выбери, помня, как учит нас умный писатель: \"Знай цену",
                        quotation);
    Label9 = new TLabel(this, "Label9", {128, 240, 698, 28},
                        "слову: ведь точное - молния, близкое - бледная искра\" (по Твену).", quotation);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {440, 304, 97, 33}, "Закрыть", bkCancel, Times(19, fsRegular, clWindowText),
                          0);

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm4::BitBtn1Click()
{
    Close();
}
