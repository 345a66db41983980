// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/CheckFileFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Only creating a file tells for sure: permissions, access lists and a
// read-only mount all have their say.
bool CanCreateFilesIn(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".ankifuda-probe-XXXXXX")));
    return probe.open();
}

} // namespace

QString CheckFileFolder(const QString &programFilePath)
{
    const QString programFolder = QFileInfo(programFilePath).absolutePath();
    if (CanCreateFilesIn(programFolder))
        return QDir::toNativeSeparators(programFolder);
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataFolder);
    return QDir::toNativeSeparators(dataFolder);
}
