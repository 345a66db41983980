#pragma once

#include <QFont>
#include <QObject>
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Lays the label's text out again when its text, font or size changed.
    void Layout();
    qreal LayOutAt(int width);

    QLabel *m_label;
    QScrollBar *m_scrollBar;
    QTextLayout m_layout;
    QString m_laidOutText;
    QFont m_laidOutFont;
    QSize m_laidOutSize;
    qreal m_height = 0;
    bool m_laidOut = false;
};
