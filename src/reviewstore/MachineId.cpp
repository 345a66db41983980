// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/MachineId.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// An id is a UUID; the file holds it and a line end.
constexpr qint64 MaxFileBytes = 64;

} // namespace

namespace machineid {

QString FilePathFor(const QString &storeFilePath)
{
    return QFileInfo(storeFilePath).dir().filePath(u"machine-id"_s);
}

QString Load(const QString &storeFilePath)
{
    QFile file(FilePathFor(storeFilePath));
    if (file.open(QIODevice::ReadOnly)) {
        // The 36 characters of a UUID and a line end fit in the bytes read. Text that is no UUID
        // gives a null id, and Load goes on to Renew, as it does when the file does not open.
        const QUuid id = QUuid::fromString(QString::fromLatin1(file.read(MaxFileBytes).trimmed()));
        if (!id.isNull())
            return id.toString(QUuid::WithoutBraces);
    }
    return Renew(storeFilePath);
}

QString Renew(const QString &storeFilePath)
{
    const QString path = FilePathFor(storeFilePath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {};
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The text goes to a temporary file that takes the old one's place at commit, so a failed
    // write leaves the old id.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(id.toLatin1() + '\n') < 0 || !file.commit())
        return {};
    return id;
}

} // namespace machineid
