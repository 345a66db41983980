// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// make_package VERSION FILE: writes a package of the other program of that
// version (1, 2 or 3) for the tests of the real program: a basic note with
// HTML, a cloze note of two deletions and a basic note with a sound, in
// two decks, and a review log of hard, easy and again.
#include "PackageFixture.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const int version = std::atoi(argv[1]);
    fixture::Collection c;
    c.Decks.push_back({5, "Lang::日本語"});
    c.Notes = {{10, fixture::BasicType, "犬<br>dog\x1fいぬ"},
               {11, fixture::ClozeType,
                "{{c1::東京}}は{{c2::日本}}の首都\x1f"
                "extra"},
               {12, fixture::BasicType, "[sound:a.mp3]猫\x1fねこ"}};
    c.Cards = {{100, 10, 5, 0}, {110, 11, 1, 0}, {111, 11, 1, 1}, {120, 12, 1, 0}};
    c.Log = {{1'700'000'000'000, 100, 2, 0},
             {1'700'100'000'000, 100, 4, 1},
             {1'700'200'000'000, 111, 1, 1}};
    const std::string package = fixture::Package(c, version);
    std::FILE *file = std::fopen(argv[2], "wb");
    if (file == nullptr)
        return 1;
    const bool written = std::fwrite(package.data(), 1, package.size(), file) == package.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
