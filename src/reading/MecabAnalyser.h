// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/Morphemes.h"
#include "reading/ReadingAnalyser.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct mecab_t;

namespace reading {

class AccentDictionary;
class MecabLibrary;

// A dictionary of the analyser as a Debian package installs it.
struct MecabDictionary
{
    std::filesystem::path Folder;
    std::string Package;
};

// The dictionaries the program reads with, best first. IPADIC read the
// program's test sentences best; NAIST-jdic, its successor, is taken when it
// is the one installed.
const std::vector<MecabDictionary> &MecabDictionaries();

// Why the analyser could not be loaded.
enum class LoadProblem
{
    None,
    LibraryMissing,     // the shared library is not installed
    DictionaryMissing,  // no dictionary is installed
    DictionaryUnusable, // a dictionary is there but the analyser refused it
};

struct LoadedAnalyser
{
    std::unique_ptr<ReadingAnalyser> Analyser; // none when Problem is not None
    std::filesystem::path Dictionary;          // the folder of the dictionary in use
    LoadProblem Problem = LoadProblem::None;
    std::string Detail; // the reason, for the message: a loader's or the analyser's words
    std::vector<std::string> MissingPackages; // what to install
};

// The readings of a text from the morphological analyser MeCab with a
// dictionary in UTF-8: its words with their readings go through
// ReadingsOfMorphemes, after the iteration marks it cut off are read again
// (ReadIterationMarksAgain).
class MecabAnalyser final : public ReadingAnalyser
{
public:
    // Loads the library and the first of the dictionaries installed.
    static LoadedAnalyser
    Load(const std::vector<MecabDictionary> &dictionaries = MecabDictionaries());

    ~MecabAnalyser() override;
    MecabAnalyser(const MecabAnalyser &) = delete;
    MecabAnalyser &operator=(const MecabAnalyser &) = delete;

    std::vector<KanjiReading> ReadingsOf(std::string_view utf8) override;
    // From the accent dictionary (AccentDictionary), loaded the first time.
    std::vector<WordAccent> AccentsOf(std::string_view utf8) override;

private:
    MecabAnalyser(std::unique_ptr<MecabLibrary> library, mecab_t *tagger);

    // The words of a text as the analyser cuts them, by byte offsets in it.
    std::vector<Morpheme> Words(std::string_view text);

    std::unique_ptr<MecabLibrary> m_library;
    std::unique_ptr<AccentDictionary> m_accents;
    bool m_accentsFailed = false;
    mecab_t *m_tagger;
    std::string m_buffer;
};

} // namespace reading
