// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "deck/CheckFileName.h"
#include "deck/ScrambleFile.h"
#include "settings/AsciiCase.h"
#include "settings/FileNameBytes.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

bool IsCheckFile(const QString &path)
{
    // QFileInfo knows the platform's separators ('/' here; '\' and '/' on Windows).
    const QString fileName = QFileInfo(QDir::fromNativeSeparators(path)).fileName();
    return deck::IsCheckFileName(fileName.left(2).toStdString());
}

bool IsShownDeckPath(const QString &path, const QString &deckPath)
{
    // Paths are opened as the deck is: a relative one from the current folder,
    // and the bytes of a name that is not UTF-8 as they are.
    const std::filesystem::path named = FileSystemPath(path);
    const std::filesystem::path shown = FileSystemPath(deckPath);
    if (deck::SameFile(named, shown))
        return true;
    if (!EqualIgnoringAsciiCase(path, deckPath))
        return false;
    // The texts match, yet two files stand there: their names differ in case
    // on a file system that tells case apart.
    std::error_code error;
    return !(std::filesystem::exists(named, error) && std::filesystem::exists(shown, error));
}

QString HelpFilePath(const QString &programFilePath)
{
    const QFileInfo program(QDir::fromNativeSeparators(programFilePath));
    const QString name =
        program.suffix().isEmpty() ? program.fileName() : program.completeBaseName();
    return QDir::toNativeSeparators(program.path() + QLatin1Char('/') + name +
                                    QStringLiteral(".HLP"));
}

QString SampleDeckPath(const QString &programFilePath)
{
    const QDir programFolder = QFileInfo(QDir::fromNativeSeparators(programFilePath)).dir();
    const QString dataFolder = programFolder.filePath(QStringLiteral(ANKIFUDA_DATA_FOLDER));
    return QDir::toNativeSeparators(QDir::cleanPath(dataFolder + QStringLiteral("/define.txt")));
}

QString SampleDeckInstead(const QString &fileName, const QString &programFilePath)
{
    if (fileName != Settings().FileName)
        return {};
    std::error_code error;
    if (std::filesystem::exists(FileSystemPath(fileName), error))
        return {};
    const QString sample = SampleDeckPath(programFilePath);
    return QFileInfo(sample).isFile() ? sample : QString();
}
