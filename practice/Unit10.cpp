// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit10.h"

#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"
#include "toolkit/Accessibility.h"

#include <QEvent>

namespace {

// A row's word starts where its lead-in ends; every lead-in ends in the blank before it.
QRect after(const TLabel *leadIn, int width)
{
    // Reads the lead-in's position back, so the lead-in must be built before its word. Label3 laid
    // out at x 504 and 162 wide puts Label4 at x 666, on the same y. Moving or widening a lead-in
    // carries its word along.
    return {leadIn->x() + leadIn->width(), leadIn->y(), width, 23};
}

} // namespace

// The four homophones; every other line end is a homonym or a homoform.
const AnswerKey &TForm10::Key() const
{
    // Built once, on the first call, and shared after that. The names must equal the labels'
    // object names, since wordClicked judges by object name. WordsToFind counts this first entry,
    // so the four names here also set the length of the hunt.
    static const AnswerKey key = {{Choose({"Label4", "Label6", "Label16", "Label18"}), WellDone}};
    return key;
}

void TForm10::design()
{
    setWindow("Омонимы, омофоны, омоформы, омографы - Практика", 0, 389, 1024, 349, alTop);

    const TFont task = Times(27, fsRegular, clGreen);
    const TFont verse = Times(21, fsRegular, clWindowText);
    Label1 = new TLabel(this, "Label1", {352, 0, 446, 31}, "Найти в этом стихотворении омофоны", task);
    Image1 = new TImage(this, "Image1", {16, 0, 337, 313}, ":/pictures/bear.jpg");
    Label2 = new TLabel(this, "Label2", {352, 32, 440, 31}, "(курсором указать правильный ответ):", task);

    // The words all show the hand, so the cursor tells nothing.
    Label3 = new TLabel(this, "Label3", {504, 72, 162, 23}, "Косолапый топал ", verse);
    // Only the width is given here; the rest of the rectangle follows from Label3, which has to
    // exist by now. The same holds for each pair below, in rows 24 pixels apart.
    Label4 = new TLabel(this, "Label4", after(Label3, 74), "к рынку,", verse, crHandPoint);
    Label5 = new TLabel(this, "Label5", {504, 96, 177, 23}, "Мёда нёс большую ", verse);
    Label6 = new TLabel(this, "Label6", after(Label5, 69), "крынку.", verse, crHandPoint);
    Label7 = new TLabel(this, "Label7", {504, 120, 170, 23}, "По пути стряслась ", verse);
    Label8 = new TLabel(this, "Label8", after(Label7, 81), "напасть!-", verse, crHandPoint);
    Label9 = new TLabel(this, "Label9", {504, 144, 176, 23}, "Рой решился вдруг ", verse);
    Label10 = new TLabel(this, "Label10", after(Label9, 73), "напасть.", verse, crHandPoint);
    Label11 = new TLabel(this, "Label11", {504, 168, 146, 23}, "Мишка с тучею ", verse);
    Label12 = new TLabel(this, "Label12", after(Label11, 64), "осиной", verse, crHandPoint);
    Label13 = new TLabel(this, "Label13", {504, 192, 161, 23}, "Бился вырванной ", verse);
    Label14 = new TLabel(this, "Label14", after(Label13, 69), "осиной.", verse, crHandPoint);
    Label15 = new TLabel(this, "Label15", {504, 216, 202, 23}, "Был готов он в ярость ", verse);
    Label16 = new TLabel(this, "Label16", after(Label15, 63), "впасть,", verse, crHandPoint);
    Label17 = new TLabel(this, "Label17", {504, 240, 148, 23}, "Осы забивались ", verse);
    Label18 = new TLabel(this, "Label18", after(Label17, 68), "в пасть,", verse, crHandPoint);
    Label19 = new TLabel(this, "Label19", {504, 264, 123, 23}, "Жалили куда ", verse);
    Label20 = new TLabel(this, "Label20", after(Label19, 68), "попало,", verse, crHandPoint);
    Label21 = new TLabel(this, "Label21", {504, 288, 134, 23}, "Но и им за всё ", verse);
    Label22 = new TLabel(this, "Label22", after(Label21, 68), "попало.", verse, crHandPoint);

    Label4->OnClick = [this] { Label4Click(); };
    Label6->OnClick = [this] { Label6Click(); };
    Label8->OnClick = [this] { Label8Click(); };
    Label10->OnClick = [this] { Label10Click(); };
    Label12->OnClick = [this] { Label12Click(); };
    Label14->OnClick = [this] { Label14Click(); };
    Label16->OnClick = [this] { Label16Click(); };
    Label18->OnClick = [this] { Label18Click(); };
    Label20->OnClick = [this] { Label20Click(); };
    Label22->OnClick = [this] { Label22Click(); };
    for (TLabel *word : {Label4, Label6, Label8, Label10, Label12, Label14, Label16, Label18, Label20, Label22})
        word->Choosable = true;
    DescribeAfter(Label2, Image1);
    // Comes last, when the labels and the picture's description are in place, because the first
    // description includes the screen's text. It ends in "найдено 0 из 4".
    tellCount();
}

