#include "ui/ItemTextPainter.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextOption>
#include <QWheelEvent>

#include <cmath>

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
    m_layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout.endLayout();
    return y;
}

void ItemTextPainter::Layout()
{
    const QString text = m_label->text();
    if (m_laidOut && text == m_laidOutText && m_label->font() == m_laidOutFont &&
        m_label->size() == m_laidOutSize)
        return;
    const bool newText = !m_laidOut || text != m_laidOutText;
    m_laidOut = true;
    m_laidOutText = text;
    m_laidOutFont = m_label->font();
    m_laidOutSize = m_label->size();

    // Line ends break lines; an item's own last LF adds no empty line.
    QString shown = text;
    if (shown.endsWith(u'\n'))
        shown.chop(1);
    shown.replace(u'\n', QChar::LineSeparator);
    m_layout.setText(shown);
    m_layout.setFont(m_label->font());

    const QSize size = m_label->size();
    m_height = LayOutAt(size.width());
    const bool scrolls = std::ceil(m_height) > size.height();
    if (scrolls) {
        const int barWidth = m_scrollBar->sizeHint().width();
        m_height = LayOutAt(size.width() - barWidth);
        m_scrollBar->setGeometry(size.width() - barWidth, 0, barWidth, size.height());
        m_scrollBar->setRange(0, static_cast<int>(std::ceil(m_height)) - size.height());
        m_scrollBar->setPageStep(size.height());
        m_scrollBar->setSingleStep(QFontMetrics(m_label->font()).lineSpacing());
    } else {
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
        m_layout.draw(&painter, QPointF(0, -m_scrollBar->value()));
        return true;
    }
    case QEvent::Wheel:
        if (m_scrollBar->isVisible()) {
            const auto *wheel = static_cast<QWheelEvent *>(event);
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
