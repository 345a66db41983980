// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>

// Paints the card's item number the way the card shows it: red characters
// on a green band, right-aligned in a white field. Installed on the number's
// label as an event filter; the label keeps its text and font.
class ItemNumberPainter : public QObject
{
    Q_OBJECT

public:
    static inline const QColor Text{255, 0, 0};
    static inline const QColor Band{0, 255, 0};
    static inline const QColor Field{255, 255, 255};

    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
