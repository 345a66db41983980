// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/ReadingAnalyser.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Sentences with their readings written as the tests' data writes them:
// 走[はし]り去[さ]る, each run of kanji followed by its reading in brackets,
// alternatives separated by | (日本[にほん|にっぽん]).

// The reading given for a run of kanji, by character index in the plain text.
struct GivenReading
{
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::vector<std::u32string> Alternatives;
};

struct BracketedSentence
{
    std::string Plain; // UTF-8, without the readings
    std::vector<GivenReading> Readings;
    std::string Error; // what is wrong with the line; empty when it is well formed
};

// Reads a sentence; every kanji of it must have its reading.
BracketedSentence ParseBracketed(std::string_view utf8);

// Writes plain with the readings given in the same form (for messages).
std::string Bracketed(std::string_view plain, const std::vector<reading::KanjiReading> &readings);

// How many of the longest runs of kanji of a sentence the analyser read as
// its data says: a run is read right when the readings found tile it exactly
// and, joined, are one of the readings given (joined alike when the data
// gives the run in parts).
struct RunScore
{
    std::size_t Runs = 0;
    std::size_t Right = 0;
};
RunScore ScoreSentence(const BracketedSentence &sentence,
                       const std::vector<reading::KanjiReading> &found);
