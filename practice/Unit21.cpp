// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit21.h"

#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"
#include "toolkit/Accessibility.h"

// The word of each sentence that must be chosen (marked clBlue):
// гоночный, преобразился, хлопотное, невыразительные, дружеским.
const AnswerKey &TForm21::Key() const
{
    // One accepted answer made of five labels, one from each pair, so the sentences are judged
    // together. The strings are the names design() gives the labels; a label renamed there has to
    // be renamed here too.
    static const AnswerKey key = {{Choose({"Label4", "Label8", "Label11", "Label16", "Label19"}), WellDone}};
    return key;
}

void TForm21::design()
{
    setWindow("Паронимы - Практика", 0, 388, 1026, 350, alTop);

    const TFont plain = Times(24, fsRegular, clBlack);
    // The starting black matters: choose() clears a word by setting clBlack, so a cleared word
    // looks the same as one never clicked.
    const TFont word = Times(24, fsBoldItalic, clBlack);

    // Each sentence is one line: its start up to the bracket, the two words
    // of the pair to choose from, and its rest.
    Label1 = new TLabel(this, "Label1", {352, 8, 285, 31}, "Выберите нужное слово:", Times(27, fsRegular, clGreen));
    Label2 = new TLabel(this, "Label2", {192, 48, 32, 27}, "1. (", plain);
    Label3 = new TLabel(this, "Label3", {232, 48, 85, 28}, "Гончий,", word, crHandPoint);
    Label4 = new TLabel(this, "Label4", {328, 48, 102, 28}, "гоночный", word, crHandPoint);
    Label5 = new TLabel(this, "Label5", {440, 48, 426, 27}, ") автомобиль едет с огромной скоростью.", plain);
    Label6 = new TLabel(this, "Label6", {192, 96, 408, 27}, "2. За последние годы наш город очень (", plain);
    Label7 = new TLabel(this, "Label7", {600, 96, 175, 28}, "преобразовался, ", word, crHandPoint);
    Label8 = new TLabel(this, "Label8", {776, 96, 141, 28}, "преобразился", word, crHandPoint);
    Label9 = new TLabel(this, "Label9", {920, 96, 14, 27}, ").", plain);
    Label10 = new TLabel(this, "Label10", {192, 144, 127, 27}, "3. Дело это (", plain);
    Label11 = new TLabel(this, "Label11", {328, 144, 127, 28}, "хлопотное, ", word, crHandPoint);
    Label12 = new TLabel(this, "Label12", {456, 144, 138, 28}, "хлопотливое", word, crHandPoint);
    Label13 = new TLabel(this, "Label13", {608, 144, 309, 27}, "), требует большого терпения.", plain);
    Label14 = new TLabel(this, "Label14", {192, 192, 166, 27}, "4. У него были (", plain);
    Label15 = new TLabel(this, "Label15", {368, 192, 154, 28}, "невыразимые, ", word, crHandPoint);
    Label16 = new TLabel(this, "Label16", {526, 192, 191, 28}, "невыразительные", word, crHandPoint);
    Label17 = new TLabel(this, "Label17", {720, 192, 136, 27}, ") черты лица.", plain);
    Label18 = new TLabel(this, "Label18", {192, 240, 214, 27}, "5. Товарищ ответил (", plain);
    Label19 = new TLabel(this, "Label19", {416, 240, 133, 28}, "дружеским, ", word, crHandPoint);
    Label20 = new TLabel(this, "Label20", {552, 240, 179, 28}, "дружественным", word, crHandPoint);
    Label21 = new TLabel(this, "Label21", {744, 240, 177, 27}, ") пожатием руки.", plain);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {440, 280, 129, 33}, "Я ответил/а", bkIgnore,
                          Times(19, fsRegular, clWindowText), 0);

    // A word to choose is set up in several places: its handler here, the Choosable loop, its
    // ChoiceOfTwo pair and, if it is the right word, the key.
    Label3->OnClick = [this] { Label3Click(); };
    Label4->OnClick = [this] { Label4Click(); };
    Label7->OnClick = [this] { Label7Click(); };
    Label8->OnClick = [this] { Label8Click(); };
    Label11->OnClick = [this] { Label11Click(); };
    Label12->OnClick = [this] { Label12Click(); };
    Label15->OnClick = [this] { Label15Click(); };
    Label16->OnClick = [this] { Label16Click(); };
    Label19->OnClick = [this] { Label19Click(); };
    Label20->OnClick = [this] { Label20Click(); };
    // The labels must exist by now, as the loop writes through their pointers. Inside it, word is
    // a label and hides the font of the same name.
    for (TLabel *word : {Label3, Label4, Label7, Label8, Label11, Label12, Label15, Label16, Label19, Label20})
        word->Choosable = true;
    // The pair is told in the order of the arguments and without the caption's comma: "Предложение
    // 1: Гончий или гоночный".
    ChoiceOfTwo("Предложение 1", Label3, Label4);
    ChoiceOfTwo("Предложение 2", Label7, Label8);
    ChoiceOfTwo("Предложение 3", Label11, Label12);
    ChoiceOfTwo("Предложение 4", Label15, Label16);
    ChoiceOfTwo("Предложение 5", Label19, Label20);
    // The answer comes after the words.
    TabAfterWords(BitBtn1);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

// The font colour is the record of the choice; the form has no other field for it. With Label12
// blue, a click on Label11 turns Label12 black, announces that «хлопотливое» is no longer chosen,
// and turns Label11 blue.
void TForm21::choose(TLabel *word, TLabel *partner)
{
    // False on the first click in a pair and on another click on the chosen word, so neither
    // announces a cleared word.
    if (partner->FontColor() == clBlue) {
        partner->SetFontColor(clBlack);
        // A screen reader hears of the chosen word's state; of the cleared one only so.
        Announce(word, QStringLiteral("«%1» больше не выбрано").arg(Word(partner)));
    }
    // Set after the partner is cleared, so the two are never blue together. It is set whatever the
    // word's colour was: clicking a chosen word again leaves it chosen, and a pair cannot go back
    // to no choice.
    word->SetFontColor(clBlue);
}

void TForm21::Label3Click()
{
    // The clicked word goes first and its partner second; swapped, a click would choose the word
    // that was not clicked. The handlers below keep the same order.
    choose(Label3, Label4);
}
void TForm21::Label4Click()
{
    choose(Label4, Label3);
}
void TForm21::Label7Click()
{
    choose(Label7, Label8);
}
void TForm21::Label8Click()
{
    choose(Label8, Label7);
}
void TForm21::Label11Click()
{
    choose(Label11, Label12);
}
void TForm21::Label12Click()
{
    choose(Label12, Label11);
}
void TForm21::Label15Click()
{
    choose(Label15, Label16);
}
void TForm21::Label16Click()
{
    choose(Label16, Label15);
}
void TForm21::Label19Click()
{
    choose(Label19, Label20);
}
void TForm21::Label20Click()
{
    choose(Label20, Label19);
}

void TForm21::BitBtn1Click()
{
    // A null result gives one message for all five sentences, without telling which one is wrong.
    // This method itself leaves the colours as they are.
    if (const RightAnswer *right = Judge(this, Choices(this)))
        Solved(this, right->Praise);
    else
        Feedback(WrongAnswer);
}
