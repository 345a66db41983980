// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>

namespace res {

// Every drawing is rendered once when the program is built, at the sizes a
// window asks for as it opens: the icons at the sizes they are drawn for,
// the bitmaps at one and at two device pixels per pixel. A start then shows
// its icons without parsing and rendering SVG. Any other size is rendered
// from the drawing when it is asked for.
//
// The image of ":/artwork/icons/128.svg" at 32 px is
// ":/artwork/icons/128@32.argb", that of ":/artwork/bitmaps/143.svg" at
// ratio 2 ":/artwork/bitmaps/143@2x.argb".
//
// An image is stored as its pixels, not as PNG: decoding the PNG images of
// one start cost more instructions than everything else its icons need. An
// image file holds its width and its height, then its pixels row by row,
// premultiplied ARGB32, every number as 32 bits little-endian.
inline constexpr std::array<int, 3> PrerenderedIconSides{16, 32, 64};
inline constexpr std::array<int, 2> PrerenderedBitmapRatios{1, 2};

QString PrerenderedIconPath(const QString &drawing, int side);
QString PrerenderedBitmapPath(const QString &drawing, int ratio);

// An image as stored, and back; null when the bytes are not an image.
QByteArray StoredImage(const QImage &image);
QImage ImageFromStored(const QByteArray &stored);

} // namespace res
