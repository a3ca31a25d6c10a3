// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/Unit3.h"

#include "app/rules/Look.h"
#include "toolkit/Accessibility.h"

// Builds the page on the varieties of homonyms as three columns under a picture, with one button
// that closes it. The columns are made of separate labels that share rows across the page, so once
// the labels exist design() ties each column together with ReadAsColumn for screen readers.
void TForm3::design()
{
    setWindow("Разновидности омонимов - Теория", 0, 0, 1025, 389, alCustom);

    const TFont variety = Times(32, fsRegular, clNavy);
    const TFont text = Times(19, fsRegular, clWindowText);

    Label1 = new TLabel(this, "Label1", {216, 8, 558, 54}, "Разновидности омонимов", Times(48, fsBoldItalic, clGreen));
    Image1 = new TImage(this, "Image1", {16, 56, 969, 129}, ":/pictures/varieties-arrows.jpg");
    // The variety names show the hand but lead nowhere.
    Label2 = new TLabel(this, "Label2", {32, 184, 128, 36}, "омофоны", variety, crHandPoint);
    // With no OnClick these names stay static text for a screen reader, whatever their cursor.
    Label3 = new TLabel(this, "Label3", {432, 184, 147, 36}, "омоформы", variety, crHandPoint);
    Label4 = new TLabel(this, "Label4", {840, 184, 138, 36}, "омографы", variety, crHandPoint);
    // columnText keeps the hyphen at the end of this line, since a space and not a letter stands
    // before it, and adds a space before the next line's first word.
    Label5 = new TLabel(this, "Label5", {0, 232, 332, 21}, "(От греч. \"омос\" - одинаковый и \"фоне\" -", text);
    Label6 = new TLabel(this, "Label6", {0, 256, 335, 21}, "звук) - слова, совпадающие по звучанию,", text);
    Label7 = new TLabel(this, "Label7", {0, 280, 299, 21}, "но разные по написанию и значению", text);
    Label8 = new TLabel(this, "Label8", {72, 304, 163, 21}, "(поседел - посидел).", text);
    Label9 = new TLabel(this, "Label9", {344, 232, 292, 21}, "Слова, совпадающие по звучанию и", text);
    Label10 = new TLabel(this, "Label10", {340, 256, 388, 21}, " написанию не во всех грамматических формах ", text);
    Label11 = new TLabel(this, "Label11", {345, 280, 345, 21}, "(лечу - от глагола лечить, лечу - от глагола", text);
    Label12 = new TLabel(this, "Label12", {736, 232, 271, 21}, "(От греч. \"омос\" - одинаковый и ", text);
    Label13 = new TLabel(this, "Label13", {733, 256, 231, 21}, "\"графо\" - пишу) - это слова, ", text);
    Label14 = new TLabel(this, "Label14", {345, 304, 61, 21}, "летать).", text);
    Label15 = new TLabel(this, "Label15", {736, 280, 261, 21}, "звучащие по-разному, но совпа-", text);
    Label16 = new TLabel(this, "Label16", {735, 304, 277, 21}, "дающие на письме (за́мок - замо́к)", text);
    BitBtn1 = new TBitBtn(this, "BitBtn1", {456, 312, 105, 33}, "Закрыть", bkCancel, Times(19, fsRegular, clWindowText),
                          0);

    // Three columns, each read as one text under its variety's name.
    ReadAsColumn({Label2, Label5, Label6, Label7, Label8});
    // The order in the list is the order of reading, and the first label speaks for the rest.
    // Label14 holds the last line of the middle column, so it follows Label11. Left ungrouped,
    // Label5, Label9 and Label12, all at the top 232, would be read as one line.
    ReadAsColumn({Label3, Label9, Label10, Label11, Label14});
    ReadAsColumn({Label4, Label12, Label13, Label15, Label16});

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm3::BitBtn1Click()
{
    Close();
}
