// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StudyCalendar.h"

#include "dialogs/StatisticsCharts.h"

#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int Cell = 11; // the side of a day's square
// 2 more than Cell, which leaves a gap of two pixels between squares.
constexpr int Step = 13; // from one square to the next
constexpr int Gap = 6;   // between the labels and the squares

// The busiest day's green: dark on a light background, bright on a dark one.
const QColor DarkestGreen(0x19, 0x61, 0x27);
const QColor BrightestGreen(0x39, 0xd3, 0x53);

// The 7 is added because the difference can be negative: with weeks from Sunday (7), Monday (1)
// gives (1 - 7 + 7) % 7 = 1.
int DaysFromWeekStart(const QDate &day, Qt::DayOfWeek firstDay)
{
    return (day.dayOfWeek() - firstDay + 7) % 7;
}

} // namespace

StudyCalendar::StudyCalendar(QWidget *parent)
    : QWidget(parent)
{
    // The widget is held at its sizeHint(), so whoever changes what that depends on must call
    // updateGeometry(), as SetDays does.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// counts holds one entry a day, oldest first, the last for today.
void StudyCalendar::SetDays(const QDate &today, std::vector<int> counts, Qt::DayOfWeek firstDay,
                            const QLocale &locale)
{
    m_today = today;
    m_counts = std::move(counts);
    m_firstDay = firstDay;
    m_locale = locale;
    // Taken from m_counts, as counts has been moved from by now.
    m_busiest = m_counts.empty() ? 0 : *std::max_element(m_counts.begin(), m_counts.end());
    updateGeometry();
    update();
}

int StudyCalendar::LevelOf(int count) const
{
    // Also keeps the division below from a busiest day of 0.
    if (count <= 0 || m_busiest <= 0)
        return 0;
    // The busiest day is the darkest; a quarter of it or less the lightest.
    const int level = static_cast<int>((4LL * count + m_busiest - 1) / m_busiest);
    // The division rounds up: with a busiest day of 20, counts of 1 to 5 give 1, 6 gives (24 + 19)
    // / 20 = 2 and 20 gives 4. 4LL makes the product 64 bits wide, so a large count cannot
    // overflow.
    return std::clamp(level, 1, Levels - 1);
}

QColor StudyCalendar::LevelColour(int level) const
{
    // From the background to the strongest green, whatever the palette: a
    // day without reviews a little off the background, so that it shows.
    const QColor background = palette().color(QPalette::Window);
    // Judged by the window's background itself, so the greens follow whatever palette is set.
    const bool dark = background.lightnessF() < 0.5;
    const QColor strongest = dark ? BrightestGreen : DarkestGreen;
    const int clamped = std::clamp(level, 0, Levels - 1);
    if (clamped == 0)
        return statisticscharts::Between(background, palette().color(QPalette::WindowText), 0.1);
    // The top level gives the strongest green itself, the lower ones even steps towards it.
    return statisticscharts::Between(background, strongest, qreal(clamped) / (Levels - 1));
}

// 365 counts begin 364 days before today. The size is made signed first, as 1 minus an unsigned
// size would wrap. Without counts this answers tomorrow, so callers check for that first.
QDate StudyCalendar::OldestDay() const
{
    return m_today.addDays(1 - static_cast<qint64>(m_counts.size()));
}

// The top of the first column, which may lie before the oldest day. With weeks from Monday and an
// oldest day on Wednesday it is two days earlier, and those two places stay blank.
QDate StudyCalendar::FirstCell() const
{
    const QDate oldest = OldestDay();
    return oldest.addDays(-DaysFromWeekStart(oldest, m_firstDay));
}

int StudyCalendar::Weeks() const
{
    if (m_counts.empty())
        return 0;
    // Counts the columns begun: 14 days from a Wednesday, weeks from Monday, put today 15 days
    // after the first cell, so 15 / 7 + 1 = 3.
    return static_cast<int>(FirstCell().daysTo(m_today) / 7) + 1;
}

QString StudyCalendar::DayLabel(Qt::DayOfWeek day) const
{
    return m_locale.dayName(day, QLocale::ShortFormat);
}

int StudyCalendar::LeftMargin() const
{
    int widest = 0;
    // The same rows that paintEvent labels; the two loops must agree, or a label could be wider
    // than its margin.
    for (int row = 1; row < 7; row += 2) {
        // Qt's days run from 1 to 7, so the sum is done from 0 and shifted back: from Sunday (7),
        // row 1 gives 7 % 7 + 1 = 1, Monday.
        const auto day = static_cast<Qt::DayOfWeek>((m_firstDay - 1 + row) % 7 + 1);
        widest = std::max(widest, fontMetrics().horizontalAdvance(DayLabel(day)));
    }
    return widest + Gap;
}

int StudyCalendar::TopMargin() const
{
    return fontMetrics().height() + 2;
}

QSize StudyCalendar::sizeHint() const
{
    const int legend = std::max(fontMetrics().height(), Cell) + Gap;
    // Room for at least 53 weeks, so that a short history does not shrink the widget.
    return {LeftMargin() + std::max(Weeks(), 53) * Step, TopMargin() + 7 * Step + legend};
}

QRect StudyCalendar::CellRect(const QDate &day) const
{
    // The empty rectangle contains no point, which DayAt relies on to refuse days outside the
    // range.
    if (m_counts.empty() || day < OldestDay() || day > m_today)
        return {};
    const auto offset = FirstCell().daysTo(day);
    const int column = static_cast<int>(offset / 7);
    const int row = DaysFromWeekStart(day, m_firstDay);
    return {LeftMargin() + column * Step, TopMargin() + row * Step, Cell, Cell};
}

std::optional<QDate> StudyCalendar::DayAt(const QPoint &point) const
{
    // Points in the margins are refused before dividing, since integer division rounds towards
    // zero and would put a point just left of the squares in column 0.
    if (m_counts.empty() || point.x() < LeftMargin() || point.y() < TopMargin())
        return std::nullopt;
    const int column = (point.x() - LeftMargin()) / Step;
    const int row = (point.y() - TopMargin()) / Step;
    if (row >= 7 || column >= Weeks())
        return std::nullopt;
    const QDate day = FirstCell().addDays(column * 7 + row);
    // Refuses the gaps between squares, as well as the blank places before the oldest day and
    // after today.
    if (!CellRect(day).contains(point))
        return std::nullopt;
    return day;
}

int StudyCalendar::CountOn(const QDate &day) const
{
    if (m_counts.empty() || day < OldestDay() || day > m_today)
        return 0;
    return m_counts[static_cast<std::size_t>(OldestDay().daysTo(day))];
}

QString StudyCalendar::TipFor(const QDate &day) const
{
    return res::LoadString(res::StringId::DayReviewsTip)
        .arg(m_locale.toString(day, QLocale::LongFormat))
        .arg(CountOn(day));
}

void StudyCalendar::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const QColor text = palette().color(QPalette::WindowText);
    // The loops below need at least one day.
    if (m_counts.empty())
        return;

    // The days, shaded.
    for (QDate day = OldestDay(); day <= m_today; day = day.addDays(1))
        painter.fillRect(CellRect(day), LevelColour(LevelOf(CountOn(day))));

    painter.setPen(text);
    const QFontMetrics metrics = fontMetrics();
    // Each month above the week of its first day, where it does not run
    // into the one before; the month the calendar begins in only when a few
    // of its weeks are shown.
    int free = LeftMargin();
    // Begins on the first of the oldest day's month, which may be before the oldest day itself.
    for (QDate month(OldestDay().year(), OldestDay().month(), 1); month <= m_today;
         month = month.addMonths(1)) {
        // A month begun before the calendar has no square for its first day, so its name goes
        // above the oldest day.
        const int x = CellRect(std::max(month, OldestDay())).left();
        const QDate next = month.addMonths(1);
        // With the next month two columns on, 26 pixels are fewer than 39 and the name is left
        // out, which leaves room for the next. When the next month is still to come it has no
        // square to measure against, and the name stays.
        if (month < OldestDay() && next <= m_today && CellRect(next).left() - x < 3 * Step)
            continue;
        const QString name = m_locale.standaloneMonthName(month.month(), QLocale::ShortFormat);
        if (x < free)
            continue;
        painter.drawText(x, metrics.ascent(), name);
        // The first place where another name may begin.
        free = x + metrics.horizontalAdvance(name) + Gap;
    }
    // Every other day of the week, beginning with the second.
    for (int row = 1; row < 7; row += 2) {
        const auto day = static_cast<Qt::DayOfWeek>((m_firstDay - 1 + row) % 7 + 1);
        const QRect line(0, TopMargin() + row * Step, LeftMargin() - Gap, Cell);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, DayLabel(day));
    }
    // The scale, "less" to "more", under the right end.
    const int y = TopMargin() + 7 * Step + Gap / 2;
    const QString less = res::LoadString(res::StringId::FewReviews);
    const QString more = res::LoadString(res::StringId::ManyReviews);
    // Worked out from the right: the widths of all parts are taken off the right end of the last
    // column.
    int x = LeftMargin() + Weeks() * Step - metrics.horizontalAdvance(more) - Gap / 2 -
            Levels * Step - metrics.horizontalAdvance(less) - Gap / 2;
    painter.drawText(QRect(x, y, metrics.horizontalAdvance(less), Cell), Qt::AlignVCenter, less);
    x += metrics.horizontalAdvance(less) + Gap / 2;
    for (int level = 0; level < Levels; ++level, x += Step)
        painter.fillRect(x, y, Cell, Cell, LevelColour(level));
    // The loop leaves x a whole Step past the last square's left edge, so the two pixels of its
    // gap are taken back before the usual space is added.
    x += Gap / 2 - (Step - Cell);
    painter.drawText(QRect(x, y, metrics.horizontalAdvance(more), Cell), Qt::AlignVCenter, more);
}

bool StudyCalendar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // The rectangle makes the tip vanish when the pointer leaves the day's square. It is in
        // the widget's coordinates, the tip's place in the screen's.
        if (const std::optional<QDate> day = DayAt(help->pos()))
            QToolTip::showText(help->globalPos(), TipFor(*day), this, CellRect(*day));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
