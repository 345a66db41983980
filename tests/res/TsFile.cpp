// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TsFile.h"

#include "templates/Mnemonic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// What must read the same in every language: the placeholders (%1, %2), the
// key of a menu command after its tab, and the file patterns of a filter
// ("(*.TXT,*.HPS)").
QStringList Fixed(const QString &text)
{
    // Three alternatives: a percent sign with one digit, everything from a tab to the end, and a
    // bracket without inner brackets that holds an asterisk. So "(*.TXT,*.HPS)" is found while the
    // "(&R)" of a caption is not.
    static const QRegularExpression fixed(uR"(%\d|\t.*$|\([^()]*\*[^()]*\))"_s);
    QStringList found;
    for (auto it = fixed.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // A translation may need %2 before %1, so order is dropped; a placeholder missing or used
    // twice still makes the lists differ.
    found.sort();
    return found;
}

} // namespace

TsFile TsFile::read(const QString &path)
{
    TsFile file;
    file.path = path;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        file.errors.append(path + u": cannot be read");
        return file;
    }
    QXmlStreamReader xml(&input);
    QSet<QByteArray> seen;
    TsMessage message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == u"TS") {
                file.language = xml.attributes().value("language"_L1).toString();
                file.sourceLanguage = xml.attributes().value("sourcelanguage"_L1).toString();
            } else if (name == u"message") {
                // A whole new value is assigned so that no source, translation or unfinished mark
                // of the previous message carries over.
                message = TsMessage{xml.attributes().value("id"_L1).toUtf8(), {}, {}, false};
                inMessage = true;
            } else if (inMessage && name == u"source") {
                // readElementText also consumes the closing tag of source, so the loop next meets
                // what follows it.
                message.source = xml.readElementText();
            } else if (inMessage && name == u"translation") {
                // The type is looked at before the text, since readElementText moves the reader
                // off this start tag.
                const QStringView type = xml.attributes().value("type"_L1);
                message.unfinished = type == u"unfinished";
                if (type == u"obsolete" || type == u"vanished")
                    file.errors.append(QString::fromUtf8(message.id) + u" is " + type);
                message.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            inMessage = false;
            // Judged only at the closing tag, when the source is known and can name a message
            // without an id. Of two messages with one id, the first is kept.
            if (message.id.isEmpty()) {
                file.errors.append(u"a message without an id: " + message.source);
            } else if (seen.contains(message.id)) {
                file.errors.append(QString::fromUtf8(message.id) + u" given twice");
            } else {
                seen.insert(message.id);
                file.messages.append(message);
            }
        }
    }
    // An XML error also makes atEnd true and so ends the loop; the messages completed before it
    // stay in the list.
    if (xml.hasError())
        file.errors.append(u"line " + QString::number(xml.lineNumber()) + u": " +
                           xml.errorString());
    return file;
}

QStringList TsFile::all()
{
    const QDir folder(QStringLiteral(TRANSLATIONS_SOURCE_DIR));
    QStringList paths;
    for (const QString &name :
         folder.entryList({QStringLiteral("ankifuda_*.ts")}, QDir::Files, QDir::Name))
        paths.append(folder.filePath(name));
    return paths;
}

TsFile TsFile::of(const QString &language)
{
    return read(
        QDir(QStringLiteral(TRANSLATIONS_SOURCE_DIR)).filePath(u"ankifuda_" + language + u".ts"));
}

QString TsFile::languageOfName() const
{
    // For ankifuda_zh_CN.ts the base name is cut after its first underscore, which leaves "zh_CN";
    // cutting at the last would leave "CN".
    const QString name = QFileInfo(path).completeBaseName();
    return name.sliced(name.indexOf(u'_') + 1);
}

const TsMessage *TsFile::find(const QByteArray &id) const
{
    // The pointer refers into messages, so it holds only while this TsFile lives and its list is
    // unchanged.
    for (const TsMessage &message : messages) {
        if (message.id == id)
            return &message;
    }
    return nullptr;
}

QString LeftInJapanese(const QString &text, const QString &language)
{
    const bool writesHan = language.startsWith(u"zh");
    QString left;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Kana is tested apart from the wider ranges because it counts in Chinese too: of "参照の",
        // zh_CN reports の alone and en all three.
        const bool kana = (u >= 0x3040 && u <= 0x30FF) || (u >= 0xFF66 && u <= 0xFF9F);
        const bool hanOrFullWidth = (u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
        if (kana || (hanOrFullWidth && !writesHan))
            left.append(c);
    }
    return left;
}

QStringList TranslationFaults(const TsMessage &message, const QString &language)
{
    const QString name = QString::fromUtf8(message.id) + u" (" + message.source + u"): ";
    const QString &text = message.translation;
    // Returns at once, as the checks below would only report the same lack again.
    if (text.isEmpty())
        return {name + u"no translation"};
    QStringList faults;
    const QString left = LeftInJapanese(text, language);
    if (!left.isEmpty())
        faults.append(name + u"Japanese left in it: " + left);
    // Upper case on both sides lets &r stand for &R. Two texts without a key both give a null
    // character and agree.
    if (res::MnemonicOf(text).toUpper() != res::MnemonicOf(message.source).toUpper())
        faults.append(name + u"the key after & changed: " + text);
    if (text.count(u"\n\n"_s) != message.source.count(u"\n\n"_s))
        faults.append(name + u"a paragraph more or less");
    if (Fixed(text) != Fixed(message.source))
        faults.append(name + u"changed: " + Fixed(message.source).join(u' ') + u" became " +
                      Fixed(text).join(u' '));
    return faults;
}
