// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModeIndicator.h"

#include "artwork/Artwork.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <utility>

// Paints one of two pictures and gives the matching words, both chosen by calling the stored
// function afresh, so no copy of the mode is kept that could go stale. The constructor already
// calls it through Text, so the function must be callable by then.
ModeIndicator::ModeIndicator(std::function<bool()> isAutomatic, QWidget *parent)
    : QWidget(parent)
    , m_isAutomatic(std::move(isAutomatic))
{
    setAccessibleName(Text());
}

QString ModeIndicator::Text() const
{
    return res::LoadString(m_isAutomatic() ? res::StringId::AutomaticDisplayIndicator
                                           : res::StringId::ManualDisplayIndicator);
}

bool ModeIndicator::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), Text(), this);
        return true;
    }
    return QWidget::event(event);
}

void ModeIndicator::paintEvent(QPaintEvent *)
{
    const bool automatic = m_isAutomatic();
    const QString text = Text();
    // Repainting is also what brings the accessible name up to date; the comparison leaves it
    // alone while the words are unchanged.
    if (accessibleName() != text)
        setAccessibleName(text);
    QPainter painter(this);
    painter.drawPixmap(0, 0,
                       res::ArtworkBitmap(automatic ? res::BitmapId::AutomaticIndicator
                                                    : res::BitmapId::ManualIndicator,
                                          devicePixelRatioF()));
}
