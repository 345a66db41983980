// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/Speaker.h"
#include "study/CardSpeech.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

class Platform;
class StudySession;
struct Settings;

// The card of a study session speaks: the speech key speaks it as shown,
// and the Speech setting has it speak by itself when an item is shown or
// words of it are uncovered. What is said is CardSpeech's, of the card's
// pieces as shown (a covered piece a fixed silence). Whatever the session
// shows next stops the last card's speech; the new one is asked for once
// the card has been painted, and the first card of a start waits for the
// session's first paint. Automatic display holds its step until the card
// has been spoken.
class StudySpeech : public QObject
{
    Q_OBJECT

public:
    StudySpeech(StudySession &session, const Settings &settings, Platform &platform,
                QObject *parent = nullptr);
    ~StudySpeech() override;

    // The engine is loaded by load (the one installed unless a test gives
    // another) at the first speech.
    void UseVoiceEngine(speech::Speaker::Loader load);
    // The speech key: the card as it is shown now.
    void SpeakCard();
    // The end of the run: nothing more is heard.
    void Stop();
    bool Speaking() const;

Q_SIGNALS:
    // Something to tell the learner: the engine is missing, or a sound could
    // not be made.
    void Problem(const QString &text);

protected:
    bool event(QEvent *event) override;

private:
    using Next = std::function<std::optional<speech::Utterance>()>;

    void OnCardChanged();
    void OnItemChanged();
    // What is spoken stops at once, and its sound once the card is painted;
    // next (if any) is spoken then, of the card as it is then.
    void StopAfterPaint(Next next = {});
    void Speak(const std::optional<speech::Utterance> &utterance);
    void TellProblem();
    void OnFinished();
    bool CardHasItem() const;
    void SpeakWhenShown();
    std::size_t CoveredPieces() const;

    StudySession &m_session;
    const Settings &m_settings;
    Platform &m_platform;
    CardSpeech m_cardSpeech;
    std::unique_ptr<speech::Speaker> m_speaker;
    quint64 m_turn = 0;             // the card's speech asked for last
    Next m_afterPaint;              // what the turn speaks after the paint
    std::size_t m_covered = 0;      // covered pieces of the card last seen
    bool m_stepWaits = false;       // automatic display's step waits for the speech
    bool m_speakAfterPaint = false; // the first card speaks once it is painted
};
