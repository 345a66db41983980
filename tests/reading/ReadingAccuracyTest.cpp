// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The readings of the test set (readings.tsv beside this file) as the
// analyser finds them with each dictionary installed: the share of runs of
// kanji read right is printed for every dictionary, and the dictionary the
// program reads with must reach the floor.

#include "BracketedText.h"

#include "reading/MecabAnalyser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

namespace {

// Set from the measurement of the dictionary in use: IPADIC read 1262 of the
// 1297 runs right (97.3 %), NAIST-jdic 1251 (96.5 %);
// a change that reads worse than this fails.
constexpr double Floor = 0.97;

// One data line of the test set. Line counts from 1 and includes blank and comment lines, so a
// miss or an error can be looked up in the file by its number.
struct TestSentence
{
    int Line;
    std::string Category;
    BracketedSentence Sentence;
};

// Collects problems in errors instead of stopping at the first, so one run reports them together.
// A sentence whose brackets did not parse is still returned; the caller has to look at errors
// before it scores anything.
std::vector<TestSentence> ReadTestSet(std::vector<std::string> &errors)
{
    std::ifstream file(READINGS_FILE);
    if (!file)
        errors.push_back(std::string("cannot read ") + READINGS_FILE);
    std::vector<TestSentence> sentences;
    std::string line;
    // The count is raised in the loop header, so the lines skipped by continue are numbered too.
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.front() == '#')
            continue;
        // Only the first tab divides category and text; a later one stays in the sentence. With
        // the tab as last character, substr(tab + 1) gives an empty string and does not throw.
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            errors.push_back("line " + std::to_string(number) + ": no category");
            continue;
        }
        TestSentence sentence{number, line.substr(0, tab), ParseBracketed(line.substr(tab + 1))};
        if (!sentence.Sentence.Error.empty())
            errors.push_back("line " + std::to_string(number) + ": " + sentence.Sentence.Error);
        sentences.push_back(std::move(sentence));
    }
    return sentences;
}

// What one dictionary achieved. Total and ByCategory are raised by the same amounts in Measure(),
// so the categories add up to the total.
struct Measured
{
    RunScore Total;
    std::map<std::string, RunScore> ByCategory;
    std::vector<std::string> Misses;

    double Share() const
    {
        // Without runs the share is 0.0, which avoids a division by zero and stays below Floor.
        return Total.Runs == 0 ? 0.0 : double(Total.Right) / double(Total.Runs);
    }
};

Measured Measure(reading::ReadingAnalyser &analyser, const std::vector<TestSentence> &sentences)
{
    Measured measured;
    for (const TestSentence &test : sentences) {
        const std::vector<reading::KanjiReading> found = analyser.ReadingsOf(test.Sentence.Plain);
        const RunScore score = ScoreSentence(test.Sentence, found);
        measured.Total.Runs += score.Runs;
        measured.Total.Right += score.Right;
        // operator[] creates the entry at the first sentence of a category, so categories need no
        // list of their own; the map later prints them in sorted order.
        RunScore &category = measured.ByCategory[test.Category];
        category.Runs += score.Runs;
        category.Right += score.Right;
        if (score.Right != score.Runs)
            measured.Misses.push_back("line " + std::to_string(test.Line) + ": " +
                                      Bracketed(test.Sentence.Plain, found));
    }
    return measured;
}

std::string Percent(const RunScore &score)
{
    std::ostringstream out;
    out << score.Right << " of " << score.Runs << " runs, " << std::fixed << std::setprecision(1)
        << (score.Runs == 0 ? 0.0 : 100.0 * double(score.Right) / double(score.Runs)) << " %";
    return out.str();
}

} // namespace

TEST(ReadingAccuracy, TestSetIsReadRightAboveTheFloor)
{
    std::vector<std::string> errors;
    const std::vector<TestSentence> sentences = ReadTestSet(errors);
    for (const std::string &error : errors)
        ADD_FAILURE() << "readings.tsv: " << error;
    // ADD_FAILURE lets the test run on, so each error is printed before this line stops it.
    // Scoring a partly read set would give a misleading share.
    ASSERT_TRUE(errors.empty());
    // Keeps a shortened test set from reaching the floor on a handful of sentences.
    ASSERT_GE(sentences.size(), 300u);

    const std::vector<reading::MecabDictionary> &dictionaries = reading::MecabDictionaries();
    for (std::size_t i = 0; i < dictionaries.size(); ++i) {
        const reading::MecabDictionary &dictionary = dictionaries[i];
        // The order of MecabDictionaries() matters here: its first entry is held to the floor, the
        // others are measured for comparison.
        const bool inUse = i == 0;
        reading::LoadedAnalyser loaded = reading::MecabAnalyser::Load({dictionary});
        // Skipping leaves the whole test at once, so the remaining dictionaries are not tried
        // either.
        if (loaded.Problem == reading::LoadProblem::LibraryMissing)
            GTEST_SKIP() << "the morphological analyser's library is not installed (Debian "
                            "package libmecab2): "
                         << loaded.Detail;
        // A dictionary that does not load is only reported, unless it is the one in use. That
        // failure does not end the loop, so the others are still measured.
        if (loaded.Problem != reading::LoadProblem::None) {
            std::cout << dictionary.Package << ": not installed (" << dictionary.Folder.string()
                      << ")\n";
            if (inUse)
                ADD_FAILURE() << "the dictionary the program reads with is missing: install "
                              << dictionary.Package;
            continue;
        }
        const Measured measured = Measure(*loaded.Analyser, sentences);
        std::cout << dictionary.Package << (inUse ? " (in use)" : "") << ": "
                  << Percent(measured.Total) << " read right in " << sentences.size()
                  << " sentences\n";
        for (const auto &[category, score] : measured.ByCategory)
            std::cout << "    " << std::left << std::setw(10) << category << Percent(score) << "\n";
        if (inUse) {
            std::cout << "  sentences with a run read otherwise:\n";
            for (const std::string &miss : measured.Misses)
                std::cout << "    " << miss << "\n";
            // With 1297 runs at least 1259 must be right: 1259 / 1297 is 0.9707, while 1258 / 1297
            // is 0.9699 and fails.
            EXPECT_GE(measured.Share(), Floor);
        }
    }
}
