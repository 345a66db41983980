// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"
#include "KnownWordReadings.h"

#include "platform/Wave.h"
#include "speech/Utterance.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QElapsedTimer>
#include <QSet>
#include <QtEndian>

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// A voice whose sound can be read back: one sample a UTF-16 unit of the
// text, at 1000 samples a second, so a hidden word's silence is a run of
// HiddenWordSilence zero samples. Each text takes delayMs to make.
class TextVoice final : public speech::VoiceEngine
{
public:
    explicit TextVoice(int delayMs = 0)
        : m_delayMs(delayMs)
    {}

    std::optional<Pcm> Synthesise(const QString &text, const std::atomic<bool> &,
                                  QString &) const override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(m_delayMs));
        Pcm pcm{1000, 1, {}};
        for (const QChar unit : text) {
            char bytes[2];
            qToLittleEndian(unit.unicode(), bytes);
            pcm.Samples.append(bytes, 2);
        }
        return pcm;
    }

private:
    int m_delayMs;
};

// What a sound played says: its texts, a silence as "_", and the length of
// every silence in milliseconds.
struct Heard
{
    QString text;
    QList<int> silences;
};

Heard HeardIn(const QByteArray &wav)
{
    Heard heard;
    const std::optional<Pcm> pcm = ReadWave(wav);
    if (!pcm)
        return {u"<no wave>"_s, {}};
    int zeros = 0;
    for (qsizetype at = 0; at + 1 < pcm->Samples.size(); at += 2) {
        const auto sample = qFromLittleEndian<quint16>(pcm->Samples.constData() + at);
        if (sample == 0) {
            ++zeros;
            continue;
        }
        if (zeros > 0) {
            heard.text += u'_';
            heard.silences.append(zeros * 1000 / pcm->SampleRate);
            zeros = 0;
        }
        heard.text += QChar(sample);
    }
    if (zeros > 0) {
        heard.text += u'_';
        heard.silences.append(zeros * 1000 / pcm->SampleRate);
    }
    return heard;
}

// Reads 東京, 大阪, 首都 and 京都 as the program's readings would.
class KnownWords final : public reading::ReadingAnalyser
{
public:
    std::vector<reading::KanjiReading> ReadingsOf(std::string_view text) override
    {
        static const KnownWord Words[] = {
            {"首都", "しゅと"},
            {"東京", "とうきょう"},
            {"大阪", "おおさか"},
            {"京都", "きょうと"},
        };
        return ReadingsOfKnownWords(text, Words);
    }
};

// The steps a learner takes, by the keys and buttons of the card.
enum class Step
{
    Next,
    Previous,
    UncoverOne, // "."
    UncoverAll, // "&N"
    SpeakKey,   // "R"
    AutoTick,   // automatic display's timer (started first)
};

// Notes that a widget was painted.
class PaintSeen : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Step>)

// The card speaks: what, when, and that nothing hidden is ever heard.
class CardSpeechTest : public CardWindowFixture
{
    Q_OBJECT

    std::shared_ptr<TextVoice> m_voice = std::make_shared<TextVoice>();
    QStringList m_missing; // the engine cannot be loaded: these are missing
    int m_loads = 0;
    bool m_loadedBeforePaint = false; // the engine was loaded before the first card's paint
    qsizetype m_heardUpTo = 0;        // calls looked at by NewlyHeard

