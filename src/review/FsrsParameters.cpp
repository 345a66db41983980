// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/FsrsParameters.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace review {

namespace {

constexpr Parameters Defaults = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};

// Where the optimizer keeps each weight. Stabilities are days, at least a
// minute and a half; w19 may be 0 (a review on the same day then changes the
// stability by a share that does not depend on it).
constexpr std::array<ParameterRange, ParameterCount> Ranges = {{
    {0.001, 100}, {0.001, 100},  {0.001, 100}, {0.001, 100},  // first stabilities
    {1, 10},      {0.001, 4},    {0.001, 4},   {0.001, 0.75}, // difficulty
    {0, 4.5},     {0, 0.8},      {0.001, 3.5},                // recall
    {0.001, 5},   {0.001, 0.25}, {0.001, 0.9}, {0, 4},        // lapse
    {0, 1},       {1, 6},                                     // hard, easy
    {0, 2},       {0, 2},        {0, 0.8},                    // same day
    {0.1, 0.8},                                               // decay
}};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The list without the brackets around it, if it has a matching pair.
std::string_view WithoutBrackets(std::string_view text)
{
    if (text.size() >= 2 && ((text.front() == '[' && text.back() == ']') ||
                             (text.front() == '(' && text.back() == ')')))
        return Trimmed(text.substr(1, text.size() - 2));
    return text;
}

// The numbers as written: parts between commas, and within a part, words
// between blanks. A part with nothing in it stands for a missing number.
std::vector<std::string_view> NumbersOf(std::string_view list)
{
    std::vector<std::string_view> numbers;
    for (;;) {
        const std::size_t comma = list.find(',');
        std::string_view part = Trimmed(list.substr(0, comma));
        if (part.empty())
            numbers.push_back(part);
        while (!part.empty()) {
            std::size_t end = 0;
            while (end < part.size() && !IsBlank(part[end]))
                ++end;
            numbers.push_back(part.substr(0, end));
            part = Trimmed(part.substr(end));
        }
        if (comma == std::string_view::npos)
            return numbers;
        list.remove_prefix(comma + 1);
    }
}

std::optional<double> NumberOf(std::string_view text)
{
    if (text.size() > 1 && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

const Parameters &DefaultParameters()
{
    return Defaults;
}

ParameterRange RangeOf(std::size_t parameter)
{
    return Ranges.at(parameter);
}

ParsedParameters ParseParameters(std::string_view text)
{
    ParsedParameters parsed;
    const std::string_view list = WithoutBrackets(Trimmed(text));
    if (list.empty()) {
        parsed.Error = ParameterError::WrongCount;
        return parsed;
    }
    const std::vector<std::string_view> numbers = NumbersOf(list);
    Parameters values{};
    for (std::size_t i = 0; i < numbers.size() && i < ParameterCount; ++i) {
        const std::optional<double> value = NumberOf(numbers[i]);
        if (!value) {
            parsed.Error = ParameterError::NotANumber;
            parsed.Index = i;
            parsed.Text = std::string(numbers[i]);
            return parsed;
        }
        const ParameterRange range = Ranges[i];
        if (*value < range.Minimum || *value > range.Maximum) {
            parsed.Error = ParameterError::OutOfRange;
            parsed.Index = i;
            parsed.Text = std::string(numbers[i]);
            parsed.Value = *value;
            return parsed;
        }
        values[i] = *value;
    }
    if (numbers.size() != ParameterCount) {
        parsed.Error = ParameterError::WrongCount;
        parsed.Count = numbers.size();
        return parsed;
    }
    parsed.Values = values;
    return parsed;
}

std::string FormatParameters(const Parameters &parameters)
{
    std::string text;
    for (const double value : parameters) {
        if (!text.empty())
            text += ", ";
        char digits[32];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        text.append(digits, result.ptr);
    }
    return text;
}

} // namespace review
