#include "strings/StringTable.h"

#include <QFile>

namespace res {

namespace {

// Undoes the escapes of the text column; false on an unknown escape or a
// backslash at the end.
bool unescape(const QString &raw, QString &out)
{
    out.clear();
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != u'\\') {
            out.append(c);
            continue;
        }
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

} // namespace

StringTable StringTable::parse(QByteArrayView utf8)
{
    StringTable table;
    const QString all = QString::fromUtf8(utf8);
    const QStringList lines = all.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QString where = QStringLiteral("line %1").arg(n + 1);
        const qsizetype tab = line.indexOf(u'\t');
        bool numeric = false;
        const int id = tab > 0 ? line.first(tab).toInt(&numeric) : 0;
        if (!numeric || id <= 0) {
            table.m_errors.append(where + u": no \"<number><TAB><text>\"");
            continue;
        }
        QString text;
        if (!unescape(line.sliced(tab + 1), text)) {
            table.m_errors.append(where + u": bad escape in the text of " + QString::number(id));
            continue;
        }
        if (table.m_texts.contains(id)) {
            table.m_errors.append(where + u": " + QString::number(id) + u" given twice");
            continue;
        }
        table.m_texts.insert(id, text);
    }
    return table;
}

const StringTable &StringTable::builtIn()
{
    static const StringTable table = [] {
        QFile file(QStringLiteral(":/ankifuda/strings/strings.tsv"));
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("string table missing from the program's resources");
        }
        StringTable parsed = parse(file.readAll());
        Q_ASSERT_X(parsed.errors().isEmpty(), "StringTable",
                   qPrintable(parsed.errors().join(u'\n')));
        return parsed;
    }();
    return table;
}

} // namespace res
