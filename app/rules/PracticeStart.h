// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Практика": the practice chain's first screen opens, unless something must
// be asked first (who the pupil is, while the record is on): then that step
// is handed the opening, to run once it has its answer, or never.
#include <functional>

using PracticeStep = std::function<void(const std::function<void()> &open)>;
inline PracticeStep BeforePractice;
