// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QWidget>

#include <optional>
#include <vector>

// The days of the last year on which the learner studied, as a calendar:
// one column a week (the oldest on the left, today's on the right), one row
// a day of the week, each day a square shaded by its number of reviews. The
// months stand above their first weeks, some days of the week to the left,
// and a scale of the shades below. Resting the pointer on a day tells its
// date and count.
class StudyCalendar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Levels = 5; // no review, then four shades

    explicit StudyCalendar(QWidget *parent = nullptr);

    // counts: the reviews of each day up to today, oldest first, today last.
    // Weeks begin on firstDay; dates and names are written as locale does.
    void SetDays(const QDate &today, std::vector<int> counts, Qt::DayOfWeek firstDay,
                 const QLocale &locale);

    // The shade of a day of count reviews: 0 for none, else 1 to 4 by its
    // share of the busiest day shown.
    int LevelOf(int count) const;
    // The colour of a level, from the background's (none) to the strongest
    // green (the busiest), in the calendar's palette.
    QColor LevelColour(int level) const;

    // The square of day, empty for a day not shown; and the day at a point.
    QRect CellRect(const QDate &day) const;
    std::optional<QDate> DayAt(const QPoint &point) const;
    // The reviews of a day shown; 0 for any other.
    int CountOn(const QDate &day) const;
    // What resting the pointer on day tells.
    QString TipFor(const QDate &day) const;
    // The label of a day of the week beside its row, in the calendar's locale.
    QString DayLabel(Qt::DayOfWeek day) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QDate OldestDay() const;
    QDate FirstCell() const; // the first day of the oldest week
    int Weeks() const;
    int LeftMargin() const;
    int TopMargin() const;

    QDate m_today;
    std::vector<int> m_counts;
    Qt::DayOfWeek m_firstDay = Qt::Sunday;
    QLocale m_locale;
    int m_busiest = 0;
};
