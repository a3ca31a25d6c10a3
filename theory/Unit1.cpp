// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/Unit1.h"

#include "app/rules/Look.h"
#include "app/rules/Chain.h"

// Lays out the main menu and turns clicks on it into moves to other screens. design() creates the
// controls first and then hangs the handlers on them. Each handler hands its own control to
// FollowLink, so where a link leads is not written in the handlers.
void TForm1::design()
{
    // The height is that of the whole frame: less the design's 27 pixels of caption and borders,
    // 390 leaves 363, and the buttons end at 320 + 33 = 353.
    setWindow("Группы слов по лексическому значению - Теория", 0, 0, 1027, 390, alTop);

    Label1 = new TLabel(this, "Label1", {88, 8, 843, 54}, "Группы слов по лексическому значению",
                        Times(48, fsBoldItalic, clGreen));
    Image1 = new TImage(this, "Image1", {40, 64, 937, 193}, ":/pictures/menu-arrows.jpg");
    Label2 = new TLabel(this, "Label2", {8, 256, 128, 36}, "омонимы", Times(32, fsRegular, clNavy), crHandPoint);
    Label3 = new TLabel(this, "Label3", {320, 256, 140, 36}, "синонимы", Times(32, fsRegular, clNavy), crHandPoint);
    Label4 = new TLabel(this, "Label4", {616, 256, 137, 36}, "антонимы", Times(32, fsRegular, clNavy), crHandPoint);
    Label5 = new TLabel(this, "Label5", {872, 256, 139, 36}, "паронимы", Times(32, fsRegular, clNavy), crHandPoint);
    Label6 = new TLabel(this, "Label6", {208, 296, 557, 24},
                        "Если ты уверен в своих знаниях, перейди сразу к практике:", Times(21, fsBoldItalic, clNavy));
    BitBtn1 = new TBitBtn(this, "BitBtn1", {296, 320, 121, 33}, "Практика", bkIgnore,
                          Times(19, fsRegular, clWindowText), 0);
    BitBtn2 = new TBitBtn(this, "BitBtn2", {616, 320, 89, 33}, "Выход", bkClose, Times(19, fsRegular, clWindowText), 1);

    // With OnClick set, LabelAccessible gives a label the role of a link; Label1 and Label6 stay
    // static text.
    Label2->OnClick = [this] { Label2Click(); };
    Label3->OnClick = [this] { Label3Click(); };
    Label4->OnClick = [this] { Label4Click(); };
    Label5->OnClick = [this] { Label5Click(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm1::Label2Click()
{
    FollowLink(Label2);
}

void TForm1::Label3Click()
{
    FollowLink(Label3);
}

void TForm1::Label4Click()
{
    FollowLink(Label4);
}

void TForm1::Label5Click()
{
    FollowLink(Label5);
}

void TForm1::BitBtn1Click()
{
    // The menu is not closed here: the exercise opens below it.
    FollowLink(BitBtn1);
}
