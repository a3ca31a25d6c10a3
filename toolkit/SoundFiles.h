// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a sound named without a folder is looked for.
#include <QStringList>

// The files PlaySound tries for `fileName`, in this order. A name with a
// folder is that file alone. A bare name is looked up in the current folder
// first (a sound put there wins), then beside the executable, then in the
// program's data folder: under the desktop's data folders (XDG_DATA_HOME,
// XDG_DATA_DIRS) and where the program was installed.
QStringList SoundFileCandidates(const QString &fileName);
