// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reviewstore/ReviewStatistics.h"

#include <QColor>
#include <QDate>
#include <QLocale>

#include <vector>

class QChart;
class QPalette;

// The charts of the statistics window, made from the figures of the review
// store. Each is a new QChart for a QChartView to own; bars tell their date
// and counts when the pointer rests on them.
namespace statisticscharts {

inline const QColor AgainColour{0xd9, 0x53, 0x4f};
inline const QColor GoodColour{0x4c, 0xae, 0x4f};
inline const QColor DueColour{0x3d, 0x7e, 0xc9};
inline const QColor RetentionColour{0x6a, 0x4c, 0x9c};

// The locale of the program's language: dates and the names of months and
// days as the rest of the program's texts.
QLocale TextLocale();

// Stacked bars of again and good, one a day, the last on lastDay.
QChart *ReviewsChart(const std::vector<DayReviews> &days, const QDate &lastDay,
                     const QLocale &locale);
// Bars of the items due, one a day from today.
QChart *ForecastChart(const std::vector<int> &due, const QDate &today, const QLocale &locale);
// The retention of each month in per cent, a point for each month that has
// one, joined by a line; a point tells its month and counts when the
// pointer rests on it.
QChart *RetentionChart(const std::vector<MonthRetention> &months, const QLocale &locale);

// The colour a share of the way from one colour to another.
QColor Between(const QColor &from, const QColor &to, qreal share);

// Gives chart the colours of palette: its background, the text of its
// axes and legend, its axis and grid lines. The bars keep their colours.
void FollowPalette(QChart *chart, const QPalette &palette);

// Keeps the labels under chart's bars whole, whatever the size of the font
// and of the chart: where they would not fit, every other one is left out,
// or more, the first always kept.
void KeepLabelsWhole(QChart *chart);

} // namespace statisticscharts
