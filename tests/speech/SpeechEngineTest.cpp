// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Wave.h"
#include "speech/OpenJTalkEngine.h"
#include "speech/Speaker.h"

#include <QtEndian>
#include <QTest>

#include <cstdlib>

#include <atomic>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The voice engine as installed: it needs open-jtalk, its dictionary and
// the voice (scripts/setup installs them); without them every case skips.
class SpeechEngineTest : public QObject
{
    Q_OBJECT

    std::shared_ptr<const speech::VoiceEngine> m_engine;

    std::optional<Pcm> Sound(const speech::Utterance &utterance)
    {
        const std::atomic<bool> cancelled{false};
        QString error;
        std::optional<Pcm> sound = speech::MakeSound(*m_engine, utterance, cancelled, error);
        [&] { QVERIFY2(sound, qPrintable(error)); }();
        return sound;
    }

private Q_SLOTS:
    void init()
    {
        const speech::LoadedEngine loaded = speech::OpenJTalkEngine::Load();
        if (!loaded.Engine)
            QSKIP(qPrintable(u"the engine is not installed, missing: "_s +
                             loaded.MissingPackages.join(u' ')));
        m_engine = loaded.Engine;
    }

    void aKnownSentenceSoundsForAPlausibleTime()
    {
        // 18 morae at an ordinary pace: about two seconds.
        const std::optional<Pcm> sound =
            Sound({{speech::SpeechPart::Kind::Text, u"きょうは いい てんきですね"_s}});
        QVERIFY(sound);
        QCOMPARE(sound->Channels, 1);
        QVERIFY2(sound->Duration() > 1200ms && sound->Duration() < 4000ms,
                 qPrintable(QString::number(sound->Duration().count())));
        // Not silence: the voice is heard.
        int loud = 0;
        for (qsizetype at = 0; at + 1 < sound->Samples.size(); at += 2)
            loud += std::abs(qFromLittleEndian<qint16>(sound->Samples.constData() + at)) > 1000;
        QVERIFY(loud > sound->SampleRate / 10);
    }

    // The hidden word adds its silence, and nothing else: the same for a
    // short word and a long one.
    void aHiddenWordAddsOneFixedSilence()
    {
        using speech::SpeechPart;
        const std::optional<Pcm> without = Sound({{SpeechPart::Kind::Text, u"しゅとは"_s}});
        const std::optional<Pcm> with =
            Sound({{SpeechPart::Kind::Text, u"しゅとは"_s}, {SpeechPart::Kind::Silence, {}}});
        QVERIFY(without && with);
        QCOMPARE(with->Duration() - without->Duration(), speech::HiddenWordSilence);
        // The added samples are silent.
        const QByteArray added = with->Samples.sliced(without->Samples.size());
        QCOMPARE(added.count('\0'), added.size());
    }

    void theEngineStopsWhenCancelled()
    {
        const std::atomic<bool> cancelled{true};
        QString error;
        QVERIFY(!m_engine->Synthesise(u"きょうは いい てんきですね"_s, cancelled, error));
    }
};

QTEST_GUILESS_MAIN(SpeechEngineTest)
#include "SpeechEngineTest.moc"
