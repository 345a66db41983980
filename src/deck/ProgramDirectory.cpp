// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/ProgramDirectory.h"

#include <system_error>

#ifdef _WIN32
#include <string>
#include <windows.h>
#endif

namespace deck {

namespace {

std::filesystem::path ProgramFile()
{
#ifdef _WIN32
    // Grow the buffer until the whole path fits: long paths are accepted.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = buffer.size();
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0) {
            return {};
        }
        if (length < size) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
#elif defined(__linux__)
    std::error_code error;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : file;
#else
    return {};
#endif
}

} // namespace

std::filesystem::path ProgramDirectory()
{
    return ProgramFile().parent_path();
}

} // namespace deck
