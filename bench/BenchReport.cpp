// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchReport.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace bench {

namespace {

// Splits as getline does: an empty field between two tabs is kept, but one after the last tab is
// not. "a\t\tb" gives three fields, "a\t" only one, so a goals line whose last column is empty
// comes out one field short and ReadGoals rejects it.
std::vector<std::string> SplitTabs(const std::string &line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

// A number with as many decimals as its size asks for.
std::string Number(double value)
{
    // The size picks the format: 123.4 prints as "123", 12.34 as "12.3", 1.234 as "1.23" and
    // 0.01234 as "0.0123". The sign is left out of the choice, so -12.34 gets one decimal as well.
    char text[32];
    const double size = value < 0 ? -value : value;
    std::snprintf(text, sizeof text, size >= 100 ? "%.0f" : size >= 10 ? "%.1f" : "%.3g", value);
    return text;
}

std::string WithUnit(const std::string &number, std::string_view unit)
{
    return unit.empty() ? number : number + " " + std::string(unit);
}

} // namespace

bool Goal::MetBy(double value, std::optional<double> ratio) const
{
    // A figure without a goal passes whatever its value, so it can't add to the missed count.
    if (on == On::None)
        return true;
    // A ratio goal can't be judged without a usable anchor, and counts as missed rather than
    // passed over.
    if (on == On::Ratio && !ratio)
        return false;
    const double v = on == On::Ratio ? *ratio : value;
    if (op == "<=")
        return v <= limit;
    if (op == "<")
        return v < limit;
    if (op == ">=")
        return v >= limit;
    // What is left is ">": ParseGoal lets no other operator through. A value that is not a number
    // fails all four comparisons and so misses its goal.
    return v > limit;
}

std::string Goal::Text(std::string_view unit) const
{
    if (on == On::None)
        return "-";
    char limitText[32];
    std::snprintf(limitText, sizeof limitText, "%g", limit);
    // A ratio has no unit and is marked with an x: "ratio >= 0.67" reads ">= 0.67 x", while "value
    // <= 300" with the unit ms reads "<= 300 ms".
    return on == On::Ratio ? op + " " + limitText + " x" : WithUnit(op + " " + limitText, unit);
}

std::optional<Goal> ParseGoal(std::string_view text)
{
    if (text == "-")
        return Goal{};
    Goal goal;
    if (text.starts_with("ratio "))
        goal.on = Goal::On::Ratio;
    else if (text.starts_with("value "))
        goal.on = Goal::On::Value;
    else
        return std::nullopt;
    // Both prefixes, "ratio " and "value ", are six characters long, so one cut serves either.
    text.remove_prefix(6);
    // The two-character operators must be tried first. If "<" came before "<=", "<= 300" would
    // leave "= 300", which does not parse as a number.
    for (const char *op : {"<=", ">=", "<", ">"}) {
        if (text.starts_with(op)) {
            goal.op = op;
            break;
        }
    }
    if (goal.op.empty())
        return std::nullopt;
    text.remove_prefix(goal.op.size());
    // from_chars does not skip leading blanks itself.
    while (text.starts_with(' '))
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), goal.limit);
    // The number must reach the end of the text: "300" is taken, "300 ms" is refused, and so is a
    // goal with no number at all.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return goal;
}

// Needs a non-null error, which it writes to without a check. An unreadable file replaces its
// text; each malformed line adds to it, and reading goes on with the next line.
std::vector<GoalRow> ReadGoals(const std::string &path, std::string *error)
{
    std::vector<GoalRow> rows;
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read the goals table " + path;
        return rows;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines are counted too, so the number in a message is the line's place in the
        // file.
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string> fields = SplitTabs(line);
        // A line with the wrong number of fields and one with a bad goal both end up as an empty
        // goal, and share the message below.
        const std::optional<Goal> goal =
            fields.size() == 7 ? ParseGoal(fields[6]) : std::optional<Goal>();
        if (!goal) {
            *error += path + ":" + std::to_string(number) +
                      ": not id, label, program, figure, unit, anchor, goal\n";
            continue;
        }
        // A "-" for the unit is stored as an empty string, which WithUnit takes to mean that
        // nothing follows the number.
        rows.push_back({fields[0], fields[1], fields[2], fields[3],
                        fields[4] == "-" ? std::string() : fields[4], fields[5], *goal});
    }
    return rows;
}

