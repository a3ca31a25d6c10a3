// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes, as a wave file, to the check the sound call makes
// before anything is played: it must copy them or refuse them, never crash,
// hang or leak. No sound server is needed, so it runs at full speed; what it
// copies must itself pass the check again, with the same length.
#include "toolkit/Sound.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer in(&bytes), copy, again;
    in.open(QIODevice::ReadOnly);
    copy.open(QIODevice::ReadWrite);
    const std::optional<double> seconds = CopyPlayableWave(in, copy);
    if (!seconds)
        return 0;
    copy.seek(0);
    again.open(QIODevice::ReadWrite);
    if (!(*seconds > 0) || CopyPlayableWave(copy, again) != seconds)
        std::abort();
    return 0;
}
