// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/Unit2.h"

#include "app/rules/Look.h"
#include "app/rules/Chain.h"

// Builds the first homonym page, on which static labels carry the text and two buttons lead away.
// The text is cut by hand into labels, one or two to a row, and the label numbers do not follow
// the order of reading. One button follows the link to the next page and then closes this one; the
// other only closes it.
void TForm2::design()
{
    setWindow("Омонимы - Теория", 0, 0, 1025, 390, alCustom);

    const TFont text = Times(24, fsRegular, clWindowText);
    const TFont term = Times(24, fsBoldItalic, clNavy);
    const TFont button = Times(19, fsRegular, clWindowText);

    Label1 = new TLabel(this, "Label1", {376, 0, 212, 54}, "Омонимы", Times(48, fsBoldItalic, clGreen));
    Label2 = new TLabel(this, "Label2", {232, 112, 499, 31}, "Различай омонимы и многозначные слова! ",
                        Times(27, fsItalic, clGreen));
    Label3 = new TLabel(this, "Label3", {32, 176, 840, 27},
                        "Значения многозначного слова связаны между собой. В значениях омонимов нет ", text);
    Label4 = new TLabel(this, "Label4", {32, 208, 158, 27}, "ничего общего.", text);
    Label5 = new TLabel(this, "Label5", {104, 240, 110, 27}, "Например:", Times(24, fsRegular, clGreen));
    Label6 = new TLabel(this, "Label6", {240, 240, 616, 27},
                        "Играть в футбол - играть в спектакле (многозначное слово).", text);
    Label7 = new TLabel(this, "Label7", {240, 280, 404, 27}, "Клуб дыма - сельский клуб (омонимы).", text);
    // Label8 and Label9 share the top 48, and ScreenText joins the labels of one row into one
    // line: the term, then its definition. A top even one pixel off would split that line in two
    // for a screen reader.
    Label8 = new TLabel(this, "Label8", {104, 48, 104, 28}, "Омонимы", term);
    Label9 = new TLabel(this, "Label9", {216, 48, 710, 27},
                        "(от греч. \"омос\" - одинаковый и \"онима\" - имя) - это слова, имеющие", text);
    Label10 = new TLabel(this, "Label10", {32, 80, 820, 27},
                         "одинаковую звуковую и буквенную оболочку, но разное лексическое значение.", text);
    Label11 = new TLabel(this, "Label11", {16, 112, 5, 23}, "", Times(21, fsRegular, clWindowText));
    Label12 = new TLabel(this, "Label12", {104, 144, 219, 28}, "Многозначные слова", term);
    Label13 = new TLabel(this, "Label13", {336, 144, 575, 27}, "- это слова, имеющие несколько лексических значений.",
                         text);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {280, 320, 89, 33}, "Далее", bkIgnore, button, 0);
    BitBtn2 = new TBitBtn(this, "BitBtn2", {592, 320, 105, 33}, "Закрыть", bkCancel, button, 1);

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

// The new page is shown first, so that it already covers this one when it goes.
void TForm2::BitBtn1Click()
{
    // This form must outlive the call, as Close() is run on it next.
    FollowLink(BitBtn1);
    Close();
}

void TForm2::BitBtn2Click()
{
    // No link is followed, so this handler opens no further page.
    Close();
}
