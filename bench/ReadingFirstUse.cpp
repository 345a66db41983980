// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first readings a process asks for, as the card's first item with
// readings on asks: loading the analyser's library and its dictionary, and
// reading one item. Prints "first_use_ms=<ms>", or fails when the analyser
// cannot be loaded.

#include "reading/MecabAnalyser.h"

#include <chrono>
#include <cstdio>

int main()
{
    const auto start = std::chrono::steady_clock::now();
    reading::LoadedAnalyser loaded = reading::MecabAnalyser::Load();
    if (!loaded.Analyser) {
        std::fprintf(stderr, "the analyser cannot be loaded: %s\n", loaded.Detail.c_str());
        return 1;
    }
    const auto readings = loaded.Analyser->ReadingsOf("日本でいちばん高い山は富士山です。");
    const auto end = std::chrono::steady_clock::now();
    if (readings.empty())
        return 1;
    std::printf("first_use_ms=%.2f\n",
                std::chrono::duration<double, std::milli>(end - start).count());
    return 0;
}
