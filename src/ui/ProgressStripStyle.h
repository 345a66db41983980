// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style for one progress bar, except that the bar's groove
// is drawn in narrow strips side by side, each strip with every step of the
// style's drawing clipped to it. Every pixel gets the same steps in the same
// order as in one pass, so the bar looks exactly the same.
//
// Why: the raster engine hands a fill of more than about a hundred spans to
// Qt's thread pool in pieces and waits for them. The groove's anti-aliased
// outline and lines across the whole bar are such fills, so every move of the
// bar woke the pool's threads, on the way from a key press to the next item
// on screen. Within a narrow strip each fill is small enough to be done at
// once, on the painting thread. The bar's contents cannot be drawn so: the
// style sets a clip of its own around the filled part.
class ProgressStripStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wider strips let a fill of the groove's outline pass the raster
    // engine's limit again.
    static constexpr int StripWidth = 24;

    // A copy of the application's style made by its name, so that the style
    // asks this proxy for the groove; none when the style cannot be made so.
    static ProgressStripStyle *ForApplicationStyle(QObject *parent);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    explicit ProgressStripStyle(QStyle *style);
};
