// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace res {

// A drawing rendered now, for a size the build did not render it at
// (Prerendered.h). The rendering goes through Qt's SVG image plugin, which
// loads Qt's SVG library only when it is first needed: a start shows images
// rendered at build time and does not load it at all. The plugin draws as
// the build does (SvgImage.h), pixel for pixel.

// An icon drawing at size device pixels, placed by IconSquare; null when it
// does not load.
QImage DrawnIcon(const QString &drawing, const QSize &size);

// A bitmap drawing at its own size times ratio, rounded to whole device
// pixels; null when it does not load.
QImage DrawnBitmap(const QString &drawing, qreal ratio);

// The drawing's own size; invalid when it does not load.
QSize DrawingSize(const QString &drawing);

} // namespace res
