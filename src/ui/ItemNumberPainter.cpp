// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ItemNumberPainter.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

// Takes over a watched QLabel's paint events and leaves everything else to QObject.
bool ItemNumberPainter::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (label == nullptr || event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);

    QPainter painter(label);
    painter.fillRect(label->rect(), Field);
    const QString text = label->text();
    if (!text.isEmpty()) {
        const QFontMetrics metrics(label->font());
        const int width = metrics.horizontalAdvance(text);
        // In a 60-pixel label a 25-pixel number gets its band from x = 35; a number wider than the
        // label starts at a negative x and loses its left end.
        const QRect band(label->width() - width, 0, width, metrics.height());
        painter.fillRect(band, Band);
        painter.setPen(Text);
        painter.setFont(label->font());
        painter.drawText(band, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    // Ends the event here, so the label doesn't paint its own text over this.
    return true;
}
