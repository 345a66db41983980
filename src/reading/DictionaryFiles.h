// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace reading {

// What is wrong with the files of an analyser's dictionary.
enum class DictionaryFault
{
    None,
    PartMissing,   // File is not there
    Truncated,     // File has Size bytes where its header declares Expected
    WrongEncoding, // File is in Charset, not in UTF-8
    Damaged,       // File's header describes no dictionary the analyser reads
    TrialFailed,   // the analyser failed on a trial sentence with the dictionary in File
};

struct DictionaryCheck
{
    DictionaryFault Fault = DictionaryFault::None;
    std::filesystem::path File;
    std::uintmax_t Size = 0;
    std::uintmax_t Expected = 0;
    std::string Charset;
};

// Checks the parts of the dictionary in folder (dicrc, and the compiled
// sys.dic, unk.dic, matrix.bin, char.bin) before the analyser opens them: each is there, is
// as long as its header declares, and the two word lists are in UTF-8 with
// the connection matrix's dimensions. The analyser itself trusts these
// headers; a body damaged behind an intact header is not found here.
DictionaryCheck CheckDictionaryFiles(const std::filesystem::path &folder);

// True for the names of UTF-8 ("UTF-8", "utf8", "UTF_8" ...).
bool IsUtf8Charset(std::string_view charset);

// Names the files of the dictionary in folder as they are now (device,
// inode, size and modification time of each part): a dictionary replaced or
// changed has another identity. Empty when a part cannot be read.
std::string DictionaryIdentity(const std::filesystem::path &folder);

} // namespace reading
