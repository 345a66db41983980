#include "SvgImage.h"

#include <QPainter>
#include <QSvgRenderer>

namespace res {

QImage RenderSvg(QSvgRenderer &renderer, const QSize &imageSize, const QRectF &target)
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

} // namespace res
