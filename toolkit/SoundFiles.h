// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a sound named without a folder is looked for, and how a sound file
// is opened.
#include <QStringList>

class QFile;

// The files PlaySound tries for `fileName`, in this order. A name with a
// folder is that file alone. A bare name is looked up in the current folder
// first (a sound put there wins), then beside the executable, then in the
// program's data folder: under the desktop's data folders (XDG_DATA_HOME,
// XDG_DATA_DIRS) and where the program was installed; on Windows under the
// user's own (AppData\Local) only.
QStringList SoundFileCandidates(const QString &fileName);

// The largest sound file played: 32 MiB, three minutes of CD-quality stereo,
// where an applause takes seconds. A larger file would cost the pupil a
// freeze and twice its size in memory while it is checked.
constexpr qint64 MaxSoundFileBytes = qint64(32) << 20;

// Opens `path` into `file` for reading when it is a plain file of at most
// MaxSoundFileBytes; otherwise leaves `file` closed and returns false. What is
// judged is what was opened, and the opening does not wait: a pipe, a device
// or a folder of that name, even one put there a moment before, is refused
// without blocking, and a file too large is refused before any of it is read.
bool OpenSoundFile(const QString &path, QFile &file);
