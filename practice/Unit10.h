// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The homophone hunt: a verse about a bear whose line ends are clicked; the
// four homophones turn blue, the other words explain what they are instead.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"
#include "app/rules/Answer.h"

#include <QList>

#include <cstdint>

class TForm10 : public TForm, public Exercise {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr;
    TImage *Image1 = nullptr;
    TLabel *Label2 = nullptr;
    // The verse: each row a lead-in and its last word.
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr; // к рынку, (right)
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr; // крынку. (right)
    TLabel *Label7 = nullptr;
    TLabel *Label8 = nullptr; // напасть!- (homonym)
    TLabel *Label9 = nullptr;
    TLabel *Label10 = nullptr; // напасть. (homonym)
    TLabel *Label11 = nullptr;
    TLabel *Label12 = nullptr; // осиной (homoform)
    TLabel *Label13 = nullptr;
    TLabel *Label14 = nullptr; // осиной. (homoform)
    TLabel *Label15 = nullptr;
    TLabel *Label16 = nullptr; // впасть, (right)
    TLabel *Label17 = nullptr;
    TLabel *Label18 = nullptr; // в пасть, (right)
    TLabel *Label19 = nullptr;
    TLabel *Label20 = nullptr; // попало, (homoform)
    TLabel *Label21 = nullptr;
    TLabel *Label22 = nullptr; // попало. (homoform)

    // The right words found so far, each counted once: always the number of them shown in blue.
    std::int32_t FoundCount = 0;
    // The homophones of the verse (the key): finding them all ends the hunt.
    qsizetype WordsToFind() const { return Key().front().Wanted.Chosen.size(); }
    const AnswerKey &Key() const override;

    void Label4Click();
    void Label6Click();
    void Label8Click();
    void Label10Click();
    void Label12Click();
    void Label14Click();
    void Label16Click();
    void Label18Click();
    void Label20Click();
    void Label22Click();

protected:
    void design() override;
    void changeEvent(QEvent *e) override;

private:
    // A word clicked: a homophone turns blue; any other word tells what it is instead.
    void wordClicked(TLabel *word, const QString &otherwise);
    // Tells a screen reader the count: the screen's description holds it after
    // the task, picture and verse, or alone once a dialog has been over the
    // screen, so that coming back it hears the count and the focused word and
    // not the verse again. Each press on a right word announces it.
    void tellCount();
    QString count() const;
    bool DialogSeen = false;
};
