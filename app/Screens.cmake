# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Every screen of the program, in the order of their numbers: UnitN holds
# TFormN. The build compiles these screens and no other, and makes
# app/ScreenList.h from this list for the program, the tests and the tools.
set(SCREENS
    # The topic menu and the theory pages.
    theory/Unit1
    theory/Unit2
    theory/Unit3
    theory/Unit4
    theory/Unit5
    theory/Unit6
    # The exercises and the completion screen.
    practice/Unit7
    practice/Unit8
    practice/Unit9
    practice/Unit10
    practice/Unit11
    practice/Unit12
    practice/Unit13
    practice/Unit14
    practice/Unit15
    practice/Unit16
    practice/Unit17
    practice/Unit18
    practice/Unit19
    practice/Unit20
    practice/Unit21
    practice/Unit22
    practice/Unit23)
