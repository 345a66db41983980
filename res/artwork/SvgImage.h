// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

class QSvgRenderer;

namespace res {

// An icon drawing at size device pixels, placed by IconSquare.
QImage RenderIconImage(QSvgRenderer &renderer, const QSize &size);

// A bitmap drawing at its own size times ratio, in device pixels; at a
// fractional ratio the size is rounded to whole pixels.
QImage RenderBitmapImage(QSvgRenderer &renderer, qreal ratio);

} // namespace res
