// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DeckWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace exchange {

namespace {

// More than any folder of decks holds of one name.
constexpr int MaximumNumber = 10000;

} // namespace

QString DeckFileBaseName(const QString &deckName)
{
    QString name = deckName;
    // Level separators go first: once the loop below has made each ':' a '_', "A::B" could only
    // become "A__B" instead of "A - B".
    name.replace(u"::"_s, u" - "_s);
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' ||
            c == u'"' || c == u'<' || c == u'>' || c == u'|')
            c = u'_';
    }
    name = name.trimmed();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    // A name of nothing but spaces or dots, such as "...", is empty by now.
    return name.isEmpty() ? u"deck"_s : name;
}

QString WriteNewFile(const QString &folder, const QString &baseName, const QString &suffix,
                     const QByteArray &bytes, QString &error)
{
    // Made in the target folder itself, so the later rename stays within one file system.
    QTemporaryFile temporary(QDir(folder).filePath(u".ankifuda-import-XXXXXX"_s));
    // The flush brings out a failed write, such as on a full disk, before any name is taken.
    if (!temporary.open() || temporary.write(bytes) != bytes.size() || !temporary.flush()) {
        error = temporary.errorString();
        return {};
    }
    for (int number = 1; number <= MaximumNumber; ++number) {
        const QString name =
            number == 1 ? baseName + suffix : u"%1 (%2)%3"_s.arg(baseName).arg(number).arg(suffix);
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path))
            continue;
        // Renaming refuses a name that another file took meanwhile.
        if (temporary.rename(path)) {
            // Otherwise the destructor would delete the deck under its new name; on the error
            // returns it still removes the temporary file.
            temporary.setAutoRemove(false);
            return path;
        }
        // If the path exists now, another file won the race and the next number is tried; any
        // other failure would repeat for every name.
        if (!QFileInfo::exists(path)) {
            error = temporary.errorString();
            return {};
        }
    }
    error = u"no free name"_s;
    return {};
}

bool WriteFileWhole(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile file(path);
    // Without a successful commit the old file at path stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace exchange
