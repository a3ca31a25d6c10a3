// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Every rule compiled on its own, with the toolkit alone below it: a rule
// that included a screen would fail to build here, not only in the screens.
#include "app/rules/Answer.h"
#include "app/rules/Chain.h"
#include "app/rules/Feedback.h"
#include "app/rules/Look.h"
#include "app/rules/OpenScreen.h"
#include "app/rules/PracticeStart.h"
