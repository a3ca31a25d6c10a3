// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound on Windows: the system's own player (winmm's PlaySound), which
// plays a file synchronously and, when it cannot, the system's default sound.
#include "toolkit/Sound.h"
#include "toolkit/SoundFiles.h"
#include "toolkit/WaveCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <windows.h>

#include <mmsystem.h>
// The system names its own call PlaySound too, a macro for PlaySoundW.
#undef PlaySound

bool PlaySoundToEnd(const QString &fileName)
{
    // The player gets a checked copy of a file, never the file itself, as on
    // Linux; the copy lies in the user's own temporary folder. Only a plain
    // file of a sound's size is read (OpenSoundFile). The first of the
    // candidates that passes the check plays.
    for (const QString &candidate : SoundFileCandidates(fileName)) {
        QFile file;
        QTemporaryFile copy;
        if (!OpenSoundFile(candidate, file) || !copy.open()
            || !CopyPlayableWave(file, copy) || !copy.flush())
            continue;
        copy.close(); // Windows lets no other reader open a file held open
        const std::wstring path = QDir::toNativeSeparators(QFileInfo(copy.fileName()).absoluteFilePath()).toStdWString();
        if (::PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_SYNC))
            return true;
    }
    // No device, or no file that passes the check: the system's default
    // sound in its place.
    return ::PlaySoundW(reinterpret_cast<LPCWSTR>(SND_ALIAS_SYSTEMDEFAULT), nullptr, SND_ALIAS_ID | SND_SYNC);
}
