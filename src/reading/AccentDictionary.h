// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/ReadingAnalyser.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct mecab_t;

namespace reading {

class MecabLibrary;

// The voice engine's dictionary (NAIST-jdic with the accent of each word),
// as Debian installs it.
std::filesystem::path AccentDictionaryFolder();

// The pitch accent of words, from the voice engine's dictionary loaded into
// the morphological analyser the readings use. The dictionary comes without
// the settings file the analyser asks for: it is given a small one of its
// own, beside links to the dictionary's files in a temporary folder that
// goes once the dictionary is loaded.
class AccentDictionary
{
public:
    // None when the library or the dictionary is missing or refused, with
    // the reason in error.
    static std::unique_ptr<AccentDictionary> Load(const std::filesystem::path &folder,
                                                  std::string &error);
    ~AccentDictionary();
    AccentDictionary(const AccentDictionary &) = delete;
    AccentDictionary &operator=(const AccentDictionary &) = delete;

    // The words of a UTF-8 text with their accent, left to right; words
    // without an accent in the dictionary are left out.
    std::vector<WordAccent> AccentsOf(std::string_view utf8);

private:
    AccentDictionary(std::unique_ptr<MecabLibrary> library, mecab_t *tagger);

    std::unique_ptr<MecabLibrary> m_library;
    mecab_t *m_tagger;
    std::string m_buffer;
};

// The accent of a dictionary feature whose tenth field reads "type/morae"
// ("1/2"); none when it has no such field.
std::optional<WordAccent> AccentOfFeature(std::string_view feature);

} // namespace reading
