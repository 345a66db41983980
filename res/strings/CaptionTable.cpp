/*
 * Turns the tab-separated caption lines into a hash from template number and Japanese caption to
 * English caption. A line that breaks a rule is left out and noted in the error list with its
 * place, and reading goes on with the next. The built-in table goes through the same parser.
 */
#include "strings/CaptionTable.h"

#include "strings/TextEscape.h"

namespace res {

CaptionTable CaptionTable::parse(QByteArrayView utf8)
{
    CaptionTable table;
    for (const auto &[where, line] : TableLines(utf8)) {
        const QStringList columns = line.split(u'\t');
        bool numeric = false;
        const int templateId = columns.at(0).toInt(&numeric);
        // split returns at least one column even for an empty line, so reading column 0 before
        // this count is sound.
        if (columns.size() != 3 || !numeric || templateId <= 0) {
            table.m_errors.append(where + u": no \"<number><TAB><Japanese><TAB><English>\"");
            continue;
        }
        QString japanese;
        QString english;
        if (!Unescape(columns.at(1), japanese) || !Unescape(columns.at(2), english) ||
            japanese.isEmpty() || english.isEmpty()) {
            table.m_errors.append(where + u": bad escape or empty caption");
            continue;
        }
        // The key is built from the unescaped text, so two spellings of one caption count as the
        // same.
        const Key key(templateId, japanese);
        if (table.m_english.contains(key)) {
            table.m_errors.append(where + u": given twice");
            continue;
        }
        table.m_english.insert(key, english);
    }
    return table;
}

const CaptionTable &CaptionTable::builtIn()
{
    static const CaptionTable table = [] {
        CaptionTable parsed =
            parse(BuiltInTable(QStringLiteral(":/ankifuda/strings/captions.tsv"), "caption table"));
        Q_ASSERT_X(parsed.errors().isEmpty(), "CaptionTable",
                   qPrintable(parsed.errors().join(u'\n')));
        return parsed;
    }();
    return table;
}

} // namespace res