    // asTheProgramStarts: what the first card does not need waits for its
    // paint, as at the program's start.
    void OpenSpeaking(int speech, const QByteArray &deck = ThreeItems(),
                      bool asTheProgramStarts = false)
    {
        WriteFile(u"deck.txt"_s, deck);
        StoreDeck(Path(u"deck.txt"_s));
        Store(u"Speech"_s, speech);
        m_settings = std::make_unique<Settings>();
        m_store = std::make_unique<SettingsStore>();
        m_card = std::make_unique<CCardDlg>(*m_settings, *m_store, *m_platform);
        m_card->UseReadingAnalyser([] {
            reading::LoadedAnalyser loaded;
            loaded.Analyser = std::make_unique<KnownWords>();
            return loaded;
        });
        m_card->UseVoiceEngine([this] {
            ++m_loads;
            m_loadedBeforePaint = !m_card->Session().FirstCardWasPainted();
            speech::LoadedEngine loaded;
            loaded.MissingPackages = m_missing;
            if (m_missing.isEmpty())
                loaded.Engine = m_voice;
            return loaded;
        });
        if (asTheProgramStarts)
            m_card->PaintFirstCardFirst();
        PaintSeen paint;
        m_card->installEventFilter(&paint);
        m_card->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_card.get()));
        m_card->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
        // The first card speaks once the window has been painted.
        QTRY_VERIFY(paint.painted);
        m_card->removeEventFilter(&paint);
    }

    // Waits until the speech asked for has been made, and says what was
    // played since the last look.
    QList<Heard> NewlyHeard()
    {
        // The card's speech is asked for once the window has been painted.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        // Made off the window's thread: a short look at a time.
        QElapsedTimer waited;
        waited.start();
        while (m_card->Speaking() && !m_platform->soundPlaying() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        [&] { QVERIFY(!m_card->Speaking() || m_platform->soundPlaying()); }();
        QList<Heard> heard;
        const QList<FakePlatform::Call> &calls = m_platform->calls();
        for (; m_heardUpTo < calls.size(); ++m_heardUpTo)
            if (calls.at(m_heardUpTo).kind == FakePlatform::Kind::PlaySound)
                heard.append(HeardIn(calls.at(m_heardUpTo).sound));
        return heard;
    }

    void Take(Step step)
    {
        switch (step) {
        case Step::Next:
            m_card->OnNext();
            break;
        case Step::Previous:
            m_card->OnPrevious();
            break;
        case Step::UncoverOne:
            QTest::keyClick(m_card.get(), Qt::Key_Period);
            break;
        case Step::UncoverAll:
            m_card->OnShowOriginal();
            break;
        case Step::SpeakKey:
            QTest::keyClick(m_card.get(), Qt::Key_R);
            break;
        case Step::AutoTick:
            m_platform->finishSound(); // the card turns once spoken
            m_platform->tickTimers();
            break;
        }
    }

private Q_SLOTS:
    void init()
    {
        CardWindowFixture::init();
        m_voice = std::make_shared<TextVoice>();
        m_missing.clear();
        m_loads = 0;
        m_loadedBeforePaint = false;
        m_heardUpTo = 0;
    }

    void theKeySpeaksTheCardAsShownAHiddenWordAsAFixedSilence()
    {
        OpenSpeaking(0);
        QVERIFY(NewlyHeard().isEmpty()); // never by itself: the default
        QCOMPARE(m_loads, 0);

        QTest::keyClick(m_card.get(), Qt::Key_R);
        QList<Heard> heard = NewlyHeard();
        QCOMPARE(heard.size(), 1);
        // The program's readings, not the kanji; the hidden word is silent.
        QCOMPARE(heard[0].text, u"しゅとは_"_s);
        QCOMPARE(heard[0].silences, QList<int>{int(speech::HiddenWordSilence.count())});

        m_card->OnShowOriginal();
        QVERIFY(NewlyHeard().isEmpty());
        QTest::keyClick(m_card.get(), Qt::Key_R);
        heard = NewlyHeard();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0].text, u"しゅとはとうきょう"_s);

        // Another hidden word, of another length: the same silence.
        m_card->OnNext();
        QTest::keyClick(m_card.get(), Qt::Key_R);
        heard = NewlyHeard();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0].text, u"_"_s);
        QCOMPARE(heard[0].silences, QList<int>{int(speech::HiddenWordSilence.count())});
        QCOMPARE(m_loads, 1);
    }

    void theSettingSaysWhenTheCardSpeaksByItself_data()
    {
        QTest::addColumn<int>("speech");
        QTest::addColumn<QStringList>("whenShown");     // the first card, then the next
        QTest::addColumn<QStringList>("whenUncovered"); // after "."
        QTest::newRow("never") << 0 << QStringList{} << QStringList{};
        QTest::newRow("shown") << 1 << QStringList{u"しゅとは_"_s, u"_"_s} << QStringList{};
        QTest::newRow("uncovered") << 2 << QStringList{} << QStringList{u"おおさか"_s};
        QTest::newRow("both") << 3 << QStringList{u"しゅとは_"_s, u"_"_s}
                              << QStringList{u"おおさか"_s};
    }

    void theSettingSaysWhenTheCardSpeaksByItself()
    {
        QFETCH(int, speech);
        QFETCH(QStringList, whenShown);
        QFETCH(QStringList, whenUncovered);
        OpenSpeaking(speech);
        QStringList shown;
        // Spoken after the first paint, never before it.
        for (const Heard &heard : NewlyHeard())
            shown.append(heard.text);
        m_card->OnNext();
        for (const Heard &heard : NewlyHeard())
            shown.append(heard.text);
        QCOMPARE(shown, whenShown);
        QTest::keyClick(m_card.get(), Qt::Key_Period);
        QStringList uncovered;
        for (const Heard &heard : NewlyHeard())
            uncovered.append(heard.text);
        QCOMPARE(uncovered, whenUncovered);
    }

    // Whatever the keys, in whatever order, nothing hidden is heard: a
    // hidden word is heard only once the card shows it.
    void nothingHiddenIsEverHeard_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        using S = Step;
        const QList<QList<Step>> orders{
            {S::SpeakKey, S::UncoverOne, S::SpeakKey, S::Next, S::SpeakKey},
            {S::UncoverOne, S::Next, S::UncoverAll, S::Previous, S::SpeakKey},
            {S::UncoverAll, S::Previous, S::Next, S::Next, S::UncoverOne, S::Previous},
            {S::Next, S::Previous, S::UncoverOne, S::UncoverAll, S::SpeakKey, S::Next},
            {S::Next, S::Next, S::Next, S::SpeakKey, S::UncoverAll, S::Next, S::SpeakKey},
            {S::AutoTick, S::AutoTick, S::SpeakKey, S::AutoTick, S::AutoTick, S::AutoTick},
            {S::UncoverOne, S::AutoTick, S::UncoverOne, S::AutoTick, S::SpeakKey},
            {S::SpeakKey, S::Next, S::UncoverOne, S::Previous, S::SpeakKey, S::UncoverAll},
        };
        for (int speech = 0; speech <= 3; ++speech)
            for (qsizetype i = 0; i < orders.size(); ++i)
                QTest::addRow("speech %d, order %lld", speech, static_cast<long long>(i))
                    << orders[i];
        // And every order of four of the learner's own steps, with the card
        // spoken both when shown and when uncovered.
        const QList<Step> own{S::Next, S::Previous, S::UncoverOne, S::UncoverAll, S::SpeakKey};
        int row = 0;
        for (const Step a : own)
            for (const Step b : own)
                for (const Step c : own)
                    for (const Step d : own) {
                        const QList<Step> steps{a, b, c, d};
                        if (QSet<Step>(steps.begin(), steps.end()).size() == 4)
                            QTest::addRow("speech 3, every order %d", row++) << steps;
                    }
    }

    void nothingHiddenIsEverHeard()
    {
        QFETCH(QList<Step>, steps);
        const int speech = QString::fromLatin1(QTest::currentDataTag()).mid(7, 1).toInt();
        OpenSpeaking(speech);
        if (steps.contains(Step::AutoTick)) {
            m_platform->queueStartTimer(true);
            Click(Id::AutoManual);
        }
        const auto check = [&](const QString &when) {
            const QString shown = Text(Id::ItemText);
            for (const Heard &heard : NewlyHeard()) {
                for (const auto &[word, kana] :
                     {std::pair{u"東京"_s, u"とうきょう"_s}, std::pair{u"大阪"_s, u"おおさか"_s}}) {
                    const bool heardIt = heard.text.contains(word) || heard.text.contains(kana);
                    QVERIFY2(!heardIt || shown.contains(word),
                             qPrintable(when + u": heard "_s + heard.text + u" on "_s + shown));
                }
                for (const int silence : heard.silences)
                    QCOMPARE(silence, int(speech::HiddenWordSilence.count()));
            }
        };
        check(u"shown"_s);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            Take(steps[i]);
            check(u"step "_s + QString::number(i));
        }
    }

    void theNextCardSpeaksAtOnceAndTheLastOneIsNeverHeardAfterIt()
    {
        m_voice = std::make_shared<TextVoice>(150);
        OpenSpeaking(1);
        // The first card is being made when the learner goes on.
        QTRY_VERIFY(m_card->Speaking());
        m_card->OnNext();
        m_card->OnShowOriginal();
        QTest::qWait(400);
        QList<Heard> heard = NewlyHeard();
        QCOMPARE(heard.size(), 0); // shown as "&N" left it: no speech when uncovered

        // Playing, then the next card: the sound stops at once, the next one plays.
        m_card->OnNext();
        QTRY_VERIFY(m_platform->soundPlaying());
        heard = NewlyHeard();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0].text, u"きょうと"_s);
        const qsizetype before = m_platform->callsOf(FakePlatform::Kind::StopSound).size();
        m_card->OnFirst();
        // Stopped once the card is painted, before anything else is done.
        QCoreApplication::processEvents();
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::StopSound).size(), before + 1);
        QVERIFY(!m_platform->soundPlaying());
        heard = NewlyHeard();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0].text, u"しゅとは_"_s);
    }

    // The first clause plays as soon as it is made, the next once it has
    // been played: the learner hears the card at once.
    void theCardIsPlayedAClauseAtATime()
    {
        OpenSpeaking(1, "きょうは、「東京」です。\n"_ba);
        QList<Heard> heard = NewlyHeard();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0].text, u"きょうは、"_s);
        m_platform->finishSound();
        heard = NewlyHeard();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0].text, u"_です。"_s);
        QCOMPARE(heard[0].silences, QList<int>{int(speech::HiddenWordSilence.count())});
        QVERIFY(m_card->Speaking());
        m_platform->finishSound();
        QVERIFY(!m_card->Speaking());
        QVERIFY(NewlyHeard().isEmpty());
    }

    void atTheProgramsStartTheFirstCardSpeaksOnceItHasBeenPainted()
    {
        OpenSpeaking(1, ThreeItems(), true);
        QCOMPARE(NewlyHeard().size(), 1);
        QCOMPARE(m_loads, 1);
        QVERIFY(!m_loadedBeforePaint);
    }

    void automaticDisplayTurnsTheCardOnceItIsSpoken()
    {
        OpenSpeaking(1);
        QCOMPARE(NewlyHeard().size(), 1);
        m_platform->queueStartTimer(true);
        Click(Id::AutoManual);
        QVERIFY(m_platform->soundPlaying());
        m_platform->tickTimers(3);
        QCOMPARE(Number(), u" No.  1 "_s); // still speaking
        m_platform->finishSound();
        QCOMPARE(Number(), u" No.  2 "_s);
        QCOMPARE(NewlyHeard().size(), 1);
        m_platform->finishSound();
        m_platform->tickTimers();
        QCOMPARE(Number(), u" No.  3 "_s);
    }

    void withoutTheEngineTheCardStudiesAsBeforeAndSaysOnceWhatToInstall()
    {
        m_missing = {u"open-jtalk"_s, u"hts-voice-nitech-jp-atr503-m001"_s};
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        OpenSpeaking(3);
        QTest::keyClick(m_card.get(), Qt::Key_R);
        m_card->OnNext();
        QTest::keyClick(m_card.get(), Qt::Key_Period);
        QVERIFY(NewlyHeard().isEmpty());
        const QList<FakePlatform::Call> messages =
            m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, res::LoadString(res::StringId::SpeechNeedsPackages)
                                       .arg(u"open-jtalk hts-voice-nitech-jp-atr503-m001"_s));
        QCOMPARE(Number(), u" No.  2 "_s);
        QCOMPARE(m_loads, 1);
    }
};

QTEST_MAIN(CardSpeechTest)
#include "CardSpeechTest.moc"
