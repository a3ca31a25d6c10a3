// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Unit23.h"

#include "app/rules/Look.h"
#include "toolkit/InputHold.h"
#include "toolkit/Sound.h"

void TForm23::design()
{
    setWindow("Молодец!!!", -4, -4, 1036, 780, alCustom, wsMaximized);

    Label1 = new TLabel(this, "Label1", {392, 72, 206, 54}, "Молодец!", Times(48, fsBoldItalic, clRed));
    Label2 = new TLabel(this, "Label2", {136, 192, 777, 54}, "Ты справился со всеми заданиями!!!",
                        Times(48, fsBoldItalic, clGreen));
    Label3 = new TLabel(this, "Label3", {192, 320, 657, 54}, "Ты хорошо усвоил эту тему!!!",
                        Times(48, fsBoldItalic, clNavy));
    // bkClose: it only hides this screen; the program goes on.
    BitBtn1 = new TBitBtn(this, "BitBtn1", {440, 448, 137, 65}, "Выход", bkClose, Times(32, fsRegular, clWindowText),
                          0);
}

void TForm23::Reached()
{
    // Until the applause has ended the program takes no input: what the
    // pupil types or clicks meanwhile takes effect then. The screen is drawn
    // before the applause starts.
    auto *hold = new InputHold(this);
    Update([this, hold] {
        PlaySound("applause.wav", this, [this, hold](bool) {
            RetellFocus();
            delete hold;
        });
    });
}
