// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <optional>

// How wide texts are in one font, each measured once. A deck's readings and
// the words under them come back from item to item, and measuring a text
// shapes it anew every time.
class TextWidths
{
public:
    // Forgets every width measured in the font before.
    void SetFont(const QFont &font);
    bool HasFont() const { return m_metrics.has_value(); }
    // The font's metrics; only after SetFont.
    const QFontMetricsF &Metrics() const { return *m_metrics; }
    // The advance of text, as the font's metrics measure it.
    qreal Of(const QString &text);

private:
    std::optional<QFontMetricsF> m_metrics;
    QHash<QString, qreal> m_widths;
};
