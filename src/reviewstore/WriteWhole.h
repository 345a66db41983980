// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileDevice>

// Writes all of bytes to a file opened unbuffered. A write that stored only
// a part (the disk filled up) is followed by another for the rest, which
// fails with the reason (errorString); a short write alone tells none.
inline bool WriteWhole(QFileDevice &file, const QByteArray &bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + at, bytes.size() - at);
        if (written <= 0)
            return false;
        at += written;
    }
    return true;
}
