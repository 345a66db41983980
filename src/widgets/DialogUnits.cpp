// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

#include <cstdint>
#include <cstdlib>

namespace res {

// Scales dialog units to pixels from two base units measured from a font. x and y pass them to
// mulDiv with the divisors 4 and 8; the size and rectangle conversions are built on these two and
// differ in which values they round.
DialogUnits::DialogUnits(int baseX, int baseY)
    : m_baseX(baseX)
    , m_baseY(baseY)
{}

DialogUnits DialogUnits::forFont(const QFont &font, const QWidget *widget)
{
    const QFontMetrics metrics = widget ? QFontMetrics(font, widget) : QFontMetrics(font);
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // (width / 26 + 1) / 2: the average of the 52 letters, rounded.
    return DialogUnits((width / 26 + 1) / 2, metrics.height());
}

int DialogUnits::mulDiv(int a, int b, int c)
{
    Q_ASSERT(c != 0);
    const std::int64_t product = std::int64_t(a) * b;
    const std::int64_t half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    // Half the divisor is added to the magnitude and the sign put back afterwards: 5 * 6 / 4 is
    // (30 + 2) / 4 = 8, and -5 gives -8.
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
    return int(negative ? -magnitude : magnitude);
}

QSize DialogUnits::size(QSize units) const
{
    return QSize(x(units.width()), y(units.height()));
}

QRect DialogUnits::controlGeometry(QRect units) const
{
    return QRect(QPoint(x(units.x()), y(units.y())), size(units.size()));
}

QRect DialogUnits::mapRect(QRect units) const
{
    // Rounding edges lets adjoining rectangles meet without a gap. With baseX 6, x 1 and width 1
    // give the edges 2 and 3, a width of 1, where controlGeometry gives 2.
    const int left = x(units.x());
    const int top = y(units.y());
    const int right = x(units.x() + units.width());
    const int bottom = y(units.y() + units.height());
    return QRect(left, top, right - left, bottom - top);
}

} // namespace res
