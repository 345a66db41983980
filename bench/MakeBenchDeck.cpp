// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a deck for the benchmarks: Shift-JIS (or UTF-8) item lines with
// their answers between 「」, a comment line now and then, a blank line now
// and then, CR LF line ends. The same size always gives the same bytes; the
// UTF-8 deck holds the same lines as the Shift-JIS one, as far as it goes.
//
//   make_bench_deck <file> <bytes> [utf-8]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace {

struct Fact
{
    std::string_view question;
    std::string_view answer;
};

// The words of a deck in one encoding.
struct Words
{
    const Fact *facts;
    const std::string_view *endings;
    std::string_view openingBracket;
    std::string_view closingBracket;
    std::string_view space; // full-width
    std::string_view chapter;
};

constexpr std::size_t FactCount = 8;
constexpr std::size_t EndingCount = 4;

// Shift-JIS bytes; the text each stands for is in the comment beside it.
constexpr Fact ShiftJisFacts[FactCount] = {
    // 日本の首都は / 東京
    {"\x93\xfa\x96\x7b\x82\xcc\x8e\xf1\x93\x73\x82\xcd", "\x93\x8c\x8b\x9e"},
    // 富士山の高さは / 三七七六メートル
    {"\x95\x78\x8e\x6d\x8e\x52\x82\xcc\x8d\x82\x82\xb3\x82\xcd",
     "\x8e\x4f\x8e\xb5\x8e\xb5\x98\x5a\x83\x81\x81\x5b\x83\x67\x83\x8b"},
    // 光の速さは毎秒約 / 三十万キロメートル
    {"\x8c\xf5\x82\xcc\x91\xac\x82\xb3\x82\xcd\x96\x88\x95\x62\x96\xf1",
     "\x8e\x4f\x8f\x5c\x96\x9c\x83\x4c\x83\x8d\x83\x81\x81\x5b\x83\x67\x83\x8b"},
    // 水の化学式は / Ｈ２Ｏ
    {"\x90\x85\x82\xcc\x89\xbb\x8a\x77\x8e\xae\x82\xcd", "\x82\x67\x82\x51\x82\x6e"},
    // 鎌倉幕府を開いたのは / 源頼朝
    {"\x8a\x99\x91\x71\x96\x8b\x95\x7b\x82\xf0\x8a\x4a\x82\xa2\x82\xbd\x82\xcc\x82\xcd",
     "\x8c\xb9\x97\x8a\x92\xa9"},
    // 法隆寺を建てたのは / 聖徳太子
    {"\x96\x40\x97\xb2\x8e\x9b\x82\xf0\x8c\x9a\x82\xc4\x82\xbd\x82\xcc\x82\xcd",
     "\x90\xb9\x93\xbf\x91\xbe\x8e\x71"},
    // 円周率は約 / 三・一四
    {"\x89\x7e\x8e\xfc\x97\xa6\x82\xcd\x96\xf1", "\x8e\x4f\x81\x45\x88\xea\x8e\x6c"},
    // 琵琶湖がある県は / 滋賀県
    {"\x94\xfa\x94\x69\x8c\xce\x82\xaa\x82\xa0\x82\xe9\x8c\xa7\x82\xcd",
     "\x8e\xa0\x89\xea\x8c\xa7"},
};

// である。 / です。 / だ。 / とされる。
constexpr std::string_view ShiftJisEndings[EndingCount] = {
    "\x82\xc5\x82\xa0\x82\xe9\x81\x42",
    "\x82\xc5\x82\xb7\x81\x42",
    "\x82\xbe\x81\x42",
    "\x82\xc6\x82\xb3\x82\xea\x82\xe9\x81\x42",
};

// 「 」, the full-width space, 章.
constexpr Words ShiftJis{ShiftJisFacts, ShiftJisEndings, "\x81\x75",
                         "\x81\x76",    "\x81\x40",      "\x8f\xcd"};

constexpr Fact Utf8Facts[FactCount] = {
    {"日本の首都は", "東京"},
    {"富士山の高さは", "三七七六メートル"},
    {"光の速さは毎秒約", "三十万キロメートル"},
    {"水の化学式は", "Ｈ２Ｏ"},
    {"鎌倉幕府を開いたのは", "源頼朝"},
    {"法隆寺を建てたのは", "聖徳太子"},
    {"円周率は約", "三・一四"},
    {"琵琶湖がある県は", "滋賀県"},
};
constexpr std::string_view Utf8Endings[EndingCount] = {"である。", "です。", "だ。", "とされる。"};
constexpr Words Utf8{Utf8Facts, Utf8Endings, "「", "」", "　", "章"};

void AppendFact(std::string &line, std::minstd_rand &random, const Words &words)
{
    const Fact &fact = words.facts[random() % FactCount];
    line += fact.question;
    line += words.openingBracket;
    line += fact.answer;
    line += words.closingBracket;
    line += words.endings[random() % EndingCount];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && !(argc == 4 && std::string_view(argv[3]) == "utf-8")) {
        std::cerr << "usage: make_bench_deck <file> <bytes> [utf-8]\n";
        return 2;
    }
    const Words &words = argc == 4 ? Utf8 : ShiftJis;
    const std::filesystem::path target = argv[1];
    const unsigned long long size = std::strtoull(argv[2], nullptr, 10);
    // Written beside the target and renamed at the end, so that an interrupted
    // run leaves no deck behind that looks finished.
    std::filesystem::path partial = target;
    partial += ".partial";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);

    std::minstd_rand random(20240601);
    std::string line;
    unsigned long long written = 0;
    for (unsigned long n = 1; written < size; ++n) {
        line.clear();
        if (n % 25 == 1) {
            line += ';';
            line += words.space;
            line += std::to_string(n / 25 + 1);
            line += words.chapter;
        } else if (n % 40 != 0) {
            AppendFact(line, random, words);
            if (random() % 3 == 0) {
                line += words.space;
                AppendFact(line, random, words);
            }
        }
        line += "\r\n";
        if (written + line.size() > size) {
            // The last line fills the deck to its exact size.
            const auto left = static_cast<std::size_t>(size - written);
            line.assign(left, 'x');
            if (left >= 2) {
                line.replace(left - 2, 2, "\r\n");
            }
        }
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        written += line.size();
    }
    out.close();
    if (!out) {
        std::cerr << "make_bench_deck: cannot write " << partial << "\n";
        return 1;
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::cerr << "make_bench_deck: " << error.message() << "\n";
        return 1;
    }
    return 0;
}
