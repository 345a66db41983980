// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>
#include <QString>

#include <optional>

namespace res {

// Draws an icon from an SVG drawing at whatever size it is asked for, so the
// icon stays sharp on 22-unit buttons, in title bars and on high-density
// screens alike. A subject that needs bolder shapes to read at 16 px may have
// a second drawing for small sizes; it is used below 24 device pixels.
// Disabled icons are drawn in grey, faded, so a disabled button reads as such.
class SvgIconEngine : public QIconEngine
{
public:
    SvgIconEngine(QString path, QString smallPath);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    bool isNull() override;

    // Below this size in device pixels the small drawing is used, if any.
    static constexpr int SmallDrawingLimit = 24;

private:
    QPixmap render(const QSize &size, QIcon::Mode mode) const;

    QString m_path;
    QString m_smallPath;
    // Whether the drawing loads, found out on the first question: buttons
    // ask on every paint, and the answer costs a parse of the drawing.
    std::optional<bool> m_null;
};

} // namespace res
