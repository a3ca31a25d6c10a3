// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the picture decoder: it must return an image or
// throw EJPEGError, never crash, hang or leak.
#include "toolkit/TJPEGImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const QImage image = TJPEGImage::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        // Touch every row so that a short or mis-sized buffer shows up under ASan.
        volatile unsigned sum = 0;
        for (int y = 0; y < image.height(); ++y)
            sum = sum + image.constScanLine(y)[image.bytesPerLine() - 1];
    } catch (const EJPEGError &) {
    }
    return 0;
}
