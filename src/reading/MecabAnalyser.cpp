// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/MecabAnalyser.h"

#include "reading/AccentDictionary.h"
#include "reading/IterationMarks.h"
#include "reading/Kana.h"
#include "reading/MecabLibrary.h"
#include "reading/Morphemes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>

namespace reading {

namespace {

// A text longer than this is no card's item; it is not analysed.
constexpr std::size_t LongestText = 16 * 1024;

// A dictionary's folder is there once its package is installed; what is
// missing in it is a fault of the dictionary.
bool IsDictionaryFolder(const std::filesystem::path &folder)
{
    // The error_code overload reports trouble by its result instead of throwing, so a folder that
    // cannot be looked at counts as not installed.
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

// The first fields of a word's feature, comma-separated: part of speech,
// three sub-classes, conjugation type and form, base form, reading, ….
std::array<std::string_view, 8> FeatureFields(std::string_view feature)
{
    // A feature with fewer than eight fields leaves the rest as empty views, so callers can test
    // fields[7] without counting first. The views point into the feature given and last no longer
    // than it.
    std::array<std::string_view, 8> fields{};
    std::size_t field = 0;
    while (field < fields.size()) {
        // With no comma left, substr takes the whole remainder and the loop ends. 名詞,数,* fills
        // fields 0 to 2; whatever follows an eighth field is dropped.
        const std::size_t comma = feature.find(',');
        fields[field++] = feature.substr(0, comma);
        if (comma == std::string_view::npos)
            break;
        feature.remove_prefix(comma + 1);
    }
    return fields;
}

} // namespace

std::vector<MecabDictionary> MecabDictionaries()
{
    // A variable that is set but empty counts as unset, and the built-in list below is used.
    if (const char *chosen = std::getenv("ANKIFUDA_READING_DICTIONARIES");
        chosen != nullptr && *chosen != '\0') {
        std::vector<MecabDictionary> dictionaries;
        std::string_view folders(chosen);
        while (!folders.empty()) {
            // An empty entry is skipped: a::b gives the folders a and b. Every folder named here
            // carries the same package name, which is what Load reports when none of them is
            // there.
            const std::size_t colon = folders.find(':');
            if (colon != 0)
                dictionaries.push_back(
                    {std::string(folders.substr(0, colon)), "mecab-ipadic-utf8"});
            folders.remove_prefix(colon == std::string_view::npos ? folders.size() : colon + 1);
        }
        return dictionaries;
    }
    return {
        {"/var/lib/mecab/dic/ipadic-utf8", "mecab-ipadic-utf8"},
        {"/var/lib/mecab/dic/naist-jdic", "mecab-naist-jdic"},
    };
}

// The library and the dictionary folders are looked for independently, so that a system lacking
// both is told of both packages at once. Opening starts after both checks have passed, because
// Open needs a loaded library.
LoadedAnalyser MecabAnalyser::Load(const std::vector<MecabDictionary> &dictionaries,
                                   const DictionaryTrial &trial)
{
    LoadedAnalyser loaded;
    const bool installed = std::any_of(
        dictionaries.begin(), dictionaries.end(),
        [](const MecabDictionary &dictionary) { return IsDictionaryFolder(dictionary.Folder); });
    std::string error;
    std::unique_ptr<MecabLibrary> library = MecabLibrary::Load(error);
    if (!library) {
        loaded.Problem = LoadProblem::LibraryMissing;
        loaded.Detail = error;
        loaded.MissingPackages.push_back("libmecab2");
    }
    if (!installed) {
        // A missing library stays the problem reported; the dictionary's package is still added to
        // the list.
        if (loaded.Problem == LoadProblem::None)
            loaded.Problem = LoadProblem::DictionaryMissing;
        // The list is empty when the environment variable holds nothing but colons; then there is
        // no package to name.
        if (!dictionaries.empty())
            loaded.MissingPackages.push_back(dictionaries.front().Package);
    }
    if (loaded.Problem != LoadProblem::None)
        return loaded;

    // A dictionary that fails gives way to the next one installed; the
    // first one's problem is told when none reads.
    std::optional<LoadedAnalyser> firstProblem;
    for (const MecabDictionary &dictionary : dictionaries) {
        if (!IsDictionaryFolder(dictionary.Folder))
            continue;
        // The library goes by reference and Open moves from it only when it succeeds, so after a
        // failure it is still here for the next dictionary.
        LoadedAnalyser opened = Open(library, dictionary.Folder, trial);
        if (opened.Problem == LoadProblem::None)
            return opened;
        if (!firstProblem)
            firstProblem = std::move(opened);
    }
    return std::move(*firstProblem);
}

// Checks run from the least risky to the most: the files first, then the trial, and mecab_new in
// this process last. Each failure returns with Problem set and the library left with the caller.
LoadedAnalyser MecabAnalyser::Open(std::unique_ptr<MecabLibrary> &library,
                                   const std::filesystem::path &folder,
                                   const DictionaryTrial &trial)
{
    LoadedAnalyser loaded;
    loaded.Fault = CheckDictionaryFiles(folder);
    // An empty trial skips this step. ReadsTrialSentence relies on that: it loads without a trial,
    // so the trial does not start itself again.
    if (loaded.Fault.Fault == DictionaryFault::None && trial && !trial(folder)) {
        loaded.Fault.Fault = DictionaryFault::TrialFailed;
        loaded.Fault.File = folder;
    }
    if (loaded.Fault.Fault != DictionaryFault::None) {
        loaded.Problem = LoadProblem::DictionaryUnusable;
        loaded.Detail = loaded.Fault.File.string();
        return loaded;
    }

    // The dictionary's own settings file stands in for the user's: the
    // analyser reads no other settings and always this dictionary.
    std::string rc = (folder / "dicrc").string();
    // Both strings must outlive the call to New, since the argument array holds pointers into
    // their buffers.
    std::string folderName = folder.string();
    std::array<char *, 5> arguments{const_cast<char *>("ankifuda"), const_cast<char *>("-r"),
                                    rc.data(), const_cast<char *>("-d"), folderName.data()};
    mecab_t *tagger = library->New(static_cast<int>(arguments.size()), arguments.data());
    if (tagger == nullptr) {
        // No tagger exists to ask, so the null argument fetches the library's own message about
        // the failed creation. The folder's name stands in when there is none.
        const char *reason = library->StrError(nullptr);
        loaded.Problem = LoadProblem::DictionaryUnusable;
        loaded.Detail = reason != nullptr ? reason : folderName;
        return loaded;
    }
    // Offsets and readings are handled as UTF-8 from here on, so a dictionary that states another
    // charset, or none, is refused even though the analyser opened it.
    const mecab_dictionary_info_t *info = library->DictionaryInfo(tagger);
    if (info == nullptr || info->charset == nullptr || !IsUtf8Charset(info->charset)) {
        loaded.Fault.Fault = DictionaryFault::WrongEncoding;
        loaded.Fault.File = folder;
        // The charset is read before Destroy because info belongs to the tagger.
        loaded.Fault.Charset = info != nullptr && info->charset != nullptr ? info->charset : "";
        // No MecabAnalyser owns the tagger yet, so this path has to release it by hand.
        library->Destroy(tagger);
        loaded.Problem = LoadProblem::DictionaryUnusable;
        loaded.Detail = folderName + ": not a dictionary in UTF-8";
        return loaded;
    }
    // From here the new object owns both library and tagger. The constructor is private, which is
    // why std::make_unique cannot be used.
    loaded.Analyser.reset(new MecabAnalyser(std::move(library), tagger));
    loaded.Dictionary = folder;
    return loaded;
}

// Goes through Load with a list of one folder and the default empty trial, then compares the
// readings exactly. Any problem in loading counts as a failed trial.
bool MecabAnalyser::ReadsTrialSentence(const std::filesystem::path &folder)
{
    LoadedAnalyser loaded = Load({{folder, {}}});
    if (loaded.Problem != LoadProblem::None)
        return false;
    // Every dictionary of the program reads these words so; a damaged one
    // crashes here, or reads them otherwise.
    const std::string_view sentence = "駅の方へ走った。";
    // Offsets are in bytes, three for each character here: 駅 is 0 to 3, 方 6 to 9, 走 12 to 15. 走った
    // gives はし because った is already written in kana.
    const std::vector<KanjiReading> expected{{0, 3, "えき"}, {6, 9, "ほう"}, {12, 15, "はし"}};
    return loaded.Analyser->ReadingsOf(sentence) == expected;
}

MecabAnalyser::MecabAnalyser(std::unique_ptr<MecabLibrary> library, mecab_t *tagger)
    : m_library(std::move(library))
    , m_tagger(tagger)
{}

MecabAnalyser::~MecabAnalyser()
{
    // The tagger goes first, while the library is still loaded: m_library is released after this
    // body has run.
    m_library->Destroy(m_tagger);
}

std::vector<KanjiReading> MecabAnalyser::ReadingsOf(std::string_view utf8)
{
    if (utf8.empty() || utf8.size() > LongestText)
        return {};
    // Line breaks split no word the card shows: they read as spaces.
    m_buffer.assign(utf8);
    // One byte replaces one byte, so the offsets returned still fit the caller's text.
    std::replace_if(
        m_buffer.begin(), m_buffer.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');

    std::vector<Morpheme> morphemes = Words(m_buffer);
    // The callback parses a part of the text again, and the offsets it returns count from the
    // start of that part. This runs before ReadingsOfMorphemes, which works on the words as they
    // stand afterwards.
    ReadIterationMarksAgain(m_buffer, morphemes,
                            [this](std::string_view part) { return Words(part); });
    return ReadingsOfMorphemes(m_buffer, morphemes);
}

std::vector<WordAccent> MecabAnalyser::AccentsOf(std::string_view utf8)
{
    // A failed load is remembered, so the accent dictionary is tried once for each analyser and
    // not again at every call.
    if (!m_accents && !m_accentsFailed) {
        std::string error;
        m_accents = AccentDictionary::Load(AccentDictionaryFolder(), error);
        m_accentsFailed = !m_accents;
    }
    if (!m_accents || utf8.size() > LongestText)
        return {};
    return m_accents->AccentsOf(utf8);
}

// Copies what it needs out of the nodes into Morphemes. The nodes belong to the tagger and the
// next parse replaces them, so no pointer to them may leave this method.
std::vector<Morpheme> MecabAnalyser::Words(std::string_view text)
{
    std::vector<Morpheme> morphemes;
    const mecab_node_t *node = m_library->ParseToNode(m_tagger, text.data(), text.size());
    for (; node != nullptr; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        // The words point into the text given; anything else is not trusted.
        if (node->surface < text.data() || node->surface + node->length > text.data() + text.size())
            continue;
        Morpheme word;
        // The surface excludes the white space before a word, so spaces show up as gaps between
        // End and the next Begin.
        word.Begin = static_cast<std::size_t>(node->surface - text.data());
        word.End = word.Begin + node->length;
        const std::array<std::string_view, 8> fields =
            FeatureFields(node->feature != nullptr ? node->feature : "");
        // A word the dictionary does not know, or one whose reading field is absent or *, keeps an
        // empty Reading, which later steps take as unknown.
        if (node->stat != MECAB_UNK_NODE && !fields[7].empty() && fields[7] != "*")
            word.Reading = DecodeText(fields[7]).Characters;
        word.Numeral = fields[0] == "名詞" && fields[1] == "数";
        word.Counter = fields[1] == "接尾" && fields[2] == "助数詞";
        morphemes.push_back(std::move(word));
    }
    return morphemes;
}

} // namespace reading