QString TForm10::count() const
{
    // After two finds this gives "найдено 2 из 4". The total comes from the key, so the wording
    // follows a change there.
    return QStringLiteral("найдено %1 из %2").arg(FoundCount).arg(WordsToFind());
}

void TForm10::tellCount()
{
    // Replaces the whole description, so it has to run again whenever FoundCount or DialogSeen
    // changes, or a screen reader would be given an old count.
    setAccessibleDescription(DialogSeen ? count() : ScreenText(Client()) + '\n' + count());
}

void TForm10::changeEvent(QEvent *e)
{
    TForm::changeEvent(e);
    // The event arrives both on gaining and on losing activation; the test for an inactive window
    // keeps the loss only. A hidden screen is passed over, and DialogSeen lets this happen once.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() && !DialogSeen) {
        // Set before the call, as tellCount picks the short form by this flag.
        DialogSeen = true;
        tellCount();
    }
}

// A right word turns blue and counts once, however often it is clicked; the
// last different one found ends the hunt.
void TForm10::wordClicked(TLabel *word, const QString &otherwise)
{
    // The word is judged alone, as a choice of one name. Label8 is not in the key, so its click
    // shows the explanation and leaves colour and count untouched.
    if (!JudgePart(this, Choose({word->objectName()}))) {
        Feedback(otherwise);
        return;
    }
    // The blue colour is itself the record that a word was found; there is no separate list.
    // Colour and count must therefore change together, and turning a word blue anywhere else would
    // keep it from being counted.
    if (word->FontColor() != clBlue) {
        word->SetFontColor(clBlue);
        ++FoundCount;
        tellCount();
        Announce(word, count());
    } else {
        // Pressed again, the word is not silent either.
        Announce(word, QStringLiteral("это слово уже найдено, ") + count());
    }
    // Tested after either branch, so once all four are found, another click on a blue word reaches
    // Solved again.
    if (FoundCount == WordsToFind())
        Solved(this);
}

void TForm10::Label4Click()
{
    // The text is a fallback: Label4 is in the key, so a click normally takes the found path
    // instead.
    wordClicked(Label4, WrongAnswer);
}

void TForm10::Label6Click()
{
    wordClicked(Label6, WrongAnswer);
}

void TForm10::Label8Click()
{
    wordClicked(Label8, NotHomophonesButHomonyms);
}

void TForm10::Label10Click()
{
    wordClicked(Label10, NotHomophonesButHomonyms);
}

void TForm10::Label12Click()
{
    // Here осиной describes the cloud of wasps; in Label14 it is the aspen the bear fights with.
    wordClicked(Label12, NotHomophonesButHomoforms);
}

void TForm10::Label14Click()
{
    wordClicked(Label14, NotHomophonesButHomoforms);
}

void TForm10::Label16Click()
{
    wordClicked(Label16, WrongAnswer);
}

void TForm10::Label18Click()
{
    wordClicked(Label18, WrongAnswer);
}

void TForm10::Label20Click()
{
    wordClicked(Label20, NotHomophonesButHomoforms);
}

void TForm10::Label22Click()
{
    wordClicked(Label22, NotHomophonesButHomoforms);
}
