// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPEG pictures, decoded with libjpeg's decompression calls only.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <stdexcept>

// Raised for data that is not a JPEG image libjpeg can decode.
class EJPEGError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TJPEGImage {
public:
    // Decodes a whole image into the window's pixel format (RGB32), with the text of its
    // comment marker (UTF-8) as the image's "Description" text; throws
    // EJPEGError on corrupt, truncated or unsupported data, never ends the process.
    static QImage decode(const QByteArray &data);

    // Loads a picture embedded in the program (a Qt resource path such as
    // ":/pictures/menu-arrows.jpg"). A picture is decoded once and shared
    // while any picture object holds it.
    void LoadFromResource(const QString &path);
    // Forgets the decoded pictures no picture object holds any more.
    static void ReleaseUnused();

    const QImage &image() const { return Image; }
    // What the picture shows, in words: the text of its comment marker, if any.
    QString Description() const { return Image.text(QStringLiteral("Description")); }
    int Width() const { return Image.width(); }
    int Height() const { return Image.height(); }

private:
    QImage Image;
};
