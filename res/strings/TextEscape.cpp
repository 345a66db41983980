/*
 * Reads a table's bytes from a resource, cuts them into numbered entry lines and undoes the
 * backslash escapes of one text; the functions share no state, and the lines come out with their
 * tabs and escapes still raw.
 */
#include "strings/TextEscape.h"

#include <QFile>
#include <QStringList>

namespace res {

QList<TableLine> TableLines(QByteArrayView utf8)
{
    QList<TableLine> entries;
    const QStringList lines = QString::fromUtf8(utf8).split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        // The CR goes before the test for emptiness, so a blank line of a CRLF file is skipped
        // too.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        entries.append({QStringLiteral("line %1").arg(n + 1), line});
    }
    return entries;
}

QByteArray BuiltInTable(const QString &resource, const char *missing)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s missing from the program's resources", missing);
    return file.readAll();
}

bool Unescape(const QString &raw, QString &out)
{
    // On failure out keeps the text before the bad escape. raw and out must be different strings,
    // since this would empty both.
    out.clear();
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != u'\\') {
            out.append(c);
            continue;
        }
        // Steps onto the character after the backslash, and the loop then steps past it. So two
        // backslashes and an n give one backslash and an n, not a line break.
        if (++i == raw.size()) {
            return false;
        }
        switch (raw.at(i).unicode()) {
        case u'n':
            out.append(u'\n');
            break;
        case u't':
            out.append(u'\t');
            break;
        case u'\\':
            out.append(u'\\');
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace res
