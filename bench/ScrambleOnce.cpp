// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scrambles one file into another, once, as the conversion dialog does:
// scripts/bench times it against `cat input > output` on the same disk.
//
//   scramble_once <input> <output> <key>

#include "deck/ScrambleFile.h"

#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: scramble_once <input> <output> <key>\n";
        return 2;
    }
    if (deck::ScrambleFile(argv[1], argv[2], argv[3]) != deck::ScrambleResult::Done) {
        std::cerr << "scramble_once: the conversion failed\n";
        return 1;
    }
    return 0;
}
