// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ModuleFiles.h"

#include <QDir>
#include <QFileInfo>

// Builds both candidates from the program file's absolute folder without checking that either
// exists; cleanPath folds any ".." steps out of the second one.
QStringList ModuleFiles(const QString &programFilePath, const QString &name)
{
    const QDir programFolder = QFileInfo(programFilePath).absoluteDir();
    return {QDir::toNativeSeparators(programFolder.filePath(name)),
            QDir::toNativeSeparators(QDir::cleanPath(
                programFolder.filePath(QStringLiteral(ANKIFUDA_MODULE_FOLDER) + u'/' + name)))};
}