Report::Report(int &argc, char **argv)
{
    // Later sources win: the path built in, then a non-empty environment variable, then the last
    // --goals= argument.
    std::string goals = ANKIFUDA_BENCH_GOALS;
    if (const char *named = std::getenv("ANKIFUDA_BENCH_GOALS"); named && *named)
        goals = named;
    // The arguments that stay are moved down in place. kept never passes i, so none is overwritten
    // before it is read, and argv[0] stays put.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--strict") == 0)
            m_strict = true;
        else if (std::strncmp(argv[i], "--goals=", 8) == 0)
            goals = argv[i] + 8;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    // Keeps argv ended by a null pointer, as code that takes argc and argv after this may expect.
    argv[argc] = nullptr;
    std::string error;
    // Trouble with the table does not stop the program: it is told on stderr, and a figure whose
    // row is lost is then counted as missed by Figure.
    m_goals = ReadGoals(goals, &error);
    if (!error.empty())
        std::fprintf(stderr, "bench: %s", error.c_str());
}

// The first row wins if an id stands twice. The pointer leads into m_goals, which does not change
// after the constructor.
const GoalRow *Report::Row(std::string_view id) const
{
    for (const GoalRow &row : m_goals) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

void Report::Print(std::string_view figure, const std::string &value, const std::string &anchor,
                   const std::string &ratio, const std::string &goal, std::string_view verdict)
{
    // The views need not end in a null character, so their lengths are passed along. The widths
    // only pad; a longer text pushes the columns after it to the right.
    std::printf("  %-62.*s | %11s | %-42s | %6s | %-11s | %.*s\n", static_cast<int>(figure.size()),
                figure.data(), value.c_str(), anchor.c_str(), ratio.c_str(), goal.c_str(),
                static_cast<int>(verdict.size()), verdict.data());
    // Sends the line out at once even when stdout is a pipe, so that the figures so far are there
    // while a long bench goes on.
    std::fflush(stdout);
}

void Report::Figure(std::string_view id, double value, std::optional<double> anchor)
{
    const GoalRow *row = Row(id);
    if (!row) {
        ++m_missed;
        Print(id, Number(value), "-", "-", "-", "MISSED (no row in the goals table)");
        return;
    }
    // An anchor of zero gives no ratio, which also makes a ratio goal missed.
    const std::optional<double> ratio =
        anchor && *anchor != 0 ? std::optional<double>(value / *anchor) : std::nullopt;
    char ratioText[32] = "-";
    if (ratio)
        std::snprintf(ratioText, sizeof ratioText, "%.2f", *ratio);
    // Judged on the full ratio, not the two decimals printed: 2 against an anchor of 3 shows 0.67
    // and still misses ">= 0.67".
    const bool met = row->goal.MetBy(value, ratio);
    if (!met)
        ++m_missed;
    Print(row->figure, WithUnit(Number(value), row->unit),
          anchor ? WithUnit(Number(*anchor), row->unit) + " " + row->anchor : std::string("-"),
          ratioText, row->goal.Text(row->unit),
          row->goal.on == Goal::On::None ? ""
          : met                          ? "met"
                                         : "MISSED");
}

void Report::Failed(std::string_view id, std::string_view why)
{
    const GoalRow *row = Row(id);
    // Counted whatever the row says, so even a figure without a goal is missed when it can't be
    // measured.
    ++m_missed;
    Print(row ? std::string_view(row->figure) : id, "-", "-", "-",
          row ? row->goal.Text(row->unit) : "-", "MISSED (" + std::string(why) + ")");
}

void Report::Note(std::string_view text)
{
    std::printf("    %.*s\n", static_cast<int>(text.size()), text.data());
}

int Report::Finish() const
{
    return m_strict && m_missed > 0 ? 1 : 0;
}

} // namespace bench
