#include "DrawingImage.h"

#include <QImageReader>
#include <QPainter>

namespace res {

namespace {

QImage drawn(const QString &drawing, const QSize &size)
{
    QImageReader reader(drawing, "svg");
    reader.setScaledSize(size);
    const QImage image = reader.read();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage DrawnIcon(const QString &drawing, const QSize &size)
{
    const int side = qMin(size.width(), size.height());
    if (side <= 0)
        return {};
    const QImage square = drawn(drawing, QSize(side, side));
    if (square.isNull() || square.size() == size)
        return square;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage((size.width() - side) / 2, (size.height() - side) / 2, square);
    return image;
}

QImage DrawnBitmap(const QString &drawing, qreal ratio)
{
    const QSize own = DrawingSize(drawing);
    return own.isValid() ? drawn(drawing, own * ratio) : QImage();
}

QSize DrawingSize(const QString &drawing)
{
    return QImageReader(drawing, "svg").size();
}

} // namespace res
