// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgImage.h"

#include "IconSquare.h"

#include <QPainter>
#include <QSvgRenderer>

namespace res {

namespace {

// A transparent image of imageSize pixels with the drawing rendered smoothly
// into target.
QImage renderSvg(QSvgRenderer &renderer, const QSize &imageSize, const QRectF &target)
{
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, target);
    return image;
}

} // namespace

QImage RenderIconImage(QSvgRenderer &renderer, const QSize &size)
{
    return renderSvg(renderer, size, IconSquare(size));
}

QImage RenderBitmapImage(QSvgRenderer &renderer, qreal ratio)
{
    const QSize deviceSize = renderer.defaultSize() * ratio;
    return renderSvg(renderer, deviceSize, QRectF(QPointF(0, 0), deviceSize));
}

} // namespace res
