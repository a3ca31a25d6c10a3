// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit22.h"

#include "toolkit/Accessibility.h"
#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"

// Sentence 4: "за большие проступки"; the right answer shows no box.
const AnswerKey &TForm22::Key() const
{
    // The key names only the radio button that starts the sentence; the labels that continue it
    // are never part of the answer.
    static const AnswerKey key = {{Choose({"RadioButton4"}), QString()}};
    return key;
}

void TForm22::design()
{
    setWindow("Паронимы - Практика", 0, 389, 1024, 349, alTop);

    const TFont plain = Times(24, fsRegular, clWindowText);
    // Bold italic marks the form of "поступок" in each sentence, which is why that word needs a
    // label of its own beside the plain text.
    const TFont word = Times(24, fsBoldItalic, clWindowText);
    const TFont question = Times(27, fsRegular, clGreen);

    // Each sentence starts as a radio button's caption and goes on in labels
    // to its right; the labels continue it and select nothing.
    Label1 = new TLabel(this, "Label1", {208, 8, 605, 31}, "В каком предложении вместо слова поступок нужно", question);
    Label2 = new TLabel(this, "Label2", {168, 40, 277, 31}, "употребить проступок ?", question);
    // Label numbers do not follow the sentences: Label3 and Label5 finish sentence 1 at height 80,
    // while Label4 finishes sentence 2 at height 128.
    Label3 = new TLabel(this, "Label3", {760, 80, 132, 27}, "в действия, в", plain);
    Label4 = new TLabel(this, "Label4", {600, 128, 109, 28}, "поступки.", word);
    Label5 = new TLabel(this, "Label5", {904, 80, 109, 28}, "поступки.", word);
    Label6 = new TLabel(this, "Label6", {712, 176, 107, 28}, "поступке ", word);
    Label7 = new TLabel(this, "Label7", {832, 176, 161, 27}, "одноклассника.", plain);
    Label8 = new TLabel(this, "Label8", {400, 224, 103, 28}, "поступки", word);
    Label9 = new TLabel(this, "Label9", {520, 224, 370, 27}, "наказывали студентов солдатчиной.", plain);
    // The pieces must join up on one line: this button ends at 136 + 617 = 753, Label3 runs from
    // 760 to 892, and Label5 from 904 to 1013, inside the window's width of 1024. A longer caption
    // or larger font means moving the labels after it.
    RadioButton1 = new TRadioButton(this, "RadioButton1", {136, 80, 617, 25},
                                    "1. Слова безвольного человека никогда не превращаются ", plain, 0);
    RadioButton2 = new TRadioButton(this, "RadioButton2", {136, 128, 449, 25}, "2. Этот юноша способен на благородные",
                                    plain, 1);
    RadioButton3 = new TRadioButton(this, "RadioButton3", {136, 176, 561, 25},
                                    "3. Ребята с восторгом говорили о самоотверженном ", plain, 2);
    RadioButton4 = new TRadioButton(this, "RadioButton4", {136, 224, 257, 25}, "4. Раньше за большие", plain, 3);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {432, 272, 129, 33}, "Я ответил/а", bkIgnore,
                          Times(19, fsRegular, clWindowText), 4);

    // The labels are listed in the order they are read, so that the button is named by its whole
    // sentence and not only by its caption. They have to be created before this call.
    ContinueCaption(RadioButton1, {Label3, Label5});
    ContinueCaption(RadioButton2, {Label4});
    ContinueCaption(RadioButton3, {Label6, Label7});
    ContinueCaption(RadioButton4, {Label8, Label9});
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm22::BitBtn1Click()
{
    // Null means that the choice fits no accepted answer; otherwise the matched answer brings its
    // own praise along to Solved.
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
