// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/CheckFileWriter.h"

#include "deck/CheckFileName.h"
#include "deck/TwoDigits.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>

namespace deck {

namespace {

// The header's Japanese words in Shift-JIS: 年 月 日 時 分 秒.
constexpr std::string_view Year = "\x94\x4E";
constexpr std::string_view Month = "\x8C\x8E";
constexpr std::string_view Day = "\x93\xFA";
constexpr std::string_view Hour = "\x8E\x9E";
constexpr std::string_view Minute = "\x95\xAA";
constexpr std::string_view Second = "\x95\x62";

// English whatever the process locale, which the program does not keep at "C".
constexpr std::array<std::string_view, 7> Weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::string_view Weekday(const std::tm &time)
{
    // From the date itself, so a clock that leaves tm_wday unset still gets
    // the right day.
    using namespace std::chrono;
    const year_month_day date{year{time.tm_year + 1900}, month(time.tm_mon + 1), day(time.tm_mday)};
    return Weekdays[weekday{sys_days{date}}.c_encoding()];
}

// "----- 1998年 05月 12日 (Tue) 14時 05分 09秒 -----" and the CR LF behind it.
std::string RunHeader(const std::tm &time)
{
    std::string header = "----- ";
    header += std::to_string(time.tm_year + 1900);
    header.append(Year).append(" ");
    AppendTwoDigits(header, time.tm_mon + 1);
    header.append(Month).append(" ");
    AppendTwoDigits(header, time.tm_mday);
    header.append(Day).append(" (").append(Weekday(time)).append(") ");
    AppendTwoDigits(header, time.tm_hour);
    header.append(Hour).append(" ");
    AppendTwoDigits(header, time.tm_min);
    header.append(Minute).append(" ");
    AppendTwoDigits(header, time.tm_sec);
    header.append(Second);
    header.append(" -----\r\n");
    return header;
}

// Appends text up to its first zero byte and then one more LF, storing every
// LF as CR LF. A CR of its own stays as it is.
void AppendLine(std::string &out, std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    for (const char c : text) {
        if (c == '\n') {
            out.push_back('\r');
        }
        out.push_back(c);
    }
    out.append("\r\n");
}

// Opens path for appending (creating it), writes bytes in one call and
// closes it again. False when the file could not be opened or the bytes did
// not all reach it (a full disk); what did is then cut off again.
bool Append(const std::filesystem::path &path, const std::string &bytes)
{
    std::error_code error;
    const bool existed = std::filesystem::exists(path, error);
    const std::uintmax_t sizeBefore = std::filesystem::file_size(path, error);
    const bool knownSize = existed && !error;

    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!file.is_open()) {
        return false;
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close(); // flushes: a full disk shows here at the latest
    if (file) {
        return true;
    }
    if (knownSize) {
        std::filesystem::resize_file(path, sizeBefore, error);
    } else if (!existed) {
        std::filesystem::remove(path, error);
    }
    return false;
}

} // namespace

CheckFileWriter::CheckFileWriter(std::filesystem::path directory, LocalClock clock)
    : m_directory(std::move(directory))
    , m_clock(std::move(clock))
{}

std::optional<std::filesystem::path> CheckFileWriter::AppendItem(std::string_view raw,
                                                                 std::string_view original,
                                                                 const CheckFileOptions &options)
{
    // One reading of the clock names both files and stamps the header.
    const std::tm now = m_clock();
    const std::filesystem::path checkPath = m_directory / CheckFileName(now, options.Extension);
    const std::filesystem::path strippedPath =
        m_directory / StrippedFileName(now, options.Extension);

    std::string checkRecord;
    if (!m_headerWritten) {
        AppendLine(checkRecord, RunHeader(now));
    }
    AppendLine(checkRecord, raw);
    if (!Append(checkPath, checkRecord)) {
        return checkPath; // nothing written, the stripped file untouched, no header noted
    }
    m_headerWritten = true;

    if (options.DispMode != 0 || options.Strip != 1) {
        return std::nullopt;
    }
    std::string strippedRecord;
    AppendLine(strippedRecord, original);
    if (!Append(strippedPath, strippedRecord)) {
        return strippedPath;
    }
    return std::nullopt;
}

} // namespace deck
