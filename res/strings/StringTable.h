#pragma once

#include "strings/Language.h"

#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace res {

// A table of numbered texts read from UTF-8 lines of the form
// "<number><TAB><Japanese text>[<TAB><English text>]". Empty lines and lines
// starting with '#' are comments. In the texts, "\n" stands for a line
// break, "\t" for a tab and "\\" for a backslash; any other backslash
// sequence is an error.
//
// Parsing never stops at a bad line: it keeps the good entries and lists
// every problem (malformed line, bad escape, number given twice) in errors(),
// so a test can name all of them at once.
class StringTable
{
public:
    static StringTable parse(QByteArrayView utf8);

    // The table compiled into the program (strings.tsv), parsed once.
    static const StringTable &builtIn();

    bool contains(int id) const { return m_texts.contains(id); }
    // The text in language; the Japanese text where no English one is given.
    QString text(int id, Language language = Language::Japanese) const;
    bool hasEnglish(int id) const { return m_english.contains(id); }
    QList<int> ids() const { return m_texts.keys(); }
    const QStringList &errors() const { return m_errors; }

private:
    QMap<int, QString> m_texts; // Japanese
    QMap<int, QString> m_english;
    QStringList m_errors;
};

} // namespace res
