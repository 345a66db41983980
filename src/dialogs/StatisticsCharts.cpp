// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StatisticsCharts.h"

#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QFontMetricsF>
#include <QLegend>
#include <QLineSeries>
#include <QPalette>
#include <QPen>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace statisticscharts {

namespace {

using Labels = std::vector<std::pair<int, QString>>; // bar index, label

// More days than this are labelled by their months, fewer by their weeks.
constexpr int DaysLabelledByWeek = 62;

// Month and day without leading zeros, so 9 March reads "3/9". The order is the same for every
// locale.
QString ShortDate(const QDate &day)
{
    return QString::number(day.month()) + u'/' + QString::number(day.day());
}

// Hands back a chart without a parent. The legend starts hidden, and ReviewsChart is the one that
// turns it on, since its bars have two colours to tell apart.
QChart *NewChart()
{
    auto *chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 4, 2, 2));
    chart->legend()->setVisible(false);
    return chart;
}

// The chart cuts a label short ("To...") when it is wider than its share of
// the axis: the axis's width over its places (its start and each label),
// less this much room beside the label.
constexpr qreal LabelRoom = 8;

// Shows every step-th of the axis's labels, the first among them.
void ShowEvery(QCategoryAxis &axis, int step)
{
    // The axis forgets a label once it is removed, so the full list is kept in two dynamic
    // properties that IndexAxis sets. Labels left out earlier can thus come back when the chart
    // grows.
    const QStringList labels = axis.property("allLabels").toStringList();
    const QVariantList indexes = axis.property("allIndexes").toList();
    // categoriesLabels() answers a copy, so removing while going through it does no harm. All must
    // go before the first append: the axis refuses a label it already has and a value not above
    // the last one.
    for (const QString &shown : axis.categoriesLabels())
        axis.remove(shown);
    for (qsizetype i = 0; i < labels.size(); i += step)
        axis.append(labels[i], indexes[i].toDouble());
    // ThinOut compares against this to tell whether the labels need rebuilding at all.
    axis.setProperty("step", step);
}

