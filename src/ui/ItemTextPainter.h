// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "study/CardReadings.h"
#include "ui/TextWidths.h"

#include <QFont>
#include <QLineF>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QTextLayout>

class QLabel;
class QScrollBar;

// Paints the card's text in place of its label: as plain text, wrapped at
// word boundaries where it can be and anywhere where it must (a URL, a long
// run of letters), so that nothing runs off the card. Text taller than the
// card gets a scroll bar along the label's right edge, and the mouse wheel
// scrolls it. Installed on the label as an event filter; the label keeps its
// text, font, palette and geometry.
//
// Readings stand above the characters they read, in kana of half the text's
// size and three pixels more, centred over them; a reading wider than its characters spreads them
// apart. While readings are on, every line is as much taller, whether a
// reading stands over it or not, so that the lines stay where they are
// however many readings the text has.
class ItemTextPainter : public QObject
{
    Q_OBJECT

public:
    explicit ItemTextPainter(QLabel *label);

    // The scroll bar beside the text; hidden while the text fits.
    QScrollBar *ScrollBar() const { return m_scrollBar; }
    // The height the text takes at the width it is laid out to.
    int TextHeight();
    // The width of the widest laid-out line.
    int TextWidth();

    // The readings over the label's text (positions in its text); rubyLine:
    // room for readings above every line.
    void SetReadings(QList<Ruby> rubies, bool rubyLine);
    const QList<Ruby> &Readings() const { return m_rubies; }
    bool HasRubyLine() const { return m_rubyLine; }

Q_SIGNALS:
    // The text was painted.
    void Painted();

public:
    // Where each reading was drawn last: its baseline's start in the label.
    struct PlacedRuby
    {
        QPointF Origin;
        QString Kana;
    };
    QList<PlacedRuby> PlacedReadings();

    // The pitch accent of words of the label's text, drawn as dictionaries
    // draw it: a line over the high morae, a mark down where the pitch
    // falls. Only in the room of the readings, while it is there: the marks
    // never change the room a line takes.
    void SetAccents(QList<Accent> accents);
    const QList<Accent> &Accents() const { return m_accents; }
    // The lines drawn last for the accents (over the high morae, and the
    // marks at the falls), in the label.
    QList<QLineF> AccentLines();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Lays the label's text out again when its text, font or size changed.
    void Layout();
    qreal LayOutAt(int width);
    QFont RubyFont() const;
    // Spreads the characters under readings wider than they are.
    void SpreadUnderReadings(const QString &shown);
    void PlaceReadings();
    void PlaceAccents();

    QLabel *m_label;
    QScrollBar *m_scrollBar;
    QTextLayout m_layout;
    QString m_laidOutText;
    QFont m_laidOutFont;
    QSize m_laidOutSize;
    qreal m_height = 0;
    bool m_laidOut = false;
    QList<Ruby> m_rubies;
    bool m_rubyLine = false;
    bool m_readingsChanged = false;
    TextWidths m_textWidths; // in the label's font
    TextWidths m_kanaWidths; // in the readings' font
    QList<qreal> m_leads;    // the room before each reading's first character
    QList<PlacedRuby> m_placed;
    QList<Accent> m_accents;
    QList<QLineF> m_accentLines;
};
