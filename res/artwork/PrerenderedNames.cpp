// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrerenderedNames.h"

#include <QSysInfo>
#include <QtEndian>

#include <cstring>

namespace res {

namespace {

// The drawing's path without ".svg", then the size.
QString withSuffix(const QString &drawing, const QString &suffix)
{
    // Only the four characters of ".svg" go; a name with another ending is kept whole, folder
    // included.
    const QString stem = drawing.endsWith(QLatin1String(".svg")) ? drawing.chopped(4) : drawing;
    return stem + u'@' + suffix + QLatin1String(".argb");
}

// Width and height, 8 bytes together. A 16 by 16 image thus takes 8 + 16 * 16 * 4 = 1032 bytes.
constexpr qsizetype HeaderBytes = 2 * sizeof(quint32);

void appendNumber(QByteArray &bytes, quint32 number)
{
    const quint32 little = qToLittleEndian(number);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// Checks no bounds: the caller makes sure that four bytes lie at this offset, which need not be
// aligned.
quint32 numberAt(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

QString PrerenderedIconPath(const QString &drawing, int side)
{
    return withSuffix(drawing, QString::number(side));
}

QString PrerenderedBitmapPath(const QString &drawing, int ratio)
{
    return withSuffix(drawing, QString::number(ratio) + u'x');
}

QByteArray StoredImage(const QImage &image)
{
    // One 32-bit format for every source lets the loop read rows as QRgb. A null image stays null
    // and is stored as two zeros, which ImageFromStored turns back into a null image.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes;
    bytes.reserve(HeaderBytes + qsizetype(pixels.width()) * pixels.height() * 4);
    appendNumber(bytes, quint32(pixels.width()));
    appendNumber(bytes, quint32(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            appendNumber(bytes, line[x]);
    }
    return bytes;
}

QImage ImageFromStored(const QByteArray &stored)
{
    if (stored.size() < HeaderBytes)
        return {};
    const quint32 width = numberAt(stored, 0);
    const quint32 height = numberAt(stored, sizeof(quint32));
    // Pictures are small: anything near the limits is not one of ours.
    constexpr quint32 LargestSide = 4096;
    // Keeps every read below inside the bytes; a file cut short or with bytes to spare is refused
    // too. The sides are tested first, so the product is at most 4096 * 4096 * 4, which qsizetype
    // holds.
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide ||
        stored.size() != HeaderBytes + qsizetype(width) * height * 4)
        return {};
    // The image has its own pixels, so it may outlive the stored bytes. If its allocation fails,
    // its height is 0, the loop does nothing and the result is null.
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    const qsizetype lineBytes = qsizetype(width) * 4;
    for (int y = 0; y < image.height(); ++y) {
        const qsizetype at = HeaderBytes + y * lineBytes;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            // A pixel is stored as it lies in memory here.
            std::memcpy(line, stored.constData() + at, std::size_t(lineBytes));
        } else {
            for (int x = 0; x < image.width(); ++x)
                line[x] = numberAt(stored, at + qsizetype(x) * 4);
        }
    }
    return image;
}

} // namespace res
