// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/ReadingAnalyser.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A word a test's analyser knows, and its reading.
using KnownWord = std::pair<std::string_view, std::string_view>;

// The readings of the known words wherever they stand in text, each place
// taken by the first of them that stands there.
inline std::vector<reading::KanjiReading> ReadingsOfKnownWords(std::string_view text,
                                                               std::span<const KnownWord> words)
{
    std::vector<reading::KanjiReading> readings;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        for (const auto &[written, kana] : words) {
            if (text.substr(i, written.size()) == written) {
                readings.push_back({i, i + written.size(), std::string(kana)});
                length = written.size();
                break;
            }
        }
        i += length;
    }
    return readings;
}
