// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Wave.h"

#include <QTest>

using namespace std::chrono_literals;

// WAV files of 16-bit PCM, as the engine writes them and the platform plays them.
class WaveTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aWaveReadsBackAsWritten()
    {
        // Four different bytes make two samples, so a swapped byte order or a lost sample would
        // show.
        const Pcm pcm{48000, 1, QByteArray("\x01\x02\x03\x04", 4)};
        QCOMPARE(ReadWave(WriteWave(pcm)), pcm);
    }

    void silenceIsAsLongAsAsked()
    {
        Pcm pcm{48000, 1, {}};
        AppendSilence(pcm, 700ms);
        // 700 ms at 48000 samples a second is 33600 samples, and at two bytes each 67200 bytes.
        QCOMPARE(pcm.Samples.size(), 48000 * 7 / 10 * 2);
        QCOMPARE(pcm.Duration(), 700ms);
    }

    void anythingElseIsRefused_data()
    {
        QTest::addColumn<QByteArray>("wav");
        QByteArray eightBit = WriteWave(Pcm{8000, 1, QByteArray(4, '\x10')});
        eightBit[34] = 8; // bits per sample
        QTest::newRow("8-bit") << eightBit;
        QTest::newRow("no RIFF") << QByteArray("RIFX....WAVE");
        // The first 30 bytes end inside the format chunk, before the bits per sample at byte 34.
        QTest::newRow("cut short") << WriteWave(Pcm{8000, 1, {}}).first(30);
        QByteArray noFormat = WriteWave(Pcm{8000, 1, QByteArray(4, '\x10')});
        // Byte 12 starts the id of the format chunk; under another id, the samples come with no
        // format to read them by.
        noFormat.replace(12, 4, "junk");
        QTest::newRow("data before its format") << noFormat;
    }

    void anythingElseIsRefused()
    {
        QFETCH(QByteArray, wav);
        QVERIFY(!ReadWave(wav));
    }
};

QTEST_GUILESS_MAIN(WaveTest)
#include "WaveTest.moc"
