// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PrerenderedNames.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace res {

// The image rendered at build time for this request, in device pixels;
// null when none was.
QImage PrerenderedIcon(const QString &drawing, const QSize &size);
QImage PrerenderedBitmap(const QString &drawing, qreal ratio);

// Whether the drawing was rendered at build time, which it only is when it
// loads.
bool IsPrerendered(const QString &drawing);

} // namespace res
