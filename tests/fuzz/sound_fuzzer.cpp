// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes, as a wave file, to the sound call: it must play
// them or give up, never crash, hang or leak. It runs under null-sink.sh, so
// that a sound server is there and the file is really read and played.
#include "toolkit/Sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir scratch;
    static const QString path = QDir(scratch.path()).filePath(QStringLiteral("applause.wav"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    PlaySoundToEnd(path);
    return 0;
}
