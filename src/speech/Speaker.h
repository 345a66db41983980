// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/Utterance.h"
#include "speech/VoiceEngine.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class Platform;

namespace speech {

// Speaks what the card asks, never making it wait: the sound is made off
// the window's thread, a clause at a time, and played through the platform
// as soon as the first clause is made, the others after it. A new request, or
// Stop, ends what is being spoken at once. The engine is loaded at the
// first request; when it cannot be, nothing is spoken and the packages to
// install are told once.
class Speaker : public QObject
{
    Q_OBJECT

public:
    using Loader = std::function<LoadedEngine()>;

    explicit Speaker(Platform &platform, Loader load = DefaultLoader(), QObject *parent = nullptr);
    ~Speaker() override;

    static Loader DefaultLoader();

    // Stops what is spoken and speaks utterance.
    void Speak(const Utterance &utterance);
    // Stops what is spoken (the sound, and its making).
    void Stop();
    // Nothing more of what is being made will be played: the cheap half of
    // Stop, for a key's own way to the paint; Stop ends the sound after it.
    void Supersede();
    // From a request until its sound has been played (or could not be).
    bool Speaking() const { return m_speaking; }

    // What to tell the user once the engine could not be loaded, or a
    // sound could not be made; none afterwards.
    std::optional<QString> TakeProblem();

Q_SIGNALS:
    // Speaking became false: all was played, or nothing could be.
    void Finished();

private:
    bool Load();
    // A clause made; last: the request has no more.
    void OnMade(quint64 request, const std::optional<Pcm> &sound, const QString &error, bool last);
    void PlayNext();
    void OnPlayed(quint64 request);
    void End();

    Platform &m_platform;
    Loader m_load;
    std::shared_ptr<const VoiceEngine> m_engine;
    bool m_loadFailed = false;
    bool m_makeFailed = false;
    std::optional<QString> m_problem;
    quint64 m_request = 0;
    std::shared_ptr<std::atomic<bool>> m_cancelled; // of the request being made
    bool m_speaking = false;
    std::vector<Pcm> m_waiting; // clauses made, not played yet
    bool m_playing = false;     // a clause is playing
    bool m_allMade = false;     // the request's last clause was made
};

// Utterance cut into clauses: after each 、。！？ (and their ASCII twins) of
// its texts. A silence stays in the clause it stands in.
std::vector<Utterance> Clauses(const Utterance &utterance);

// The sound of utterance from engine: the texts one after another and a
// hidden word's silence (HiddenWordSilence) for each silence, whatever the
// word. None when cancelled or when a text cannot be made (error says why).
std::optional<Pcm> MakeSound(const VoiceEngine &engine, const Utterance &utterance,
                             const std::atomic<bool> &cancelled, QString &error);

} // namespace speech
