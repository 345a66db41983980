#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace res {

// The English captions of the window templates (captions.tsv), read from
// UTF-8 lines "<template number><TAB><Japanese caption><TAB><English
// caption>", with the escapes and comments of the string table. The Japanese
// caption is the template's own text, as it stands in the template; it is
// the key, so the template stays the one source of the Japanese text. An
// English caption keeps the mnemonic letter of its Japanese one.
class CaptionTable
{
public:
    using Key = std::pair<int, QString>; // template number, Japanese caption

    static CaptionTable parse(QByteArrayView utf8);

    // The table compiled into the program, parsed once.
    static const CaptionTable &builtIn();

    // The English caption; empty when the table has none.
    QString english(int templateId, const QString &japanese) const
    {
        return m_english.value(Key(templateId, japanese));
    }
    QList<Key> keys() const { return m_english.keys(); }
    const QStringList &errors() const { return m_errors; }

private:
    QHash<Key, QString> m_english;
    QStringList m_errors;
};

} // namespace res
