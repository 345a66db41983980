#include "settings/Settings.h"

#include "deck/CheckFileName.h"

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
    if (path.size() != deckPath.size())
        return false;
    const auto fold = [](QChar c) {
        const char16_t unit = c.unicode();
        return unit >= u'A' && unit <= u'Z' ? char16_t(unit - u'A' + u'a') : unit;
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (fold(path.at(i)) != fold(deckPath.at(i)))
            return false;
    }
    return true;
}

QString HelpFilePath(const QString &programFilePath)
{
    const QFileInfo program(QDir::fromNativeSeparators(programFilePath));
    const QString name =
        program.suffix().isEmpty() ? program.fileName() : program.completeBaseName();
    return QDir::toNativeSeparators(program.path() + QLatin1Char('/') + name +
                                    QStringLiteral(".HLP"));
}
