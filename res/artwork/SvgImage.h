#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QSvgRenderer;

namespace res {

// A transparent image of imageSize pixels with the drawing rendered smoothly
// into target.
QImage RenderSvg(QSvgRenderer &renderer, const QSize &imageSize, const QRectF &target);

} // namespace res
