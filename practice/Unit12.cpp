// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit12.h"

#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"
#include "toolkit/Accessibility.h"

// омографы.
const AnswerKey &TForm12::Key() const
{
    // One entry with one name, so the fourth option alone is accepted. Renaming that radio button
    // in design() means changing the name here too.
    static const AnswerKey key = {{Choose({"RadioButton4"}), WellDone}};
    return key;
}

void TForm12::design()
{
    setWindow("Омонимы, омофоны, омоформы, омографы - Практика", 0, 387, 1024, 351, alTop);

    const TFont verse = Times(24, fsRegular, clWindowText);
    const TFont option = Times(21, fsRegular, clWindowText);
    Label1 = new TLabel(this, "Label1", {400, 8, 309, 31}, "Что в этом стихотворении:", Times(27, fsRegular, clGreen));
    Image1 = new TImage(this, "Image1", {16, 8, 217, 305}, ":/pictures/magpies.jpg");
    // воро́на, the crow, and во́рона, the raven she scolds; со́рок, forty, and соро́к, of magpies.
    Label2 = new TLabel(this, "Label2", {584, 56, 137, 27}, "Серая воро́на", verse);
    // The seven verse rows step by 32 pixels, from y 56 to y 248; at 27 high each leaves 5 pixels
    // before the next. A row added or taken out means shifting those after it.
    Label3 = new TLabel(this, "Label3", {584, 88, 172, 27}, "Отругала во́рона", verse);
    Label4 = new TLabel(this, "Label4", {584, 120, 204, 27}, "Рано утром с клёна.", verse);
    Label5 = new TLabel(this, "Label5", {584, 152, 240, 27}, "Эту новость по секрету", verse);
    Label6 = new TLabel(this, "Label6", {584, 184, 144, 27}, "За один денёк", verse);
    Label7 = new TLabel(this, "Label7", {584, 216, 235, 27}, "Разнесут по белу свету", verse);
    // The stress marks are part of the text and must survive editing: without them both words are
    // spelled сорок, and the line no longer shows which is the number and which the birds.
    Label8 = new TLabel(this, "Label8", {584, 248, 134, 27}, "Со́рок соро́к.", verse);
    RadioButton1 = new TRadioButton(this, "RadioButton1", {264, 56, 137, 25}, "Омонимы", option, 0);
    RadioButton2 = new TRadioButton(this, "RadioButton2", {264, 104, 137, 25}, "Омофоны", option, 1);
    RadioButton3 = new TRadioButton(this, "RadioButton3", {264, 152, 137, 25}, "Омоформы", option, 2);
    RadioButton4 = new TRadioButton(this, "RadioButton4", {264, 200, 137, 25}, "Омографы", option, 3);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {448, 272, 129, 33}, "Я ответил/а", bkIgnore,
                          Times(19, fsRegular, clWindowText), 4);

    // A screen reader hears the picture after the task.
    DescribeAfter(Label1, Image1);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm12::BitBtn1Click()
{
    // Null from Judge means the choice matched no entry of the key, and the screen stays open to
    // another try through Feedback. Choosing RadioButton4 yields the entry whose praise is passed
    // on to Solved; RadioButton2 yields null.
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
