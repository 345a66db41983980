// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextStream>

#include <optional>

// One line of the study record's benches, in the goals table's shape:
//     figure | value | anchor | ratio | goal | met/MISSED
// A goal on the value (ratio absent: "value <= 300") or on the ratio of the
// value to the anchor ("ratio <= 1.5"); none: the figure is printed for scale.
struct RecordGoal
{
    bool onRatio = false;
    double limit = 0; // at most
};

inline void PrintRecordFigure(const QString &figure, double value, const QString &unit,
                              std::optional<double> anchor, std::optional<RecordGoal> goal)
{
    const auto number = [](double v) { return QString::number(v, 'f', 1); };
    // Negative: no anchor to divide by.
    const double ratio = anchor && *anchor > 0 ? value / *anchor : -1;
    QString goalText = QStringLiteral("-");
    QString verdict = QStringLiteral("-");
    if (goal) {
        const double measured = goal->onRatio ? (ratio < 0 ? 1e300 : ratio) : value;
        goalText = goal->onRatio ? QStringLiteral("ratio <= %1").arg(goal->limit, 0, 'f', 2)
                                 : QStringLiteral("<= %1 %2").arg(number(goal->limit), unit);
        verdict = measured <= goal->limit ? QStringLiteral("met") : QStringLiteral("MISSED");
    }
    QTextStream(stdout) << figure << " | " << number(value) << ' ' << unit << " | "
                        << (anchor ? QStringLiteral("%1 %2").arg(number(*anchor), unit)
                                   : QStringLiteral("-"))
                        << " | "
                        << (ratio >= 0 ? QString::number(ratio, 'f', 2) : QStringLiteral("-"))
                        << " | " << goalText << " | " << verdict << '\n';
}
