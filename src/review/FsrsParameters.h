// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace review {

// The 21 weights of the memory model (FSRS-6), w0 .. w20.
inline constexpr std::size_t ParameterCount = 21;
using Parameters = std::array<double, ParameterCount>;

// The published defaults, fitted on a large body of reviews.
const Parameters &DefaultParameters();

// The values a weight may take, both ends included.
struct ParameterRange
{
    double Minimum = 0;
    double Maximum = 0;
};
ParameterRange RangeOf(std::size_t parameter);

// The share of items the learner wants to recall when they come back.
inline constexpr double DefaultRetention = 0.90;
inline constexpr double MinimumRetention = 0.80;
inline constexpr double MaximumRetention = 0.97;

// Why a list of weights was refused.
enum class ParameterError
{
    None,
    WrongCount, // not 21 numbers; Count says how many there were
    NotANumber, // the number at Index is no number; Text is what stands there
    OutOfRange, // the number at Index lies outside RangeOf(Index)
};

struct ParsedParameters
{
    std::optional<Parameters> Values; // set when the list is good
    ParameterError Error = ParameterError::None;
    std::size_t Count = 0; // numbers found (WrongCount)
    std::size_t Index = 0; // 0-based place of the bad number
    std::string Text;      // the bad number as written
    double Value = 0;      // the number out of range
};

// Reads a list of 21 numbers as the optimizer prints them: separated by
// commas (blanks and line breaks around them do not matter), optionally in
// square brackets or parentheses, each a decimal number with a '.' for its
// point and an optional exponent. A list that is not exactly that, or whose
// numbers lie outside their ranges, is refused and says why.
ParsedParameters ParseParameters(std::string_view text);

// The list as ParseParameters reads it back: the numbers separated by ", ",
// each with as many digits as it needs to read back the same.
std::string FormatParameters(const Parameters &parameters);

} // namespace review
