// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The floors the program is measured against: bare Qt Widgets programs doing
// the same kind of work, each ended (time and memory printed) at its first
// frame. Modes:
//   bench-floor                the bare window: one empty 1024 x 390 window
//   bench-floor --text FAMILY  the text floor: the bare window with one
//                              Cyrillic letter in FAMILY, the font our texts resolve to
//   bench-floor --memory       the memory floor: the bare window, then a
//                              maximised window; the peak resident set
//   bench-floor --menu FAMILY  the equal-work floor: the menu's work in bare Qt,
//                              its texts in the same four variants of FAMILY,
//                              its two buttons with glyphs, its picture decoded
//                              with libjpeg
//   bench-floor --menu-memory FAMILY  the equal-work memory floor: that menu,
//                              then a maximised window with a line of text
//   bench-floor --font         prints the family "Times New Roman" resolves to (not timed)
#include "FirstFrame.h"

#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <jpeglib.h>

namespace {
long peakKiB = 0; // the largest resident set (smaps) seen at a first frame

void report(long long at)
{
    peakKiB = std::max(peakKiB, smapsRssKiB());
    std::printf("first-frame-ns %lld\nrss-kib %ld\nhwm-kib %ld\npeak-kib %ld\n", at, statusKiB("VmRSS"),
                statusKiB("VmHWM"), peakKiB);
    std::fflush(stdout);
    std::_Exit(0);
}

QFont variant(const QString &family, int pixels, bool boldItalic)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(boldItalic);
    font.setItalic(boldItalic);
    return font;
}

QLabel *text(QWidget *parent, const QString &s, const QFont &font, int x, int y)
{
    auto *label = new QLabel(s, parent);
    label->setFont(font);
    label->move(x, y);
    return label;
}

// The menu's picture decoded as libjpeg does it at the least, into the window's format.
QImage menuPicture()
{
    QFile file(QStringLiteral(":/pictures/menu-arrows.jpg"));
    file.open(QIODevice::ReadOnly);
    const QByteArray data = file.readAll();
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.constData()), data.size());
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);
    QImage image(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

class Picture : public QWidget {
public:
    Picture(QWidget *parent, const QImage &image)
        : QWidget(parent), Image(image)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, Image); }

private:
    QImage Image;
};

// The menu's texts, picture and buttons where the menu has them.
void buildMenu(QWidget *window, const QString &family)
{
    text(window, QStringLiteral("Группы слов по лексическому значению"), variant(family, 48, true), 88, 8);
    (new Picture(window, menuPicture()))->setGeometry(40, 64, 937, 193);
    const QFont topic = variant(family, 32, false);
    text(window, QStringLiteral("омонимы"), topic, 8, 256);
    text(window, QStringLiteral("синонимы"), topic, 320, 256);
    text(window, QStringLiteral("антонимы"), topic, 616, 256);
    text(window, QStringLiteral("паронимы"), topic, 872, 256);
    text(window, QStringLiteral("Если ты уверен в своих знаниях, перейди сразу к практике:"),
         variant(family, 21, true), 208, 296);
    const QFont button = variant(family, 19, false);
    QPixmap glyph(18, 18);
    glyph.fill(Qt::darkGreen);
    auto *practice = new QPushButton(QIcon(glyph), QStringLiteral("Практика"), window);
    practice->setFont(button);
    practice->setGeometry(296, 320, 121, 33);
    glyph.fill(Qt::darkRed);
    auto *exit = new QPushButton(QIcon(glyph), QStringLiteral("Выход"), window);
    exit->setFont(button);
    exit->setGeometry(616, 320, 89, 33);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (mode == "--font") {
        std::printf("font %s\n", qPrintable(QFontInfo(QFont(QStringLiteral("Times New Roman"))).family()));
        return 0;
    }
    FirstFrames frames;
    QWidget window;
    window.setGeometry(0, 0, 1024, 390);
    const QString family = QString::fromLocal8Bit(argc > 2 ? argv[2] : "Times New Roman");
    if (mode == "--menu" || mode == "--menu-memory") {
        window.setGeometry(0, 0, 1027, 390);
        buildMenu(&window, family);
    }
    if (mode == "--text") {
        auto *letter = new QLabel(QStringLiteral("Ж"), &window);
        QFont font(family);
        font.setPixelSize(19);
        letter->setFont(font);
    }
    QWidget maximised;
    if (mode == "--menu-memory")
        text(&maximised, QStringLiteral("Молодец!"), variant(family, 48, true), 392, 72);
    frames.OnFrame = [&](QWidget *w, long long at) {
        if ((mode == "--memory" || mode == "--menu-memory") && w == &window) {
            peakKiB = smapsRssKiB();
            // As the completion screen does: without a window manager nothing else would size it.
            maximised.setGeometry(maximised.screen()->availableGeometry());
            maximised.showMaximized();
        } else
            report(at);
    };
    window.show();
    return app.exec();
}
