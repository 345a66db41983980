// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/AccentDictionary.h"

#include "reading/MecabLibrary.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <optional>
#include <system_error>

namespace reading {

namespace {

// The files of the dictionary the analyser opens.
constexpr std::array<const char *, 5> DictionaryFiles{"sys.dic", "unk.dic", "char.bin",
                                                      "matrix.bin", "left-id.def"};

// The settings the dictionary lacks: a word's cost as the engine weighs it,
// and the features of the text's ends, as long as a word's.
constexpr std::string_view OwnSettings = "cost-factor = 800\n"
                                         "bos-feature = BOS/EOS,*,*,*,*,*,*,*,*\n";

// A temporary folder, removed with everything in it when this goes.
class TemporaryFolder
{
public:
    explicit TemporaryFolder(std::string &error)
    {
        // When the system names no temporary folder the path is relative, so code is tested before
        // mkdtemp can create anything in the working directory. mkdtemp writes the chosen name
        // over the six X's, which is why pattern is a mutable string.
        std::error_code code;
        std::string pattern =
            (std::filesystem::temp_directory_path(code) / "ankifuda-accent-XXXXXX").string();
        if (code || mkdtemp(pattern.data()) == nullptr) {
            error = "no temporary folder";
            return;
        }
        // Set only once the folder exists: an empty m_path tells Load that creation failed and
        // tells the destructor that there is nothing to remove.
        m_path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        // remove_all deletes the links themselves and does not follow them, so the installed
        // dictionary stays as it is.
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    const std::filesystem::path &Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Gives -1 for anything but a whole decimal number: empty text, trailing characters ("2:1") and
// values too large for int. The caller refuses negative numbers, so one test covers both cases.
int Number(std::string_view text)
{
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

} // namespace

std::filesystem::path AccentDictionaryFolder()
{
    return "/var/lib/mecab/dic/open-jtalk/naist-jdic";
}

std::optional<WordAccent> AccentOfFeature(std::string_view feature)
{
    std::string_view field;
    // Cuts one field off the front per round, so that field holds the tenth when the loop ends.
    // The tenth may be the last and have no comma after it; running out of commas earlier means
    // too few fields.
    for (int index = 0; index <= 9; ++index) {
        const std::size_t comma = feature.find(',');
        field = feature.substr(0, comma);
        if (comma == std::string_view::npos && index < 9)
            return std::nullopt;
        feature.remove_prefix(comma == std::string_view::npos ? feature.size() : comma + 1);
    }
    const std::size_t slash = field.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const int type = Number(field.substr(0, slash));
    const int morae = Number(field.substr(slash + 1));
    if (type < 0 || morae <= 0 || type > morae)
        return std::nullopt;
    // The feature knows nothing of the text, so the two offsets stay 0 until AccentsOf fills them
    // in.
    return WordAccent{0, 0, type, morae};
}

std::unique_ptr<AccentDictionary> AccentDictionary::Load(const std::filesystem::path &folder,
                                                         std::string &error)
{
    std::error_code code;
    if (!std::filesystem::is_regular_file(folder / "sys.dic", code)) {
        error = (folder / "sys.dic").string() + ": not there";
        return nullptr;
    }
    std::unique_ptr<MecabLibrary> library = MecabLibrary::Load(error);
    if (!library)
        return nullptr;
    // Lives until Load returns, on every path, so the links and the settings are still there while
    // New opens the dictionary.
    const TemporaryFolder own(error);
    if (own.Path().empty())
        return nullptr;
    for (const char *name : DictionaryFiles) {
        std::filesystem::create_symlink(folder / name, own.Path() / name, code);
        if (code) {
            error = (folder / name).string() + ": " + code.message();
            return nullptr;
        }
    }
    {
        // The inner scope closes the stream, so the settings have left its buffer before New reads
        // them.
        std::ofstream settings(own.Path() / "dicrc", std::ios::binary);
        settings << OwnSettings;
        if (!settings) {
            error = "the dictionary's settings could not be written";
            return nullptr;
        }
    }
    // No settings of the user's: the dictionary's own settings file alone.
    std::string rc = (own.Path() / "dicrc").string();
    std::string dictionary = own.Path().string();
    // Laid out like a command line, program name first. The pointers lead into rc and dictionary,
    // which must stay unchanged until New returns.
    std::array<char *, 5> arguments{const_cast<char *>("ankifuda"), const_cast<char *>("-r"),
                                    rc.data(), const_cast<char *>("-d"), dictionary.data()};
    mecab_t *tagger = library->New(static_cast<int>(arguments.size()), arguments.data());
    if (tagger == nullptr) {
        // There is no tagger to ask, hence the null; the folder's path stands in when the library
        // gives no reason.
        const char *reason = library->StrError(nullptr);
        error = reason != nullptr ? reason : folder.string();
        return nullptr;
    }
    return std::unique_ptr<AccentDictionary>(new AccentDictionary(std::move(library), tagger));
}

AccentDictionary::AccentDictionary(std::unique_ptr<MecabLibrary> library, mecab_t *tagger)
    : m_library(std::move(library))
    , m_tagger(tagger)
{}

AccentDictionary::~AccentDictionary()
{
    // Runs before the members are destroyed, so the library is still held while it frees its
    // tagger.
    m_library->Destroy(m_tagger);
}

std::vector<WordAccent> AccentDictionary::AccentsOf(std::string_view utf8)
{
    std::vector<WordAccent> accents;
    if (utf8.empty())
        return accents;
    m_buffer.assign(utf8);
    // One byte replaces one byte, so offsets in m_buffer are also offsets in the caller's text.
    std::replace_if(
        m_buffer.begin(), m_buffer.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    const mecab_node_t *node = m_library->ParseToNode(m_tagger, m_buffer.data(), m_buffer.size());
    for (; node != nullptr; node = node->next) {
        // Skips the nodes for the text's two ends and the words the dictionary does not know.
        if (node->stat != MECAB_NOR_NODE)
            continue;
        if (node->surface < m_buffer.data() ||
            node->surface + node->length > m_buffer.data() + m_buffer.size())
            continue;
        std::optional<WordAccent> accent =
            AccentOfFeature(node->feature != nullptr ? node->feature : "");
        if (!accent)
            continue;
        // surface points into m_buffer, so the difference is the word's byte offset; length counts
        // bytes too, without the spaces before the word.
        accent->Begin = static_cast<std::size_t>(node->surface - m_buffer.data());
        accent->End = accent->Begin + node->length;
        accents.push_back(*accent);
    }
    return accents;
}

} // namespace reading
