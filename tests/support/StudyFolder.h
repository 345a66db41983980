// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FakePlatform.h"
#include "support/TemporaryStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What the tests of a study run share, with a window or without: decks
// written into a temporary folder, the options a previous run stored, and
// the scripted platform.

// Shift-JIS bytes of the texts the decks are made of.
inline const QByteArray Tokyo = "\x93\x8c\x8b\x9e";           // 東京
inline const QByteArray Osaka = "\x91\xe5\x8d\xe3";           // 大阪
inline const QByteArray Kyoto = "\x8b\x9e\x93\x73";           // 京都
inline const QByteArray Open = "\x81\x75";                    // 「
inline const QByteArray Close = "\x81\x76";                   // 」
inline const QByteArray Square = "\x81\xa0";                  // □
inline const QByteArray Capital = "\x8e\xf1\x93\x73\x82\xcd"; // 首都は
inline const QByteArray Comment = ";\x83\x81\x83\x82\r\n";    // ;メモ

inline QString Sjis(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-31j", QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

// "fact n 「word n」", CR LF.
inline QByteArray Fact(int n)
{
    return "fact " + QByteArray::number(n) + " " + Open + "word " + QByteArray::number(n) + Close +
           "\r\n";
}

// Fact n as the reader reads it: its CR dropped.
inline QByteArray FactItem(int n)
{
    return Fact(n).chopped(2) + "\n";
}

inline QByteArray Facts(int count)
{
    QByteArray deck = Comment;
    for (int i = 1; i <= count; ++i)
        deck += Fact(i);
    return deck;
}

// "item 1" ... "item n", one a line, with comments between.
inline QByteArray NumberedItems(int count)
{
    QByteArray deck = Comment;
    for (int i = 1; i <= count; ++i) {
        deck += "item " + QByteArray::number(i) + "\r\n";
        if (i % 3 == 0)
            deck += Comment + "\r\n";
    }
    return deck;
}

// Comment lines of about `bytes` bytes.
inline QByteArray Filler(int bytes)
{
    QByteArray filler;
    while (filler.size() < bytes)
        filler += "; a comment line that only takes room in the deck\r\n";
    return filler;
}

// A morning of a day of study.
inline QDateTime Day(int day, int hour = 9)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, 0));
}

class StudyFolder
{
protected:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TemporaryStore> m_stored;
    std::unique_ptr<FakePlatform> m_platform;

    QString Path(const QString &name) const { return m_dir->filePath(name); }
    QString Path(const char *name) const { return Path(QString::fromUtf8(name)); }

    void WriteFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Stores the options a previous run left behind.
    void Store(const QString &entry, const QVariant &value)
    {
        QSettings stored(m_stored->file(), QSettings::IniFormat);
        stored.setValue(QStringLiteral("Option/") + entry, value);
    }

    QVariant Stored(const QString &entry) const
    {
        QSettings stored(m_stored->file(), QSettings::IniFormat);
        return stored.value(QStringLiteral("Option/") + entry);
    }

    // Stores path as the deck the run opens.
    void StoreDeck(const QString &path) { Store(QStringLiteral("FileName"), path); }

    // A fresh folder, store and platform for each test.
    void SetUpFolder()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_stored = std::make_unique<TemporaryStore>();
        QVERIFY(m_stored->isValid());
        m_platform = std::make_unique<FakePlatform>();
        m_platform->setProgramFilePath(Path(QStringLiteral("ankifuda")));
        // The user's data folder, where the review store lives, is the
        // test's own.
        qputenv("XDG_DATA_HOME", Path(QStringLiteral("data")).toLocal8Bit());
        // A learner who turned items due first off, and was told of them
        // before: a test that wants them turns them on.
        Store(QStringLiteral("DueFirst"), 0);
        Store(QStringLiteral("DueFirstTold"), 1);
    }

    // A learner on a fresh machine: no option stored at all.
    void ForgetStoredOptions()
    {
        QSettings stored(m_stored->file(), QSettings::IniFormat);
        stored.clear();
    }
};
