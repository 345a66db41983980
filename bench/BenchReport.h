// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// A figure's goal as the goals table states it: on the value itself or on
// its ratio to the anchor, at most, below or at least a limit; none for a
// figure printed for scale.
struct Goal
{
    enum class On
    {
        None,
        Value,
        Ratio,
    };
    On on = On::None;
    std::string op; // "<=", "<", ">=", ">"
    double limit = 0;

    bool MetBy(double value, std::optional<double> ratio) const;
    std::string Text(std::string_view unit) const;
};

// One line of the goals table (bench/goals.tsv).
struct GoalRow
{
    std::string id;
    std::string label;
    std::string program;
    std::string figure;
    std::string unit;
    std::string anchor;
    Goal goal;
};

// The table: one row a figure, in the order the driver prints them. Lines
// that are empty or start with # are skipped; a malformed line is reported
// in error and left out.
std::vector<GoalRow> ReadGoals(const std::string &path, std::string *error);
// A goal as the table writes it: "-", "value <= 300", "ratio >= 0.67".
std::optional<Goal> ParseGoal(std::string_view text);

// Prints the figures of one bench program beside their goals, one line each:
//     figure | value | anchor | ratio | goal | met/MISSED
// Every figure must have its row in the table; a figure without one is
// printed as MISSED. With --strict among the arguments, Finish() answers 1
// when a goal was missed; otherwise 0.
class Report
{
public:
    // Takes --strict and --goals=<file> out of argv; the table is the one of
    // the source tree unless ANKIFUDA_BENCH_GOALS or --goals names another.
    Report(int &argc, char **argv);

    // A figure measured: its value, and the anchor's value in the same unit
    // when it has one.
    void Figure(std::string_view id, double value, std::optional<double> anchor = {});
    // A figure that could not be measured, and why: a goal missed.
    void Failed(std::string_view id, std::string_view why);
    // A line of text under the figures, for scale (not a figure).
    void Note(std::string_view text);

    int Missed() const { return m_missed; }
    int Finish() const;

private:
    const GoalRow *Row(std::string_view id) const;
    void Print(std::string_view figure, const std::string &value, const std::string &anchor,
               const std::string &ratio, const std::string &goal, std::string_view verdict);

    std::vector<GoalRow> m_goals;
    bool m_strict = false;
    int m_missed = 0;
};

} // namespace bench
