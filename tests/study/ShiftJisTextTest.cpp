// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/ShiftJisText.h"

#include "deck/ShiftJis.h"

#include <QList>
#include <QStringDecoder>
#include <QTest>

#include <random>

// FromShiftJis reads code page 932 from its own tables; Qt's windows-31j
// decoder (ICU) is the reference it must match on every text, replacement
// characters and all.
class ShiftJisTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The bodies stand below the helpers they use. Qt Test runs a slot once for each row of the
    // slot of the same name with _data added.
    void readsAsTheReferenceDecoder_data();
    void readsAsTheReferenceDecoder();
    void readsKnownTexts_data();
    void readsKnownTexts();
};

namespace {

QString Reference(const QByteArray &bytes)
{
    // A new decoder for each text, so that a lead byte left over at the end of one cannot join the
    // first byte of the next.
    QStringDecoder decoder("windows-31j", QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

QString Decoded(const QByteArray &bytes)
{
    // The size is passed along because the texts may hold NUL bytes, where a plain C string would
    // end.
    return FromShiftJis(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Writes a text as its UTF-16 units in hex, so that control and replacement characters can be told
// apart in a message: "a" followed by U+001A gives [0061 001A], an empty text [].
QString Units(const QString &text)
{
    QStringList units;
    for (const QChar c : text) {
        units << QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    }
    return u'[' + units.join(u' ') + u']';
}

QList<QByteArray> SingleBytes()
{
    QList<QByteArray> texts;
    for (int b = 0; b < 256; ++b) {
        texts << QByteArray(1, static_cast<char>(b));
    }
    return texts;
}

QList<QByteArray> Pairs()
{
    QList<QByteArray> texts;
    // The high byte comes first: 0x938C gives the bytes 93 8C. Pairs whose first byte is no lead
    // byte are included, so two characters in a row are covered as well.
    for (int pair = 0; pair < 0x10000; ++pair) {
        const char bytes[] = {static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)};
        // The array has no closing NUL, so its length must be given.
        texts << QByteArray(bytes, 2);
    }
    return texts;
}

// A lead byte at the end of a text after ASCII, after a pair, after a broken
// pair and after another lead byte.
QList<QByteArray> LeadBytesAtTheEnd()
{
    QList<QByteArray> texts;
    for (int lead = 0; lead < 256; ++lead) {
        if (!deck::IsLeadByte(static_cast<unsigned char>(lead))) {
            continue;
        }
        const char b = static_cast<char>(lead);
        // A lead byte is also a valid trail byte, so two of them form a pair and the third in
        // QByteArray(3, b) is the one left alone at the end. In 93 0A the second byte is no trail
        // byte, which makes the broken pair.
        texts << QByteArray("abc") + b << QByteArray("\x93\x8C") + b << QByteArray("\x93\x0A") + b
              << QByteArray(2, b) << QByteArray(3, b);
    }
    return texts;
}

// Random texts from a fixed seed: uniform bytes, and bytes drawn mostly
// from lead and trail bytes so that long runs of pairs, broken pairs and
// stray bytes mix.
QList<QByteArray> RandomTexts(std::size_t length, int count)
{
    std::mt19937 random(932);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> leadByte(0x81, 0x9F);
    std::uniform_int_distribution<int> choice(0, 9);
    // The bounds are inclusive, so an empty text can come up too.
    std::uniform_int_distribution<std::size_t> lengths(0, length);
    QList<QByteArray> texts;
    for (int i = 0; i < count; ++i) {
        const bool uniform = i % 2 == 0;
        QByteArray text;
        // The length is drawn once, as the loop begins, and then counted down.
        for (std::size_t n = lengths(random); n > 0; --n) {
            const int c = choice(random);
            // In the mixed texts c decides: 0 to 2 give a lead byte from 81 to 9F, moved up to E0
            // to FE when c is 0; 3 to 5 give 40 to FC, the trail bytes and 7F among them; 6 gives
            // ASCII; 7 to 9 give any byte.
            const int b = uniform || c > 6 ? anyByte(random)
                          : c < 3          ? leadByte(random) + (c == 0 ? 0x5F : 0)
                          : c < 6          ? 0x40 + anyByte(random) % 0xBD
                                           : anyByte(random) % 0x80;
            text += static_cast<char>(b);
        }
        texts << text;
    }
    return texts;
}

} // namespace

void ShiftJisTextTest::readsAsTheReferenceDecoder_data()
{
    QTest::addColumn<QList<QByteArray>>("texts");

    QTest::newRow("every single byte") << SingleBytes();
    // All 65,536 pairs share one row, so the test slot loops over the texts itself.
    QTest::newRow("every pair of bytes") << Pairs();
    QTest::newRow("a lead byte at the end") << LeadBytesAtTheEnd();
    QTest::newRow("short random texts") << RandomTexts(40, 4000);
    QTest::newRow("long random texts") << RandomTexts(200'000, 6);
}

void ShiftJisTextTest::readsAsTheReferenceDecoder()
{
    QFETCH(QList<QByteArray>, texts);
    for (const QByteArray &bytes : texts) {
        const QString expected = Reference(bytes);
        const QString decoded = Decoded(bytes);
        if (decoded != expected) {
            // The first unit that differs. Where one text is only the beginning of the other, this
            // is the length of the shorter: "ab" against "abc" gives 2, and the message shows []
            // against [0063].
            const qsizetype at = [&] {
                qsizetype i = 0;
                while (i < decoded.size() && i < expected.size() && decoded[i] == expected[i]) {
                    ++i;
                }
                return i;
            }();
            // Cut to 64 bytes and 8 units, as a text can be 200,000 bytes long; the difference may
            // lie behind the bytes shown.
            const QString why = u"bytes "_qs + QString::fromLatin1(bytes.left(64).toHex(' ')) +
                                u" differ from unit "_qs + QString::number(at) + u": read as "_qs +
                                Units(decoded.mid(at, 8)) + u", expected "_qs +
                                Units(expected.mid(at, 8));
            QFAIL(qPrintable(why));
        }
    }
}

// What the reference decoder was measured to do, written out.
void ShiftJisTextTest::readsKnownTexts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("kanji and kana")
        << QByteArray("\x81\x75\x93\x8C\x8B\x9E\x81\x76 \xC3\xBD") << u"「東京」 ﾃｽ"_qs;
    QTest::newRow("NEC and IBM extensions")
        << QByteArray("\x87\x40\x87\x8A\xFA\x40\xED\x40") << u"①㈱ⅰ纊"_qs;
    // The length 5 keeps the bytes after the NUL. Three control bytes change places: 1A reads as
    // 001C, 1C as 007F and 7F as 001A.
    QTest::newRow("NUL and the control bytes read crosswise")
        << QByteArray("a\0\x1A\x1C\x7F", 5) << u"a\u0000\u001C\u007F\u001A"_qs;
    QTest::newRow("bytes that are no character")
        << QByteArray("\x80\xA0\xFD\xFE\xFF") << u"\u001A\u001A\u001A\u001A\u001A"_qs;
    // A well-formed pair without a character gives one U+FFFD for both bytes, not the U+001A of a
    // broken one.
    QTest::newRow("a pair with nothing assigned")
        << QByteArray("\x85\x40\xEB\xA1x") << u"\uFFFD\uFFFDx"_qs;
    // Only the lead byte is replaced; the byte after it is read again by itself. So 93 20 gives
    // U+001A and a space, while 7F and FD each give a U+001A of their own.
    QTest::newRow("a lead byte before a byte that is no trail byte")
        << QByteArray("\x93\x20\x93\x7F\x93\xFD") << u"\u001A \u001A\u001A\u001A\u001A"_qs;
    // The lead byte left over is dropped without a replacement character.
    QTest::newRow("a lead byte at the end") << QByteArray("\x93\x8C\x93") << u"東"_qs;
}

void ShiftJisTextTest::readsKnownTexts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Units(Decoded(bytes)), Units(text));
}

QTEST_GUILESS_MAIN(ShiftJisTextTest)
#include "ShiftJisTextTest.moc"
