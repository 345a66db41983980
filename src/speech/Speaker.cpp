// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/Speaker.h"

#include "platform/Platform.h"
#include "speech/OpenJTalkEngine.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QPointer>
#include <QThreadPool>

#include <utility>

using namespace Qt::StringLiterals;

namespace speech {

namespace {

// The format of a sound that is all silence: the engine's own.
constexpr int SilenceRate = 48000;

} // namespace

// Parts go into the last clause until a mark closes it, so a text without a mark shares its clause
// with the part after it. "はい。。いいえ" gives "はい。。" and "いいえ": the marks stay with the text before
// them.
std::vector<Utterance> Clauses(const Utterance &utterance)
{
    static const QString Ends = QStringLiteral("、。！？!?,.");
    std::vector<Utterance> clauses(1);
    for (const SpeechPart &part : utterance) {
        if (part.Kind != SpeechPart::Kind::Text) {
            clauses.back().push_back(part);
            continue;
        }
        qsizetype begin = 0;
        for (qsizetype i = 0; i < part.Text.size(); ++i) {
            if (!Ends.contains(part.Text[i]))
                continue;
            // A run of marks ends the clause once.
            while (i + 1 < part.Text.size() && Ends.contains(part.Text[i + 1]))
                ++i;
            clauses.back().push_back({SpeechPart::Kind::Text, part.Text.mid(begin, i + 1 - begin)});
            clauses.emplace_back();
            begin = i + 1;
        }
        if (begin < part.Text.size())
            clauses.back().push_back({SpeechPart::Kind::Text, part.Text.mid(begin)});
    }
    // A text ending in a mark has opened a clause that nothing filled. An empty utterance likewise
    // gives no clauses at all.
    if (clauses.back().empty())
        clauses.pop_back();
    return clauses;
}

// Works in two passes, because the sample rate and channels are known only after the first text is
// made, while a silence may stand before it. The first pass keeps one entry in texts for each
// part, so that both passes share an index.
std::optional<Pcm> MakeSound(const VoiceEngine &engine, const Utterance &utterance,
                             const std::atomic<bool> &cancelled, QString &error)
{
    std::vector<std::optional<Pcm>> texts;
    int rate = 0;
    int channels = 1;
    for (const SpeechPart &part : utterance) {
        // Silences and blank texts get an empty entry, which keeps the indexes in step; the engine
        // is not asked for them.
        if (part.Kind != SpeechPart::Kind::Text || part.Text.trimmed().isEmpty()) {
            texts.emplace_back();
            continue;
        }
        std::optional<Pcm> sound = engine.Synthesise(part.Text, cancelled, error);
        if (!sound || cancelled.load())
            return std::nullopt;
        // The first text made sets the format of the whole sound.
        if (rate == 0) {
            rate = sound->SampleRate;
            channels = sound->Channels;
        }
        texts.push_back(std::move(sound));
    }
    Pcm out{rate == 0 ? SilenceRate : rate, channels, {}};
    for (std::size_t i = 0; i < utterance.size(); ++i) {
        if (utterance[i].Kind == SpeechPart::Kind::Silence)
            AppendSilence(out, HiddenWordSilence);
        else if (texts[i] && texts[i]->SampleRate == out.SampleRate &&
                 texts[i]->Channels == out.Channels)
            out.Samples.append(texts[i]->Samples);
    }
    return out;
}

Speaker::Speaker(Platform &platform, Loader load, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_load(std::move(load))
{}

Speaker::~Speaker()
{
    // A sound being made is dropped; the one playing stops.
    if (m_cancelled)
        m_cancelled->store(true);
    if (m_speaking)
        m_platform.StopSound();
}

Speaker::Loader Speaker::DefaultLoader()
{
    return [] { return OpenJTalkEngine::Load(); };
}

// Tries the loader once at most: the engine is kept, and a failure is remembered, so later
// requests return false without another try or another message.
bool Speaker::Load()
{
    if (m_engine)
        return true;
    if (m_loadFailed)
        return false;
    LoadedEngine loaded = m_load();
    if (!loaded.Engine) {
        m_loadFailed = true;
        m_problem = res::LoadString(res::StringId::SpeechNeedsPackages)
                        .arg(loaded.MissingPackages.join(u' '));
        return false;
    }
    m_engine = std::move(loaded.Engine);
    return true;
}

// Starts a pool job that makes the clauses in order and posts each to OnMade on this object's
// thread. From there OnMade and PlayNext play them, so the first can sound while the next is being
// made.
void Speaker::Speak(const Utterance &utterance)
{
    Stop();
    if (!Load())
        return;
    // The number travels with the job and with each playing sound; a callback carrying an older
    // one is ignored.
    const quint64 request = ++m_request;
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    m_speaking = true;
    m_waiting.clear();
    m_playing = false;
    m_allMade = false;
    // The job holds its own engine, clauses and cancel flag, and reaches the speaker only through
    // a QPointer, so it may outlast the speaker.
    QThreadPool::globalInstance()->start([engine = m_engine, clauses = Clauses(utterance),
                                          cancelled = m_cancelled, request,
                                          self = QPointer<Speaker>(this)] {
        for (std::size_t i = 0; i < clauses.size(); ++i) {
            QString error;
            std::optional<Pcm> sound = MakeSound(*engine, clauses[i], *cancelled, error);
            if (cancelled->load())
                return;
            // A clause that cannot be made also ends the job, and OnMade then ends the request.
            const bool last = i + 1 == clauses.size() || !sound;
            // Back on the window's thread; a speaker gone by then hears nothing.
            QMetaObject::invokeMethod(
                self.data(),
                [self, request, sound = std::move(sound), error, last] {
                    if (self)
                        self->OnMade(request, sound, error, last);
                },
                Qt::QueuedConnection);
            if (last)
                return;
        }
    });
}

void Speaker::OnMade(quint64 request, const std::optional<Pcm> &sound, const QString &error,
                     bool last)
{
    // The number differs after Stop, Supersede or a newer Speak. m_speaking is false once the
    // request has ended, for instance because a clause could not be played while later ones were
    // still being made.
    if (request != m_request || !m_speaking)
        return;
    if (!sound) {
        // m_makeFailed is not cleared again, so only the first such failure is reported.
        if (!m_makeFailed)
            m_problem = res::LoadString(res::StringId::SpeechFailed).arg(error);
        m_makeFailed = true;
        End();
        return;
    }
    m_allMade = last;
    if (last)
        m_cancelled.reset();
    m_waiting.push_back(*sound);
    // While a clause is playing, OnPlayed fetches this one when its turn comes.
    if (!m_playing)
        PlayNext();
}

void Speaker::PlayNext()
{
    // Either all clauses have been played, or playing has overtaken the making. In the second case
    // the request stays open, and the next OnMade starts playing again because m_playing is false.
    if (m_waiting.empty()) {
        m_playing = false;
        if (m_allMade)
            End();
        return;
    }
    const Pcm next = std::move(m_waiting.front());
    m_waiting.erase(m_waiting.begin());
    m_playing = true;
    const quint64 request = m_request;
    if (!m_platform.PlaySound(WriteWave(next), [this, request] { OnPlayed(request); }))
        End();
}

void Speaker::OnPlayed(quint64 request)
{
    if (request == m_request && m_speaking)
        PlayNext();
}

// The state is cleared before the signal, so a slot sees Speaking() false and may call Speak at
// once.
void Speaker::End()
{
    m_speaking = false;
    m_playing = false;
    m_waiting.clear();
    Q_EMIT Finished();
}

// m_speaking and the flag are left in place, so the current sound plays on until Stop, which still
// sees that there is a sound to end.
void Speaker::Supersede()
{
    ++m_request;
    if (m_cancelled)
        m_cancelled->store(true);
}

// The number moves on before the sound is stopped, so a late callback of that sound starts
// nothing. Finished is not emitted here.
void Speaker::Stop()
{
    ++m_request;
    if (m_cancelled)
        m_cancelled->store(true);
    // The job shares the flag and still sees it set after this pointer lets go.
    m_cancelled.reset();
    m_waiting.clear();
    m_playing = false;
    if (m_speaking) {
        m_speaking = false;
        m_platform.StopSound();
    }
}

std::optional<QString> Speaker::TakeProblem()
{
    return std::exchange(m_problem, std::nullopt);
}

} // namespace speech
