// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/CheckFileCommand.h"

#include "platform/Platform.h"
#include "study/CheckFileFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// The date and time the check-file writer names its files and headers by.
std::tm ToLocalTm(const QDateTime &now)
{
    std::tm tm{};
    const QDate date = now.date();
    const QTime time = now.time();
    // std::tm counts years from 1900 and months from 0: March 2026 becomes 126 and 2. The weekday,
    // day of the year and daylight saving fields stay zero.
    tm.tm_year = date.year() - 1900;
    tm.tm_mon = date.month() - 1;
    tm.tm_mday = date.day();
    tm.tm_hour = time.hour();
    tm.tm_min = time.minute();
    tm.tm_sec = time.second();
    return tm;
}

} // namespace

// m_folder is declared before m_writer and so is set by the time the writer's path is made from
// it. The clock keeps a reference to platform, which must outlive this command; it is asked anew
// at each call.
CheckFileCommand::CheckFileCommand(Platform &platform)
    : m_folder(CheckFileFolder(platform.ProgramFilePath()))
    , m_writer(QFileInfo(m_folder).filesystemAbsoluteFilePath(),
               [&platform] { return ToLocalTm(platform.Now()); })
{}

std::optional<QString> CheckFileCommand::AddItem(const deck::ItemText &item,
                                                 const Settings &settings)
{
    const std::optional<std::filesystem::path> failed = m_writer.AppendItem(
        item.Raw, item.Original, {settings.Extension, settings.DispMode, settings.Strip});
    if (!failed)
        return std::nullopt;
    return QDir::toNativeSeparators(QFileInfo(*failed).absoluteFilePath());
}
