// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace deck {

// The settings that decide where an item goes; read at every append.
struct CheckFileOptions
{
    int Extension = 0; // 0: .TXT, any other value: .HPS
    int DispMode = 0;  // stripped file only while items are shown masked (0)
    int Strip = 0;     // 1: also append the item without brackets to the TX file
};

// Appends the items a learner marks to the day's check file (CKyymmdd) and, on
// request, their bracket-free text to the day's stripped file (TXyymmdd), both
// in one directory. The first item appended by a writer is preceded by a run
// header with the date and time; the window keeps one writer for the whole
// run of the program. Files are opened for one append and closed again.
// Each record (the header with its item, or an item) goes in with one write;
// a record that does not go in completely is taken out again, so a file never
// ends in half a record.
class CheckFileWriter
{
public:
    // The local time "now". Read once per append; tests fix it.
    using LocalClock = std::function<std::tm()>;

    CheckFileWriter(std::filesystem::path directory, LocalClock clock);

    // raw: the item as read from the deck; original: its text without
    // brackets. Each is written up to its first zero byte, followed by a line
    // end; every LF is stored as CR LF. Returns the file that could not be
    // opened or completely written, nothing when all went in. When the check
    // file fails, the stripped file is not tried.
    std::optional<std::filesystem::path> AppendItem(std::string_view raw, std::string_view original,
                                                    const CheckFileOptions &options);

    const std::filesystem::path &Directory() const { return m_directory; }

    // True once this writer has written its run header.
    bool HeaderWritten() const { return m_headerWritten; }

private:
    std::filesystem::path m_directory;
    LocalClock m_clock;
    bool m_headerWritten = false;
};

} // namespace deck
