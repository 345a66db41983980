// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One message of a Qt Linguist file: its id, its source (the Japanese
// text), its translation and whether the translator has finished it.
struct TsMessage
{
    QByteArray id;
    QString source;
    QString translation;
    bool unfinished = false;
};

// A Qt Linguist file of the program's texts (res/translations), read as the
// tests need it. Reading never stops at a fault: it keeps the good messages
// and lists every problem (XML error, message without id, id given twice,
// message marked obsolete or vanished) in errors.
struct TsFile
{
    QString path;
    QString language;       // the TS element's language attribute
    QString sourceLanguage; // its sourcelanguage attribute
    QList<TsMessage> messages;
    QStringList errors;

    static TsFile read(const QString &path);
    // Every ankifuda_<language>.ts of the source tree, by path.
    static QStringList all();
    // The one of a language ("ja", "en", "zh_CN").
    static TsFile of(const QString &language);

    // The language as the file is named: "zh_CN" for ankifuda_zh_CN.ts.
    QString languageOfName() const;
    const TsMessage *find(const QByteArray &id) const;
};

// What is wrong with the translation of message into language, one line a
// fault, each naming the message: no translation, Japanese left in it, or a
// part changed that must stay: the key after "&", the paragraphs, the
// placeholders %1 and %2, the key after the tab of a menu text, the file
// patterns of a filter.
QStringList TranslationFaults(const TsMessage &message, const QString &language);

// The characters of text that a reader of language could not read because
// they were left in Japanese: kana in any language; kanji, Japanese
// punctuation and full-width forms too where the language writes none of
// them (all but Chinese). Empty when there are none.
QString LeftInJapanese(const QString &text, const QString &language);
