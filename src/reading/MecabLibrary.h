// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mecab.h>

#include <memory>
#include <string>

namespace reading {

// The morphological analyser's shared library, loaded when readings are
// first asked for rather than linked: the program starts, and runs without
// readings, on a system that lacks it, and the start pays nothing for it.
class MecabLibrary
{
public:
    // Loads the library; none when it is not installed or lacks a function
    // the program calls, with the loader's reason in error.
    static std::unique_ptr<MecabLibrary> Load(std::string &error);
    ~MecabLibrary();
    MecabLibrary(const MecabLibrary &) = delete;
    MecabLibrary &operator=(const MecabLibrary &) = delete;

    decltype(&mecab_new) New = nullptr;
    decltype(&mecab_destroy) Destroy = nullptr;
    decltype(&mecab_strerror) StrError = nullptr;
    decltype(&mecab_sparse_tonode2) ParseToNode = nullptr;
    decltype(&mecab_dictionary_info) DictionaryInfo = nullptr;

private:
    MecabLibrary() = default;

    void *m_handle = nullptr;
};

} // namespace reading
