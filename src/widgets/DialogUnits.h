// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

class QFont;
class QWidget;

namespace res {

// Converts dialog units to pixels for one font. The base units are the
// font's average width of the 52 letters A-Z a-z, rounded, and its height in
// pixels; a horizontal dialog unit is a quarter of the first, a vertical one
// an eighth of the second. Every conversion rounds like MulDiv: to the
// nearest pixel, halves away from zero.
class DialogUnits
{
public:
    DialogUnits(int baseX, int baseY);

    // Base units of `font` as drawn on `widget` (its screen's dpi).
    static DialogUnits forFont(const QFont &font, const QWidget *widget);

    // a * b / c rounded to the nearest integer, halves away from zero.
    static int mulDiv(int a, int b, int c);

    int baseX() const { return m_baseX; }
    int baseY() const { return m_baseY; }

    int x(int units) const { return mulDiv(units, m_baseX, 4); }
    int y(int units) const { return mulDiv(units, m_baseY, 8); }
    QSize size(QSize units) const;

    // A control's pixel geometry: position and size converted separately.
    QRect controlGeometry(QRect units) const;

    // A rectangle converted edge by edge: left, top, right and bottom edge
    // (right and bottom exclusive, as units.x() + units.width()).
    QRect mapRect(QRect units) const;

private:
    int m_baseX;
    int m_baseY;
};

} // namespace res
