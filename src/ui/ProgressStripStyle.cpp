// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgressStripStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

// Draws the progress bar groove strip by strip through a wrapped style and passes other controls
// straight on. Instances come from ForApplicationStyle, which can return null.
ProgressStripStyle::ProgressStripStyle(QStyle *style)
    : QProxyStyle(style) // owns it and is its proxy
{}

ProgressStripStyle *ProgressStripStyle::ForApplicationStyle(QObject *parent)
{
    // A proxy takes ownership of its base style, so wrapping the application's own instance would
    // take it from the application.
    QStyle *copy = QStyleFactory::create(QApplication::style()->name());
    if (copy == nullptr)
        return nullptr;
    auto *style = new ProgressStripStyle(copy);
    style->setParent(parent);
    return style;
}

void ProgressStripStyle::drawControl(ControlElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const
{
    if (element != CE_ProgressBarGroove || painter == nullptr || option == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect groove = option->rect;
    // A groove 60 pixels wide from 0 gets strips at 0, 24 and 48.
    for (int left = groove.left(); left <= groove.right(); left += StripWidth) {
        painter->save();
        // Intersecting respects a clip the painter already has; without the restore, the next
        // strip's clip would come out empty.
        painter->setClipRect(QRect(left, groove.top(), StripWidth, groove.height()),
                             Qt::IntersectClip);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
}
