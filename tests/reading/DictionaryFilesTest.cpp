// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged copies of the installed dictionary: what the check of its files
// finds, what the analyser's loader tells of it, and that the next
// dictionary is read with when the first fails. The copies live in a
// temporary folder; the parts a case leaves alone are links to the
// installed files.

#include "reading/MecabAnalyser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

using namespace reading;
namespace fs = std::filesystem;

namespace {

// Spoils one part of a dictionary folder at a time and holds two reports of it against each other:
// CheckDictionaryFiles is asked first, then MecabAnalyser::Load is given the same folder. The rows
// of Damages reach the parameterised test through Copy, which fills a folder from the names listed
// here and lets the row's function loose on its own part only. The other fixture tests use Copy
// directly, to offer Load two folders or a trial of their own. What needs the analyser's library
// asks LibraryMissing first; the last test touches only the environment.
const char *const Parts[] = {"dicrc", "sys.dic", "unk.dic", "matrix.bin", "char.bin"};

// Overwrites size bytes of file at offset with what bytes holds.
void Overwrite(const fs::path &file, std::uintmax_t offset, const std::string &bytes)
{
    // Opening with both in and out keeps the file's contents; out alone would empty it, and the
    // rest of the part has to stay as it was.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class DictionaryCopies : public testing::Test
{
protected:
    // A skip here still leads to TearDown, with m_root empty because it is set only after the
    // folder check.
    void SetUp() override
    {
        m_installed = MecabDictionaries().front().Folder;
        if (!fs::is_directory(m_installed))
            GTEST_SKIP() << "no dictionary installed at " << m_installed;
        // The process id and the test's name give tests that run at the same time a root each.
        m_root = fs::temp_directory_path() /
                 ("ankifuda-dictionaries-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, and a run cut short leaves its folder behind; copy_file
        // and create_symlink would both fail on names that exist.
        fs::remove_all(m_root);
        // The name of a parameterised test holds a slash before its case's name, so the root can
        // be two new levels deep and create_directory would not do.
        fs::create_directories(m_root);
    }
    void TearDown() override
    {
        if (!m_root.empty())
            fs::remove_all(m_root);
    }

    // A copy of the installed dictionary named name: links to its parts, but
    // part, which is a copy of its own that change damages.
    fs::path Copy(const std::string &name, const std::string &part = {},
                  const std::function<void(const fs::path &)> &change = {})
    {
        const fs::path folder = m_root / name;
        fs::create_directories(folder);
        for (const char *each : Parts) {
            // The part to be damaged must be a real copy, since writing or resizing through a link
            // would change the installed file. An empty part matches no name, so that everything
            // is linked.
            if (each == part)
                fs::copy_file(m_installed / each, folder / each);
            else
                fs::create_symlink(m_installed / each, folder / each);
        }
        if (change)
            change(folder / part);
        return folder;
    }

    // The folder given does not exist, so no analyser can come of this call. It tells a missing
    // library only as long as Load reports that ahead of the missing folder.
    static bool LibraryMissing()
    {
        return MecabAnalyser::Load({{"/nonexistent", "p"}}).Problem == LoadProblem::LibraryMissing;
    }

    fs::path m_installed;
    fs::path m_root;
};

// A damaged part and what is found.
struct Damage
{
    // Also the folder's name and the suffix of the test's name, so it must be unique and hold only
    // what GoogleTest allows in a name.
    const char *Name;
    // Must be one of Parts: Copy makes no file for another name, and Change would have nothing to
    // work on.
    const char *Part;
    std::function<void(const fs::path &)> Change;
    DictionaryFault Fault;
};

// GoogleTest finds this by the argument's type and prints the case's name where it would otherwise
// dump the struct's bytes.
void PrintTo(const Damage &damage, std::ostream *out)
{
    *out << damage.Name;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in testing::Test a second
// time beside the fixture's.
class DamagedDictionary : public DictionaryCopies, public testing::WithParamInterface<Damage>
{};

// The first word list's header: sizes at 24, 28, 32; its encoding at 40.
constexpr std::uintmax_t VersionAt = 4;
constexpr std::uintmax_t CharsetAt = 40;

// The first row must stay one that damages sys.dic, as a later test takes it by index. Cutting
// unk.dic to 20 bytes ends it before the sizes at 24, so the header itself is incomplete. The
// strings with zero bytes are given their lengths, or they would end at the first zero: the
// version would be written as one byte instead of four.
const Damage Damages[] = {
    {"TruncatedWordList", "sys.dic",
     [](const fs::path &file) { fs::resize_file(file, fs::file_size(file) / 2); },
     DictionaryFault::Truncated},
    {"WordListShorterThanItsHeader", "unk.dic",
     [](const fs::path &file) { fs::resize_file(file, 20); }, DictionaryFault::Truncated},
    {"TruncatedMatrix", "matrix.bin",
     [](const fs::path &file) { fs::resize_file(file, fs::file_size(file) - 2); },
     DictionaryFault::Truncated},
    {"TruncatedCharacterClasses", "char.bin",
     [](const fs::path &file) { fs::resize_file(file, 1000); }, DictionaryFault::Truncated},
    {"WordListInAnotherEncoding", "sys.dic",
     [](const fs::path &file) { Overwrite(file, CharsetAt, std::string("EUC-JP\0", 7)); },
     DictionaryFault::WrongEncoding},
    {"WordListOfAnotherVersion", "sys.dic",
     [](const fs::path &file) { Overwrite(file, VersionAt, std::string("\x07\0\0\0", 4)); },
     DictionaryFault::Damaged},
    {"MissingUnknownWords", "unk.dic", [](const fs::path &file) { fs::remove(file); },
     DictionaryFault::PartMissing},
    {"MissingCharacterClasses", "char.bin", [](const fs::path &file) { fs::remove(file); },
     DictionaryFault::PartMissing},
    {"MissingSettings", "dicrc", [](const fs::path &file) { fs::remove(file); },
     DictionaryFault::PartMissing},
    {"MissingWordList", "sys.dic", [](const fs::path &file) { fs::remove(file); },
     DictionaryFault::PartMissing},
};

TEST_P(DamagedDictionary, IsFoundBeforeTheAnalyserOpensItAndNamesTheFile)
{
    const Damage &damage = GetParam();
    const fs::path folder = Copy(damage.Name, damage.Part, damage.Change);
    const DictionaryCheck check = CheckDictionaryFiles(folder);
    EXPECT_EQ(check.Fault, damage.Fault);
    EXPECT_EQ(check.File, folder / damage.Part);
    // Only a truncated part has sizes to compare: char.bin cut to 1000 bytes must be reported with
    // Size 1000 and some other Expected.
    if (damage.Fault == DictionaryFault::Truncated) {
        EXPECT_EQ(check.Size, fs::file_size(folder / damage.Part));
        EXPECT_NE(check.Expected, check.Size);
    }
    if (damage.Fault == DictionaryFault::WrongEncoding) {
        EXPECT_EQ(check.Charset, "EUC-JP");
    }

    // A plain return keeps the results above as a pass; GTEST_SKIP would mark the whole case as
    // skipped.
    if (LibraryMissing())
        return;
    // With a single folder there is nothing to fall back on, so the fault of this one has to come
    // out of Load unchanged.
    const LoadedAnalyser loaded = MecabAnalyser::Load({{folder, "mecab-ipadic-utf8"}});
    EXPECT_EQ(loaded.Analyser, nullptr);
    EXPECT_EQ(loaded.Problem, LoadProblem::DictionaryUnusable);
    EXPECT_EQ(loaded.Fault.Fault, damage.Fault);
    EXPECT_EQ(loaded.Fault.File, folder / damage.Part);
}

INSTANTIATE_TEST_SUITE_P(Parts, DamagedDictionary, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<Damage> &info) {
                             return std::string(info.param.Name);
                         });

TEST_F(DictionaryCopies, TheInstalledDictionaryIsSound)
{
    EXPECT_EQ(CheckDictionaryFiles(m_installed).Fault, DictionaryFault::None);
}

TEST_F(DictionaryCopies, TheNextDictionaryIsReadWithWhenTheFirstIsDamaged)
{
    if (LibraryMissing())
        GTEST_SKIP() << "the analyser's library is not installed";
    const fs::path damaged = Copy("damaged", "sys.dic", Damages[0].Change);
    const fs::path sound = Copy("sound");
    const LoadedAnalyser loaded = MecabAnalyser::Load({{damaged, "a"}, {sound, "b"}});
    ASSERT_EQ(loaded.Problem, LoadProblem::None) << loaded.Detail;
    // The folder expected is the one passed in, not the installed one its links lead to.
    EXPECT_EQ(loaded.Dictionary, sound);
}

TEST_F(DictionaryCopies, ADictionaryThatFailsTheTrialGivesWayAndIsNamed)
{
    if (LibraryMissing())
        GTEST_SKIP() << "the analyser's library is not installed";
    const fs::path first = Copy("first");
    const fs::path second = Copy("second");
    std::vector<fs::path> tried;
    // Makes a trial that notes each folder it is given and refuses one. The inner lambda copies
    // refused but refers to tried, which must therefore outlive the trial.
    const auto failing = [&](const fs::path &refused) {
        return [&tried, refused](const fs::path &folder) {
            tried.push_back(folder);
            return folder != refused;
        };
    };
    // Both folders are sound, so only the trial can make Load pass over the first.
    LoadedAnalyser loaded = MecabAnalyser::Load({{first, "a"}, {second, "b"}}, failing(first));
    ASSERT_EQ(loaded.Problem, LoadProblem::None) << loaded.Detail;
    EXPECT_EQ(loaded.Dictionary, second);
    EXPECT_EQ(tried, (std::vector<fs::path>{first, second}));

    loaded = MecabAnalyser::Load({{first, "a"}}, failing(first));
    EXPECT_EQ(loaded.Problem, LoadProblem::DictionaryUnusable);
    // The files have nothing wrong with them, so the fault names the folder and not a part.
    EXPECT_EQ(loaded.Fault.Fault, DictionaryFault::TrialFailed);
    EXPECT_EQ(loaded.Fault.File, first);
}

TEST_F(DictionaryCopies, TheTrialSentenceIsReadWithASoundDictionaryOnly)
{
    if (LibraryMissing())
        GTEST_SKIP() << "the analyser's library is not installed";
    EXPECT_TRUE(MecabAnalyser::ReadsTrialSentence(m_installed));
    // Features overwritten behind a sound header: no crash, but no readings.
    const fs::path features = Copy("features", "sys.dic", [](const fs::path &file) {
        // For a file of 800 bytes this overwrites 600 to 699: the size and the header stay as they
        // were, which is why the check below still finds nothing.
        const std::uintmax_t size = fs::file_size(file);
        Overwrite(file, size - size / 4, std::string(size / 8, '\xff'));
    });
    EXPECT_EQ(CheckDictionaryFiles(features).Fault, DictionaryFault::None);
    EXPECT_FALSE(MecabAnalyser::ReadsTrialSentence(features));
    EXPECT_FALSE(MecabAnalyser::ReadsTrialSentence(m_root / "none"));
}

TEST(MecabDictionaries, TheEnvironmentChoosesTheFolders)
{
    ASSERT_EQ(setenv("ANKIFUDA_READING_DICTIONARIES", "/a/b::/c", 1), 0);
    const std::vector<MecabDictionary> chosen = MecabDictionaries();
    // Unset before the first ASSERT that could leave the test, so that a failure does not pass
    // these folders on to later tests.
    unsetenv("ANKIFUDA_READING_DICTIONARIES");
    // The text between the two colons is empty and gives no entry, so three pieces become two
    // folders.
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].Folder, "/a/b");
    EXPECT_EQ(chosen[1].Folder, "/c");
    EXPECT_EQ(MecabDictionaries().front().Folder, "/var/lib/mecab/dic/ipadic-utf8");
}

} // namespace
