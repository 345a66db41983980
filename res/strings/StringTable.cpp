#include "strings/StringTable.h"

#include "strings/TextEscape.h"

#include <QFile>

namespace res {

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
        const QStringList columns = line.sliced(tab + 1).split(u'\t');
        QString text;
        QString english;
        if (columns.size() > 2) {
            table.m_errors.append(where + u": more than two texts for " + QString::number(id));
            continue;
        }
        if (!Unescape(columns.at(0), text) ||
            (columns.size() == 2 && !Unescape(columns.at(1), english))) {
            table.m_errors.append(where + u": bad escape in the text of " + QString::number(id));
            continue;
        }
        if (table.m_texts.contains(id)) {
            table.m_errors.append(where + u": " + QString::number(id) + u" given twice");
            continue;
        }
        table.m_texts.insert(id, text);
        if (!english.isEmpty())
            table.m_english.insert(id, english);
    }
    return table;
}

QString StringTable::text(int id, Language language) const
{
    if (language == Language::English) {
        const auto found = m_english.constFind(id);
        if (found != m_english.cend())
            return *found;
    }
    return m_texts.value(id);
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
