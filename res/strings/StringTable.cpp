/*
 * Reads lines of a number and one or two texts into two hashes, one for the first text and one for
 * the English. Lookup goes to the English hash first when English is asked for, and otherwise to
 * the first text. Faulty lines are skipped and collected as errors, so one of them does not lose
 * the rest.
 */
#include "strings/StringTable.h"

#include "strings/TextEscape.h"

namespace res {

StringTable StringTable::parse(QByteArrayView utf8)
{
    StringTable table;
    for (const auto &[where, line] : TableLines(utf8)) {
        const qsizetype tab = line.indexOf(u'\t');
        bool numeric = false;
        // A missing tab (-1) or an empty number (0) leaves numeric false, so the line is refused
        // before tab is used to cut out the texts.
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
        // The first entry of a number stands; a later one is only reported.
        if (table.m_texts.contains(id)) {
            table.m_errors.append(where + u": " + QString::number(id) + u" given twice");
            continue;
        }
        table.m_texts.insert(id, text);
        // An empty English column counts as none, so text() falls back to the first text.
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
    // Every language but English ends here too; an unknown number yields an empty string.
    return m_texts.value(id);
}

const StringTable &StringTable::builtIn()
{
    static const StringTable table = [] {
        StringTable parsed =
            parse(BuiltInTable(QStringLiteral(":/ankifuda/strings/strings.tsv"), "string table"));
        // Checked in debug builds only; elsewhere the table holds the lines that were accepted.
        Q_ASSERT_X(parsed.errors().isEmpty(), "StringTable",
                   qPrintable(parsed.errors().join(u'\n')));
        return parsed;
    }();
    return table;
}

} // namespace res
