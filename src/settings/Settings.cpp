#include "settings/Settings.h"

#include "deck/CheckFileName.h"
#include "settings/AsciiCase.h"

#include <QDir>
#include <QFileInfo>

bool IsCheckFile(const QString &path)
{
    // QFileInfo knows the platform's separators ('/' here; '\' and '/' on Windows).
    const QString fileName = QFileInfo(QDir::fromNativeSeparators(path)).fileName();
    return deck::IsCheckFileName(fileName.left(2).toStdString());
}

bool IsShownDeckPath(const QString &path, const QString &deckPath)
{
    return EqualIgnoringAsciiCase(path, deckPath);
}

QString HelpFilePath(const QString &programFilePath)
{
    const QFileInfo program(QDir::fromNativeSeparators(programFilePath));
    const QString name =
        program.suffix().isEmpty() ? program.fileName() : program.completeBaseName();
    return QDir::toNativeSeparators(program.path() + QLatin1Char('/') + name +
                                    QStringLiteral(".HLP"));
}
