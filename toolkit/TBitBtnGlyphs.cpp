// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The glyphs of the four button kinds: 18 x 18 bitmaps in the 16 standard
// colours, one character a pixel. Olive ('.') is the transparent background.
#include "toolkit/TControls.h"

#include <QImage>
#include <QPixmap>

namespace {

// The bitmaps are drawn a row a line.
// clang-format off
using Bitmap = const char *[TBitBtn::GlyphSize];

const Bitmap Ignore = { // a figure walking to the left
    "..................",
    "........GG........",
    ".......GGGg.......",
    ".......GGGg.......",
    "........Ggb.......",
    "......GGGGGb......",
    ".....GGGGGggb.....",
    "....GG.GGGg.gb....",
    "...Gg..GGGg..b....",
    "...g...GGGgg......",
    ".......GGgGGg.....",
    "......GGg..GGg....",
    ".....GGg....GGb...",
    "....GGg......Gb...",
    "...GGg.......Gb...",
    "..bbb........bbb..",
    "..................",
    "..................",
};

const Bitmap Cancel = { // a red cross
    "..................",
    "..................",
    "...RR.........RR..",
    "..Rrrd.......Rrrd.",
    "..Rrrrd.....Rrrrd.",
    "...Rrrrd...Rrrrd..",
    "....Rrrrd.Rrrrd...",
    ".....RrrrRrrrd....",
    "......Rrrrrrd.....",
    "......Rrrrrrd.....",
    ".....RrrrdRrrd....",
    "....Rrrrd.Rrrrd...",
    "...Rrrrd...Rrrrd..",
    "..Rrrrd.....Rrrrd.",
    "..Rrrd.......Rrrd.",
    "...dd.........dd..",
    "..................",
    "..................",
};

const Bitmap Close = { // an open door under a small sign
    "..................",
    ".......00000......",
    ".......0GGG0......",
    ".......00000......",
    "..................",
    "...bbbbbbbbbbbb...",
    "...bmMmM0CwCwCb...",
    "...bMmMm0wCwCwb...",
    "...bmMmM0CwCwCb...",
    "...bMmMm0wCwCwb...",
    "...bmMmM0CwCwCb...",
    "...bMmMm0wCwCwb...",
    "...bmMmM0CwCwCb...",
    "...bMmMm0wCwCwb...",
    "...bmMmM0CwCwCb...",
    "...bbbbbbbbbbbbdd.",
    "..ddddddddddddddd.",
    "..................",
};

const Bitmap Ok = { // a green tick
    "..................",
    "..................",
    "..............g...",
    ".............ggb..",
    "............gggb..",
    "...........gggb...",
    "..........gggb....",
    ".........gggb.....",
    "..g.....gggb......",
    ".ggg...gggb.......",
    ".gggg.gggb........",
    "..gggggggb........",
    "...gggggb.........",
    "....gggb..........",
    ".....gb...........",
    "......b...........",
    "..................",
    "..................",
};
// clang-format on

QRgb colour(char c)
{
    switch (c) {
    case '0': return qRgb(0, 0, 0);
    case 'r': return qRgb(128, 0, 0);
    case 'R': return qRgb(255, 0, 0);
    case 'g': return qRgb(0, 128, 0);
    case 'G': return qRgb(0, 255, 0);
    case 'b': return qRgb(0, 0, 128);
    case 'm': return qRgb(128, 0, 128);
    case 'M': return qRgb(255, 0, 255);
    case 'C': return qRgb(0, 255, 255);
    case 'w': return qRgb(255, 255, 255);
    case 'd': return qRgb(128, 128, 128);
    default: return qRgba(128, 128, 0, 0); // olive: transparent
    }
}

} // namespace

QPixmap TBitBtn::Glyph(TBitBtnKind kind)
{
    const Bitmap &rows = kind == bkIgnore ? Ignore : kind == bkCancel ? Cancel : kind == bkClose ? Close : Ok;
    QImage image(GlyphSize, GlyphSize, QImage::Format_ARGB32);
    for (int y = 0; y < GlyphSize; ++y)
        for (int x = 0; x < GlyphSize; ++x)
            image.setPixel(x, y, colour(rows[y][x]));
    return QPixmap::fromImage(image);
}
