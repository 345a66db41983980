// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// write_fuzz_seeds FOLDER: writes the seed corpora of the package and the
// tab-separated readers' fuzz targets, FOLDER/<target>/<seed>, and the
// seeds that are run whole once but never fuzzed, FOLDER/<target>-whole/:
// inputs longer than the fuzzer's input bound, such as a line longer than
// a deck's item may be. Packages are zipped with libzip and compressed with
// zstd as the tests make them, small enough to be fuzzed whole.
#include "PackageFixture.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using Seeds = std::vector<std::pair<std::string, std::string>>; // file name, bytes

// A few notes' fields of the other program, joined by 0x1F as it stores them.
const std::string Fields =
    "犬<br>dog\x1fいぬ [sound:a.mp3]\x1f{{c1::東京::とうきょう}}は{{c2::日本}}の"
    "<b>首都</b>&amp;&#x3042;&nbsp;\x1f私は 日本語[にほんご]を<img src=a.png>";

Seeds PackageSeeds()
{
    using fixture::Compressed;
    using fixture::Meta;
    using fixture::Zip;
    // Short, so that every package fits the fuzzer's bound of an input whole.
    const std::string collection = "SQLite format 3" + std::string(1, '\0') +
                                   "{{c1::東京}}は<b>首都</b>\x1f犬[いぬ] [sound:a.mp3]";
    return {
        {"version-1", Zip({{"collection.anki2", collection}, {"media", "{}"}})},
        {"version-2", Zip({{"collection.anki21", collection}, {"meta", Meta(2)}, {"0", "media"}})},
        {"version-3", Zip({{"collection.anki2", "update"},
                           {"collection.anki21b", Compressed(collection)},
                           {"meta", Meta(3)}})},
        {"version-3-cut",
         Zip({{"collection.anki21b", Compressed(collection).substr(0, 12)}, {"meta", Meta(3)}})},
        {"unknown-version", Zip({{"collection.anki21b", ""}, {"meta", Meta(9)}})},
        {"no-collection", Zip({{"media", "{}"}, {"1", "x"}})},
        {"encrypted", Zip({{"collection.anki2", collection}}, "secret")},
        {"fields", Fields},
        {"cloze", "{{c1::a{{c2::b::hint}}c}} {{c3::}} {{c1::d}}<style>{{c4::x}}</style>"},
        {"markup", "<div>一</div><P>二<br/>三</p>&lt;&#12354;&#x1F600;&bogus;[sound:]"
                   "<script>x</SCRIPT>「括弧」\xC2\xA0;\t\r\n\x7F"},
    };
}

Seeds TsvSeeds()
{
    return {
        {"utf-8", "#separator:tab\n#html:true\nFront\tBack\n日本\tにほん\n"
                  "\"say \"\"hi\"\"\"\t<b>bold</b>&amp;\tthird\nno tab\n\n"},
        {"byte-order-mark", "\xEF\xBB\xBF"
                            "front\tback\r\n犬[いぬ]\t{{c1::dog}}\r\n"},
        {"shift-jis", "\x93\xFA\x96\x7B\t\x82\xC9\x82\xD9\x82\xF1\r\n"
                      "\xB1\xB2\t\x81\x75\x8C\xA2\x81\x76\n\x82\n\x82"},
        {"quoted", "\"\"\t\"\n\"a\"b\"\t\"\"\"\"\n#comment\tx\n"},
    };
}

// Longer than the fuzzer's bound: packages past the target's bounds of 64
// KiB a member and 64 members.
Seeds PackageWholeSeeds()
{
    std::vector<fixture::Member> members;
    for (int i = 0; i < 65; ++i)
        members.push_back({std::to_string(i), ""});
    return {{"too-large",
             fixture::Zip({{"collection.anki21b", fixture::Compressed(std::string(70'000, 'x'))},
                           {"meta", fixture::Meta(3)}})},
            {"too-many-members", fixture::Zip(members)}};
}

// Longer than the fuzzer's bound: a row whose line is longer than an item.
Seeds TsvWholeSeeds()
{
    return {{"long-line", "front\t" + std::string(1000, 'x') + "\n短い\tみじかい\n"}};
}

bool Write(const std::filesystem::path &folder, const Seeds &seeds)
{
    std::filesystem::create_directories(folder);
    for (const auto &[name, bytes] : seeds) {
        std::FILE *file = std::fopen((folder / name).c_str(), "wb");
        if (file == nullptr)
            return false;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        if (std::fclose(file) != 0 || !written)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: write_fuzz_seeds FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const bool written = Write(folder / "package_reader_fuzzer", PackageSeeds()) &&
                         Write(folder / "package_reader_fuzzer-whole", PackageWholeSeeds()) &&
                         Write(folder / "tsv_reader_fuzzer", TsvSeeds()) &&
                         Write(folder / "tsv_reader_fuzzer-whole", TsvWholeSeeds());
    if (!written)
        std::perror("write_fuzz_seeds");
    return written ? 0 : 1;
}
