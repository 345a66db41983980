// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

namespace res {

// Where an icon drawing goes in an image of size pixels. Icons are square
// drawings; a non-square size gets the drawing centred at the largest square
// that fits. Shared by the build's rendering and the program's own.
inline QRect IconSquare(const QSize &size)
{
    const int side = qMin(size.width(), size.height());
    return QRect((size.width() - side) / 2, (size.height() - side) / 2, side, side);
}

} // namespace res
