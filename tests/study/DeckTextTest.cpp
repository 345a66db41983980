// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/DeckText.h"

#include <QTest>

using deck::LineEncoding;

class DeckTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEachLineInItsEncoding_data();
    void readsEachLineInItsEncoding();
};

void DeckTextTest::readsEachLineInItsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("Tokyo\n") << int(LineEncoding::Ascii)
                           << QStringLiteral("Tokyo\n");
    QTest::newRow("shift-jis") << QByteArray("\x81\x75\x93\x8C\x8B\x9E\x81\x76")
                               << int(LineEncoding::ShiftJis) << QStringLiteral("「東京」");
    QTest::newRow("shift-jis half-width")
        << QByteArray("\xC3\xBD") << int(LineEncoding::ShiftJis) << QStringLiteral("ﾃｽ");
    QTest::newRow("utf-8") << QByteArray("「東京」") << int(LineEncoding::Utf8)
                           << QStringLiteral("「東京」");
    QTest::newRow("utf-8 latin") << QByteArray("\xC3\xBD") << int(LineEncoding::Utf8)
                                 << QStringLiteral("ý");
    // Every byte that forms no character is one replacement character; the
    // characters around it are kept.
    QTest::newRow("neither, as shift-jis")
        << QByteArray("a\x80\x93\x8C\xFF\x82") << int(LineEncoding::UndecodableShiftJis)
        << QStringLiteral("a\uFFFD東\uFFFD\uFFFD");
    // In a deck that leans to UTF-8: the same rule in UTF-8; a character
    // cut short is a replacement character a byte.
    QTest::newRow("neither, as utf-8")
        << QByteArray("日本「一」 bad \xFF\xFE end \xE6\x9D") << int(LineEncoding::UndecodableUtf8)
        << QStringLiteral("日本「一」 bad \uFFFD\uFFFD end \uFFFD\uFFFD");
}

void DeckTextTest::readsEachLineInItsEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, text);
    QCOMPARE(DeckText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                      static_cast<LineEncoding>(encoding)),
             text);
}

QTEST_GUILESS_MAIN(DeckTextTest)
#include "DeckTextTest.moc"
