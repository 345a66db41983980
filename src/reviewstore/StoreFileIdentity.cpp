// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/StoreFileIdentity.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#ifndef _WIN32
#include <sys/stat.h>
#endif

// Asks the file system once and packs the answer into an identity, with the modification time in
// nanoseconds on either platform. A failed query gives nothing, just as a path to anything but a
// regular file does.
std::optional<deck::FileIdentity> StoreFileIdentity(const QString &path)
{
#ifdef _WIN32
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    // Milliseconds become nanoseconds here, as 1,500 ms gives 1,500,000,000.
    return deck::FileIdentity{0, 0, info.size(),
                              info.lastModified().toMSecsSinceEpoch() * 1'000'000};
#else
    struct stat status
    {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return deck::FileIdentity{
        static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
        static_cast<std::int64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
#endif
}
