// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DictionaryFiles.h"
#include "reading/Morphemes.h"
#include "reading/ReadingAnalyser.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
// is the one installed or when IPADIC fails. The environment variable
// ANKIFUDA_READING_DICTIONARIES, folders separated by ':', replaces them
// (for the program's tests, which point it at damaged copies).
std::vector<MecabDictionary> MecabDictionaries();

// Whether the analyser reads with the dictionary in a folder, tried where
// a dictionary that crashes it cannot take the program down.
using DictionaryTrial = std::function<bool(const std::filesystem::path &folder)>;

// The program's hidden option that runs the trial of the dictionary in the
// folder after it, in a child process: when it reads, the child prints
// DictionaryTrialPassed and ends with status 0.
inline constexpr std::string_view DictionaryTrialOption = "--trial-reading-dictionary";
inline constexpr std::string_view DictionaryTrialPassed = "the dictionary reads\n";

// Why the analyser could not be loaded.
enum class LoadProblem
{
    None,
    LibraryMissing,     // the shared library is not installed
    DictionaryMissing,  // no dictionary is installed
    DictionaryUnusable, // a dictionary is there but it is damaged or the analyser refused it
};

struct LoadedAnalyser
{
    std::unique_ptr<ReadingAnalyser> Analyser; // none when Problem is not None
    std::filesystem::path Dictionary;          // the folder of the dictionary in use
    LoadProblem Problem = LoadProblem::None;
    std::string Detail;    // the reason, for the message: a loader's or the analyser's words
    DictionaryCheck Fault; // what is wrong with the dictionary, when that is known
    std::vector<std::string> MissingPackages; // what to install
};

// The readings of a text from the morphological analyser MeCab with a
// dictionary in UTF-8: its words with their readings go through
// ReadingsOfMorphemes, after the iteration marks it cut off are read again
// (ReadIterationMarksAgain).
class MecabAnalyser final : public ReadingAnalyser
{
public:
    // Loads the library and the first of the dictionaries installed whose
    // files are sound and that passes the trial; when none does, the
    // problem is that of the first installed.
    static LoadedAnalyser
    Load(const std::vector<MecabDictionary> &dictionaries = MecabDictionaries(),
         const DictionaryTrial &trial = {});

    // The trial itself, in the process that is to be risked: whether the
    // dictionary in folder reads a fixed sentence as a dictionary should.
    static bool ReadsTrialSentence(const std::filesystem::path &folder);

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
    // The analyser on the dictionary in folder, or the problem with it.
    static LoadedAnalyser Open(std::unique_ptr<MecabLibrary> &library,
                               const std::filesystem::path &folder, const DictionaryTrial &trial);

    std::unique_ptr<MecabLibrary> m_library;
    std::unique_ptr<AccentDictionary> m_accents;
    bool m_accentsFailed = false;
    mecab_t *m_tagger;
    std::string m_buffer;
};

} // namespace reading
