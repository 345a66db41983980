// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ItemTextPainter.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextOption>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// Draws a label's text in its place, with readings and accent marks above the lines, by filtering
// the label's events. The setters store new marks and ask for a repaint; Layout does the work at
// the next paint or resize, or when a caller asks for a measure. Spreading characters under wide
// readings must come before the wrapping, because it changes widths, and placing the marks after
// it, because they follow the line positions. Placed coordinates ignore scrolling; painting
// subtracts the scroll value.
ItemTextPainter::ItemTextPainter(QLabel *label)
    : QObject(label)
    , m_label(label)
    , m_scrollBar(new QScrollBar(Qt::Vertical, label))
{
    m_scrollBar->setFocusPolicy(Qt::NoFocus); // the keys stay with the card's buttons
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, label, [label] { label->update(); });
    label->installEventFilter(this);
}

qreal ItemTextPainter::LayOutAt(int width)
{
    QTextOption option(m_label->alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
    const qreal rubyBand = m_rubyLine ? m_kanaWidths.Metrics().height() : 0;
    m_layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        y += rubyBand;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout.endLayout();
    PlaceReadings();
    PlaceAccents();
    return y;
}

QFont ItemTextPainter::RubyFont() const
{
    // Half the text's size and a little more, so that small kana stay
    // readable (8 pixels of ink over a text of 16): a function of the text's
    // size alone, never of what the line holds.
    QFont font = m_label->font();
    const int textPixels = QFontInfo(font).pixelSize();
    // Text of 16 pixels gives readings of 11, text of 24 gives 15.
    font.setPixelSize(std::max(1, qRound(textPixels / 2.0 + 3)));
    return font;
}

void ItemTextPainter::SetReadings(QList<Ruby> rubies, bool rubyLine)
{
    if (rubies == m_rubies && rubyLine == m_rubyLine)
        return;
    m_rubies = std::move(rubies);
    m_rubyLine = rubyLine;
    m_readingsChanged = true;
    m_label->update();
}

void ItemTextPainter::SpreadUnderReadings(const QString &shown)
{
    // Each character's extra room after it. A reading wider than its n
    // characters spreads them by s = (extra / n): half of s before the
    // first (after the character before it), s between them, half after
    // the last, so that they stay centred under the reading.
    QList<qreal> room(shown.size(), 0);
    m_leads.clear();
    for (const Ruby &reading : std::as_const(m_rubies)) {
        qreal lead = 0;
        const int n = reading.End - reading.Begin;
        if (reading.Begin >= 0 && n > 0 && reading.End <= shown.size()) {
            const qreal extra =
                m_kanaWidths.Of(reading.Kana) - m_textWidths.Of(shown.mid(reading.Begin, n));
            if (extra > 0) {
                const qreal s = extra / n;
                lead = reading.Begin > 0 ? s / 2 : 0;
                if (reading.Begin > 0)
                    room[reading.Begin - 1] += s / 2;
                for (int i = reading.Begin; i < reading.End - 1; ++i)
                    room[i] += s;
                // The last character takes what remains, so the shares add up to extra. An extra
                // of 6 over two characters inside the text makes s 3: 1.5 before, 3 between, 1.5
                // after. At the start of the text no character can carry the lead, so the last one
                // gets 3.
                room[reading.End - 1] += extra - lead - s * (n - 1);
            }
        }
        // Skipped readings get an entry of 0 too, because PlaceReadings looks leads up by the
        // reading's index.
        m_leads.append(lead);
    }
    QList<QTextLayout::FormatRange> formats;
    // Neighbours with equal room share one format range. Letter spacing is added after a
    // character, which is why the room before a reading goes to the character in front of it.
    for (int i = 0; i < room.size();) {
        int end = i + 1;
        while (end < room.size() && room[end] == room[i])
            ++end;
        if (room[i] > 0) {
            QTextCharFormat format;
            format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            format.setFontLetterSpacing(room[i]);
            formats.append({i, end - i, format});
        }
        i = end;
    }
    m_layout.setFormats(formats);
}

void ItemTextPainter::PlaceReadings()
{
    m_placed.clear();
    const qreal descent = m_kanaWidths.Metrics().descent();
    const int length = static_cast<int>(m_layout.text().size());
    for (int r = 0; r < m_rubies.size(); ++r) {
        const Ruby &reading = m_rubies[r];
        const int n = reading.End - reading.Begin;
        if (reading.Begin < 0 || n <= 0 || reading.End > length || reading.Kana.isEmpty())
            continue;
        // A reading whose characters the wrapping split goes with them, its
        // kana shared out in proportion.
        for (int begin = reading.Begin; begin < reading.End;) {
            const QTextLine line = m_layout.lineForTextPosition(begin);
            if (!line.isValid())
                break;
            const int end = std::min(reading.End, line.textStart() + line.textLength());
            // A part that takes in no character would keep the loop from ending.
            if (end <= begin)
                break;
            // Adjoining parts round their common end alike, so no kana is lost or repeated. Four
            // kana over two characters split by a line end give 0, 2 and 4: two kana on each line.
            const auto share = [&](int at) {
                return static_cast<int>(
                    std::lround(double(reading.Kana.size()) * (at - reading.Begin) / n));
            };
            const QString kana = reading.Kana.mid(share(begin), share(end) - share(begin));
            // The lead lies after the character in front, so the first part's span is widened to
            // the left by it.
            const qreal left =
                line.cursorToX(begin) - (begin == reading.Begin ? m_leads.value(r) : 0);
            const qreal right = line.cursorToX(end);
            const qreal width = m_kanaWidths.Of(kana);
            // Centred over the span, then kept within the line; kana wider than the whole line
            // start at 0.
            const qreal x =
                std::clamp((left + right - width) / 2, 0.0, std::max(0.0, line.width() - width));
            // The baseline is one kana descent above the line's top, which puts the kana in the
            // ruby band, clear of the text.
            m_placed.append({QPointF(x, line.y() - descent), kana});
            begin = end;
        }
    }
}

void ItemTextPainter::SetAccents(QList<Accent> accents)
{
    if (accents == m_accents)
        return;
    m_accents = std::move(accents);
    m_readingsChanged = true;
    m_label->update();
}

void ItemTextPainter::PlaceAccents()
{
    m_accentLines.clear();
    if (!m_rubyLine)
        return;
    const int length = static_cast<int>(m_layout.text().size());
    const qreal band = m_kanaWidths.Metrics().height();
    for (const Accent &accent : std::as_const(m_accents)) {
        if (accent.Begin < 0 || accent.End > length || accent.End <= accent.Begin ||
            accent.Morae <= 0)
            continue;
        // A word the wrapping split is drawn on its first line only.
        const QTextLine line = m_layout.lineForTextPosition(accent.Begin);
        if (!line.isValid())
            continue;
        const int end = std::min(accent.End, line.textStart() + line.textLength());
        const qreal left = line.cursorToX(accent.Begin);
        const qreal right = line.cursorToX(end);
        const qreal mora = (right - left) / accent.Morae;
        const qreal top = line.y() - band + 1;
        // High: the first mora alone when the pitch falls after it, else
        // from the second mora to the fall (to the end when it never falls).
        const int firstHigh = accent.Type == 1 ? 0 : 1;
        // Of four morae, type 0 gives a line from 1 to 4 and no fall mark, type 3 a line from 1 to
        // 3 with the mark at 3. A single mora of type 0 gets no line, as both bounds are 1.
        const int lastHigh = accent.Type == 0 ? accent.Morae : accent.Type;
        if (lastHigh > firstHigh)
            m_accentLines.append(QLineF(left + firstHigh * mora, top, left + lastHigh * mora, top));
        if (accent.Type > 0) {
            const qreal x = left + accent.Type * mora;
            m_accentLines.append(QLineF(x, top, x, top + band / 3));
        }
    }
}

// Lays out first, so the lines fit the label's present text even if it has not been painted since
// a change.
QList<QLineF> ItemTextPainter::AccentLines()
{
    Layout();
    return m_accentLines;
}

QList<ItemTextPainter::PlacedRuby> ItemTextPainter::PlacedReadings()
{
    Layout();
    return m_placed;
}

// The setters raise m_readingsChanged because readings and accents are not among the values
// compared here.
void ItemTextPainter::Layout()
{
    const QString text = m_label->text();
    if (m_laidOut && !m_readingsChanged && text == m_laidOutText &&
        m_label->font() == m_laidOutFont && m_label->size() == m_laidOutSize)
        return;
    const bool newText = !m_laidOut || text != m_laidOutText;
    m_laidOut = true;
    m_readingsChanged = false;
    m_laidOutText = text;
    // HasFont covers the first run, when the label's font may equal the default m_laidOutFont
    // while the widths have no font yet.
    if (m_label->font() != m_laidOutFont || !m_kanaWidths.HasFont()) {
        m_laidOutFont = m_label->font();
        m_textWidths.SetFont(m_laidOutFont);
        m_kanaWidths.SetFont(RubyFont());
    }
    m_laidOutSize = m_label->size();

    // Line ends break lines; an item's own last LF adds no empty line.
    QString shown = text;
    if (shown.endsWith(u'\n'))
        shown.chop(1);
    // QTextLayout breaks at a line separator, not at LF. One character replaces one, so the
    // positions of readings and accents still hold.
    shown.replace(u'\n', QChar::LineSeparator);
    m_layout.setText(shown);
    m_layout.setFont(m_label->font());
    SpreadUnderReadings(shown);

    const QSize size = m_label->size();
    m_height = LayOutAt(size.width());
    const bool scrolls = std::ceil(m_height) > size.height();
    if (scrolls) {
        const int barWidth = m_scrollBar->sizeHint().width();
        // The bar covers part of the label, so the text is wrapped again to the width left, and
        // the range is taken from this new height: 250 in a label of 200 scrolls from 0 to 50.
        m_height = LayOutAt(size.width() - barWidth);
        m_scrollBar->setGeometry(size.width() - barWidth, 0, barWidth, size.height());
        m_scrollBar->setRange(0, static_cast<int>(std::ceil(m_height)) - size.height());
        m_scrollBar->setPageStep(size.height());
        m_scrollBar->setSingleStep(QFontMetrics(m_label->font()).lineSpacing());
    } else {
        // The empty range brings the value back to 0, so text that fits is not drawn shifted by an
        // old scroll position.
        m_scrollBar->setRange(0, 0);
    }
    if (newText)
        m_scrollBar->setValue(0); // a new text is read from its beginning
    m_scrollBar->setVisible(scrolls);
}

int ItemTextPainter::TextHeight()
{
    Layout();
    return static_cast<int>(std::ceil(m_height));
}

int ItemTextPainter::TextWidth()
{
    Layout();
    qreal widest = 0;
    for (int i = 0; i < m_layout.lineCount(); ++i)
        widest = std::max(widest, m_layout.lineAt(i).naturalTextWidth());
    return static_cast<int>(std::ceil(widest));
}

bool ItemTextPainter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_label)
        return false;
    switch (event->type()) {
    case QEvent::Paint: {
        Layout();
        QPainter painter(m_label);
        painter.setClipRect(m_label->rect());
        painter.setPen(m_label->palette().color(QPalette::WindowText));
        const QPointF offset(0, -m_scrollBar->value());
        m_layout.draw(&painter, offset);
        painter.setFont(RubyFont());
        for (const PlacedRuby &ruby : std::as_const(m_placed))
            painter.drawText(ruby.Origin + offset, ruby.Kana);
        for (const QLineF &mark : std::as_const(m_accentLines))
            painter.drawLine(mark.translated(offset));
        Q_EMIT Painted();
        // Stops the event here, or the label would paint its own text as well.
        return true;
    }
    case QEvent::Wheel:
        if (m_scrollBar->isVisible()) {
            const auto *wheel = static_cast<QWheelEvent *>(event);
            // A usual notch is 120 units, and 120 / 40 = 3. Turning the wheel up gives a positive
            // delta, which lowers the scroll value.
            const int lines = wheel->angleDelta().y() / 40; // three lines a notch
            m_scrollBar->setValue(m_scrollBar->value() - lines * m_scrollBar->singleStep());
            return true;
        }
        return false;
    case QEvent::Resize:
    case QEvent::FontChange:
        Layout();
        return false;
    default:
        return false;
    }
}