// Leaves out labels, every other one and so on, until the ones shown fit
// their shares of an axis of width pixels.
void ThinOut(QCategoryAxis &axis, qreal width)
{
    // Measures the full list, not just the labels shown, so the answer depends only on the font
    // and the width and not on what an earlier call left out.
    const QStringList labels = axis.property("allLabels").toStringList();
    const QFontMetricsF metrics(axis.labelsFont());
    qreal widest = 0;
    for (const QString &label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    int step = 1;
    // Rounds up, because the first label is always shown: of 5 labels every 2nd gives (5 + 1) / 2
    // = 3, the ones at 0, 2 and 4.
    const auto shownAt = [&](int every) { return (labels.size() + every - 1) / every; };
    // With 12 labels, the widest 30 pixels, on an axis of 390: step 1 needs 38 but has 390 / 13 =
    // 30; step 2 shows 6 and has 390 / 7, about 55, so it is taken. The loop ends at the latest
    // when step equals the number of labels, which leaves the first alone however narrow the axis.
    // Without labels the step stays 1.
    while (step < labels.size() && widest + LabelRoom > width / (shownAt(step) + 1))
        ++step;
    // The axis is rebuilt only when the step changes, so a resize that keeps the step costs no
    // more than the measuring, and a plot area that moves because of new labels does not set off
    // another rebuild.
    if (axis.property("step").toInt() != step)
        ShowEvery(axis, step);
}

// An axis of bars or points by their index, labelled under the ones in labels.
QCategoryAxis *IndexAxis(const Labels &labels, int count)
{
    auto *axis = new QCategoryAxis;
    // Puts each label at its category's end value, which is the bar's index, instead of in the
    // middle between two values.
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(-0.5);
    QStringList texts;
    QVariantList indexes;
    for (const auto &[index, label] : labels) {
        texts.append(label);
        indexes.append(index);
    }
    // Both properties must be set before ShowEvery, which takes the labels from them and not from
    // the axis.
    axis->setProperty("allLabels", texts);
    axis->setProperty("allIndexes", indexes);
    ShowEvery(*axis, 1);
    // Bars are centred on whole numbers, so half a place is added at each end to show the first
    // and last one whole: 30 bars span -0.5 to 29.5.
    axis->setRange(-0.5, count - 0.5);
    axis->setGridLineVisible(false);
    return axis;
}

// Days from lastDay back: by week for a month, by month for a year.
Labels DayLabels(int count, const QDate &lastDay, const QLocale &locale)
{
    Labels labels;
    // The range includes lastDay itself, hence 1 - count: 30 days ending on 30 June begin on 1
    // June.
    const QDate first = lastDay.addDays(1 - count);
    for (int index = 0; index < count; ++index) {
        const QDate day = first.addDays(index);
        if (count > DaysLabelledByWeek) {
            // Each label stands under the first of its month. The days before the first such day
            // belong to a month that gets no label.
            if (day.day() == 1)
                labels.emplace_back(index,
                                    locale.standaloneMonthName(day.month(), QLocale::ShortFormat));
        } else if ((count - 1 - index) % 7 == 0) {
            // Counted back from the end, so that lastDay always has a label: for 30 days the
            // indexes are 1, 8, 15, 22 and 29.
            labels.emplace_back(index, ShortDate(day));
        }
    }
    return labels;
}

// Whole numbers from 0 to a round number at or above largest.
QValueAxis *CountAxis(int largest)
{
    auto *axis = new QValueAxis;
    // At least 4, so that the ticks fall on whole numbers. A largest of 1 would get ticks at
    // fractions, which "%d" would print as the same number several times, and a largest of 0 would
    // leave no range at all. applyNiceNumbers() rounds the range already set, so it has to come
    // after.
    axis->setRange(0, std::max(largest, 4));
    axis->applyNiceNumbers();
    axis->setLabelFormat(u"%d"_s);
    return axis;
}

// Call it once the series are in the chart: only those present are attached, and a series can be
// attached only to an axis its chart already has. The chart takes ownership of both axes.
void AddAxes(QChart *chart, QAbstractAxis *x, QAbstractAxis *y)
{
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

// label is a string id; its text becomes the set's name, which the legend shows.
QBarSet *NewBarSet(int label, const QColor &colour)
{
    auto *set = new QBarSet(res::LoadString(label));
    set->setColor(colour);
    // No outline: a year's bars are a pixel or two wide.
    set->setPen(Qt::NoPen);
    return set;
}

// Shows text by the pointer while it rests on a bar of set.
void TellOnHover(QBarSet *set, std::function<QString(int)> text)
{
    // set is also the context object, so the connection ends with it. text is kept inside the
    // connection and is called long after the chart's function has returned, so it must hold
    // copies of what it uses and no references to the caller's data.
    QObject::connect(set, &QBarSet::hovered, set, [text = std::move(text)](bool on, int index) {
        if (on)
            QToolTip::showText(QCursor::pos(), text(index));
        else
            QToolTip::hideText();
    });
}

} // namespace

QLocale TextLocale()
{
    const res::Language language = res::CurrentLanguage();
    if (language == res::Language::English)
        return QLocale(QLocale::English);
    if (language == res::Language::SimplifiedChinese)
        return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    // Japanese serves for every language not named above. The system's own locale plays no part.
    return QLocale(QLocale::Japanese);
}

// days runs from the oldest to lastDay without gaps, since an entry's date is worked out from its
// index alone.
QChart *ReviewsChart(const std::vector<DayReviews> &days, const QDate &lastDay,
                     const QLocale &locale)
{
    QChart *chart = NewChart();
    QBarSet *again = NewBarSet(res::StringId::Again, AgainColour);
    QBarSet *good = NewBarSet(res::StringId::Good, GoodColour);
    QList<qreal> againCounts, goodCounts;
    int largest = 0;
    for (const DayReviews &day : days) {
        againCounts.append(day.again);
        goodCounts.append(day.good);
        // The two bars stand on top of each other, so the axis is sized by the day's total and not
        // by the larger count.
        largest = std::max(largest, day.Total());
    }
    again->append(againCounts);
    good->append(goodCounts);
    const auto count = static_cast<int>(days.size());
    const QDate first = lastDay.addDays(1 - count);
    // Captures days by value, because the tip is asked for while the window is open. The index a
    // bar reports is its place in days, so first plus index is its date.
    const auto tell = [days, first, locale](int index) {
        const DayReviews &day = days.at(static_cast<std::size_t>(index));
        return res::LoadString(res::StringId::DayAgainGoodTip)
            .arg(locale.toString(first.addDays(index), QLocale::LongFormat))
            .arg(day.again)
            .arg(day.good);
    };
    TellOnHover(again, tell);
    TellOnHover(good, tell);

    auto *series = new QStackedBarSeries;
    series->setBarWidth(0.8);
    // The order of appending is the order of stacking: again lies at the bottom, good above it.
    series->append(again);
    series->append(good);
    chart->addSeries(series);
    AddAxes(chart, IndexAxis(DayLabels(count, lastDay, locale), count), CountAxis(largest));
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignTop);
    return chart;
}

// due[0] is today and each further entry the next day, so an index is also the number of days from
// today.
QChart *ForecastChart(const std::vector<int> &due, const QDate &today, const QLocale &locale)
{
    QChart *chart = NewChart();
    QBarSet *set = NewBarSet(res::StringId::Due, DueColour);
    QList<qreal> counts;
    for (const int items : due)
        counts.append(items);
    set->append(counts);
    TellOnHover(set, [due, today, locale](int index) {
        return res::LoadString(res::StringId::DayDueTip)
            .arg(locale.toString(today.addDays(index), QLocale::LongFormat))
            .arg(due.at(static_cast<std::size_t>(index)));
    });

    auto *series = new QBarSeries;
    series->setBarWidth(0.8);
    series->append(set);
    chart->addSeries(series);
    const auto count = static_cast<int>(due.size());
    Labels labels;
    // A label each week counted from today: at 0, 7, 14 and so on, the first in words and the
    // others as short dates.
    for (int index = 0; index < count; index += 7)
        labels.emplace_back(index, index == 0 ? res::LoadString(res::StringId::Today)
                                              : ShortDate(today.addDays(index)));
    // max_element of an empty list gives its end, which must not be read, so an empty forecast
    // passes 0 and CountAxis falls back to its smallest range.
    AddAxes(chart, IndexAxis(labels, count),
            CountAxis(due.empty() ? 0 : *std::max_element(due.begin(), due.end())));
    return chart;
}

