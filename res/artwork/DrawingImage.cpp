// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingImage.h"

#include "IconSquare.h"

#include <QImageReader>
#include <QPainter>

namespace res {

namespace {

QImage drawn(const QString &drawing, const QSize &size)
{
    QImageReader reader(drawing, "svg");
    // Set before read(), so the SVG is rasterised at this size instead of being scaled as pixels
    // afterwards.
    reader.setScaledSize(size);
    const QImage image = reader.read();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage DrawnIcon(const QString &drawing, const QSize &size)
{
    const QRect square = IconSquare(size);
    if (square.isEmpty())
        return {};
    const QImage drawnSquare = drawn(drawing, square.size());
    // A square request is already complete here; only the other shapes need margins.
    if (drawnSquare.isNull() || square.size() == size)
        return drawnSquare;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the drawing covers only the square: at 48 x 32
    // it fills x 8 to 39.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(square.topLeft(), drawnSquare);
    return image;
}

QImage DrawnBitmap(const QString &drawing, qreal ratio)
{
    const QSize own = DrawingSize(drawing);
    // QSize rounds each side by itself: 108 x 107 at 1.25 gives 135 x 134.
    return own.isValid() ? drawn(drawing, own * ratio) : QImage();
}

QSize DrawingSize(const QString &drawing)
{
    return QImageReader(drawing, "svg").size();
}

} // namespace res
