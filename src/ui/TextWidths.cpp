// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextWidths.h"

namespace {

// Enough for the words of any deck's stretch of study; past it the widths
// start afresh rather than grow without end.
constexpr qsizetype MostWidths = 8192;

} // namespace

void TextWidths::SetFont(const QFont &font)
{
    m_metrics.emplace(font);
    m_widths.clear();
}

qreal TextWidths::Of(const QString &text)
{
    const auto found = m_widths.constFind(text);
    if (found != m_widths.constEnd())
        return *found;
    if (m_widths.size() >= MostWidths)
        m_widths.clear();
    const qreal width = m_metrics->horizontalAdvance(text);
    m_widths.insert(text, width);
    return width;
}
