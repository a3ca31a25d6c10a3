// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The antonym crossword: seven rows whose third letters spell антоним.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"
#include "app/rules/Answer.h"

#include <array>

class TForm19 : public TForm, public Exercise {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *Label8 = nullptr;
    TLabel *Label9 = nullptr;
    TLabel *Label10 = nullptr;
    TLabel *Label11 = nullptr;
    TLabel *Label12 = nullptr;
    TLabel *Label13 = nullptr;
    TLabel *Label14 = nullptr;
    TLabel *Label15 = nullptr;
    TLabel *Label16 = nullptr;
    TLabel *Label17 = nullptr;
    TImage *Image9 = nullptr;
    TImage *Image1 = nullptr;
    TImage *Image2 = nullptr;
    TImage *Image3 = nullptr;
    TImage *Image4 = nullptr;
    TImage *Image5 = nullptr;
    TImage *Image6 = nullptr;
    TImage *Image7 = nullptr;
    TImage *Image8 = nullptr;
    TImage *Image10 = nullptr;
    TImage *Image11 = nullptr;
    TImage *Image12 = nullptr;
    TImage *Image13 = nullptr;
    TImage *Image14 = nullptr;
    TImage *Image15 = nullptr;
    TImage *Image16 = nullptr;
    TImage *Image17 = nullptr;
    TImage *Image18 = nullptr;
    TImage *Image19 = nullptr;
    TImage *Image20 = nullptr;
    TImage *Image21 = nullptr;
    TImage *Image22 = nullptr;
    TImage *Image23 = nullptr;
    TImage *Image24 = nullptr;
    TEdit *Edit1 = nullptr;
    TBitBtn *BitBtn1 = nullptr;
    TEdit *Edit2 = nullptr;
    TBitBtn *BitBtn2 = nullptr;
    TEdit *Edit3 = nullptr;
    TEdit *Edit4 = nullptr;
    TEdit *Edit5 = nullptr;
    TEdit *Edit6 = nullptr;
    TEdit *Edit7 = nullptr;
    TBitBtn *BitBtn3 = nullptr;
    TBitBtn *BitBtn4 = nullptr;
    TBitBtn *BitBtn5 = nullptr;
    TBitBtn *BitBtn6 = nullptr;
    TBitBtn *BitBtn7 = nullptr;

    static constexpr int RowCount = 7;
    // The key: each row's word, typed in its edit (Edit1 for row 1, and so on).
    const AnswerKey &Key() const override;
    // What each row's answer label shows once the row is solved: its word
    // spaced out so that every letter stands in its own cell. The same text
    // tells a solved row.
    static const QString Spaced[RowCount];
    // The letter of each row that stands in the framed (red) column, counted from 1.
    static constexpr int FramedLetter = 3;

    // Rows solved so far; a row counts once, on its first right answer.
    qint32 SolvedCount = 0;

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();

    // Enter in a row's edit presses that row's own "Ввод" button.
    TBitBtn *DefaultButtonFor(QWidget *focused) const override;

protected:
    void design() override;

private:
    struct Row {
        TLabel *Answer;
        TEdit *Edit;
        TBitBtn *Button;
    };
    std::array<Row, RowCount> Rows{};
    void judgeRow(int index);
};
