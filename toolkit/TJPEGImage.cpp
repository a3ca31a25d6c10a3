// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TJPEGImage.h"

#include <QFile>
#include <QHash>
#include <QSysInfo>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// Far above any picture of the program; bounds the memory a damaged header can ask for.
constexpr JDIMENSION MaxSide = 4096;

// libjpeg's default error manager calls exit(); this one jumps back to the
// decoder with the library's own message.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void errorExit(j_common_ptr info)
{
    auto *err = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->escape, 1);
}

void silentMessage(j_common_ptr) {}

// Warnings (a premature end of data, corrupt segments) mean a picture that
// would show grey or garbled areas: treat them as errors too.
void warningIsError(j_common_ptr info, int level)
{
    if (level < 0)
        errorExit(info);
}

// Keeps only plain data between setjmp and longjmp, so that no C++ object
// is skipped over. Returns false with the message filled in on failure.
bool decodeInto(const unsigned char *data, unsigned long size, QImage *out, QByteArray *comment, char *message)
{
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.output_message = silentMessage;
    err.pub.emit_message = warningIsError;
    err.message[0] = '\0';
    if (setjmp(err.escape)) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_save_markers(&cinfo, JPEG_COM, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    for (jpeg_saved_marker_ptr marker = cinfo.marker_list; marker; marker = marker->next)
        if (marker->marker == JPEG_COM)
            comment->append(reinterpret_cast<const char *>(marker->data), int(marker->data_length));
    // Straight into the window's own pixel format (0xffRRGGBB words), grey
    // pictures too: no conversion when drawn, and the memory of one format.
    cinfo.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    if (cinfo.image_width > MaxSide || cinfo.image_height > MaxSide) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, JMSG_LENGTH_MAX, "picture too large");
        return false;
    }
    jpeg_start_decompress(&cinfo);
    // The QImage is created before any further call can jump, and only
    // assigned through the pointer, so nothing of it is skipped by a jump.
    *out = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (out->isNull()) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, JMSG_LENGTH_MAX, "out of memory");
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// The decoded pictures by resource path.
QHash<QString, QImage> &decodedPictures()
{
    static QHash<QString, QImage> decoded;
    return decoded;
}

} // namespace

QImage TJPEGImage::decode(const QByteArray &data)
{
    QImage image;
    QByteArray comment;
    char message[JMSG_LENGTH_MAX];
    if (data.isEmpty())
        throw EJPEGError("JPEG error: empty picture data");
    if (!decodeInto(reinterpret_cast<const unsigned char *>(data.constData()), static_cast<unsigned long>(data.size()),
                    &image, &comment, message)) {
        throw EJPEGError(std::string("JPEG error: ") + message);
    }
    if (!comment.isEmpty())
        image.setText(QStringLiteral("Description"), QString::fromUtf8(comment).trimmed());
    return image;
}

void TJPEGImage::LoadFromResource(const QString &path)
{
    QHash<QString, QImage> &decoded = decodedPictures();
    auto it = decoded.constFind(path);
    if (it != decoded.constEnd()) {
        Image = *it;
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EJPEGError(("JPEG error: cannot open picture " + path).toStdString());
    Image = decode(file.readAll());
    decoded.insert(path, Image);
}

void TJPEGImage::ReleaseUnused()
{
    // A picture held by the table alone shows on no window.
    decodedPictures().removeIf([](const QHash<QString, QImage>::iterator it) { return it->isDetached(); });
}