QChart *RetentionChart(const std::vector<MonthRetention> &months, const QLocale &locale)
{
    QChart *chart = NewChart();
    auto *line = new QLineSeries;
    auto *points = new QScatterSeries;
    line->setColor(RetentionColour);
    points->setColor(RetentionColour);
    points->setBorderColor(RetentionColour);
    points->setMarkerSize(7);

    Labels labels;
    // Starts at the top of the scale, so that without a single month of reviews the axis still
    // gets a valid range.
    double lowest = 100;
    for (std::size_t index = 0; index < months.size(); ++index) {
        const MonthRetention &month = months[index];
        // Every other month, this one included: twelve names do not fit.
        if ((months.size() - 1 - index) % 2 == 0)
            labels.emplace_back(
                static_cast<int>(index),
                locale.standaloneMonthName(month.month.month(), QLocale::ShortFormat));
        // A month without a retention adds no point but keeps its place on the axis, and the line
        // runs straight across it to the next month that has one.
        if (const std::optional<double> retention = month.Retention()) {
            // One place after the point is as close as the counts allow.
            const double percent = std::round(*retention * 1000) / 10;
            line->append(static_cast<qreal>(index), percent);
            points->append(static_cast<qreal>(index), percent);
            lowest = std::min(lowest, percent);
        }
    }
    // A point knows only its position, so its month is found again from x, which was set to the
    // month's index; lround takes the floating value back to that index. months is captured by
    // value, as it must outlive this call.
    QObject::connect(
        points, &QScatterSeries::hovered, points, [months, locale](const QPointF &point, bool on) {
            if (!on) {
                QToolTip::hideText();
                return;
            }
            const MonthRetention &month =
                months.at(static_cast<std::size_t>(std::lround(point.x())));
            QToolTip::showText(QCursor::pos(), res::LoadString(res::StringId::MonthRetentionTip)
                                                   .arg(locale.toString(month.month, u"yyyy/M"_s))
                                                   .arg(month.again + month.good)
                                                   .arg(month.good));
        });
    chart->addSeries(line);
    chart->addSeries(points);

    auto *percent = new QValueAxis;
    // From a round ten below the lowest month, so that the months tell apart.
    percent->setRange(std::clamp(std::floor(lowest / 10) * 10 - 10, 0.0, 80.0), 100);
    percent->setTickType(QValueAxis::TicksDynamic);
    // Ticks are counted from 0 in tens, so they fall on round percentages wherever the range
    // begins.
    percent->setTickAnchor(0);
    percent->setTickInterval(10);
    percent->setLabelFormat(u"%d%%"_s);
    percent->setTruncateLabels(false);
    const auto count = static_cast<int>(months.size());
    AddAxes(chart, IndexAxis(labels, count), percent);
    return chart;
}

// A share of 0 gives from and 1 gives to; a channel going from 255 to 0 at 0.2 gives 204. Keep
// share within 0 to 1, since a channel outside 0 to 255 makes the colour invalid. Transparency is
// not carried over.
QColor Between(const QColor &from, const QColor &to, qreal share)
{
    const auto mixed = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {mixed(from.red(), to.red()), mixed(from.green(), to.green()),
            mixed(from.blue(), to.blue())};
}

void KeepLabelsWhole(QChart *chart)
{
    // Nothing is thinned at the call itself, only when the plot area next changes. The axes are
    // looked up at that moment, so they may be added after this call. The cast passes over
    // horizontal axes without categories, which lack the properties ThinOut reads.
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart](const QRectF &plotArea) {
        for (QAbstractAxis *axis : chart->axes(Qt::Horizontal)) {
            if (auto *labelled = qobject_cast<QCategoryAxis *>(axis))
                ThinOut(*labelled, plotArea.width());
        }
    });
}

void FollowPalette(QChart *chart, const QPalette &palette)
{
    // The colours are copied, and only to the axes the chart has now: call this after the axes are
    // added, and again when the palette changes.
    const QColor page = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    chart->setBackgroundBrush(page);
    chart->setBackgroundPen(QPen(Between(page, text, 0.2)));
    chart->legend()->setLabelColor(text);
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsColor(text);
        // Lines are mixed from page and text, so they stand out on light and dark palettes alike:
        // black on white gives 140 for the axis line and a fainter 217 for the grid.
        axis->setLinePenColor(Between(page, text, 0.45));
        axis->setGridLineColor(Between(page, text, 0.15));
    }
}

} // namespace statisticscharts
