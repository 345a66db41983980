// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CCardDlg.h"

#include "platform/Platform.h"
#include "speech/Speaker.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace {

// A call carried by an event, and what makes it.
class CallEvent : public QEvent
{
public:
    explicit CallEvent(std::function<void()> call)
        : QEvent(QEvent::User)
        , m_call(std::move(call))
    {}
    void Call() const { m_call(); }

private:
    std::function<void()> m_call;
};

class LateCaller : public QObject
{
public:
    using QObject::QObject;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        static_cast<CallEvent *>(event)->Call();
        return true;
    }
};

} // namespace

// The card window's speech: what the card says comes from CardSpeech, on
// the pieces as shown; the Speaker makes and plays it without making the
// window wait.

void CCardDlg::UseVoiceEngine(std::function<speech::LoadedEngine()> load)
{
    m_speaker = std::make_unique<speech::Speaker>(
        m_platform, load ? std::move(load) : speech::Speaker::DefaultLoader());
    connect(m_speaker.get(), &speech::Speaker::Finished, this, &CCardDlg::OnSpeechFinished);
}

bool CCardDlg::Speaking() const
{
    return m_speaker->Speaking();
}

void CCardDlg::OnSpeak()
{
    ++m_speechTurn; // the key speaks the card as shown now
    if (!ItemShown() || m_itemText.Raw.empty())
        return;
    Speak(m_cardSpeech.UtteranceOf(PiecesShown(), m_itemText.Encoding));
}

void CCardDlg::SpeakWhenShown()
{
    StopSpeechAfterPaint();
    const SpeechWhen when = SpeechWhenAt(m_settings.Speech);
    if (when == SpeechWhen::Never || m_itemText.Raw.empty() || !ItemShown())
        return;
    // The first card waits for the first paint.
    if (!m_painted) {
        m_speakAfterPaint = true;
        return;
    }
    m_speakAfterPaint = false;
    SpeakAfterPaint(
        [this, when] { return m_cardSpeech.WhenShown(PiecesShown(), m_itemText.Encoding, when); });
}

void CCardDlg::SpeakWhenUncovered()
{
    StopSpeechAfterPaint();
    if (m_itemText.Raw.empty() || !ItemShown())
        return;
    SpeakAfterPaint([this] {
        return m_cardSpeech.WhenUncovered(PiecesShown(), m_itemText.Encoding,
                                          SpeechWhenAt(m_settings.Speech));
    });
}

void CCardDlg::StopSpeechAfterPaint()
{
    // Nothing more of the last card is played from now on; its sound stops
    // once this card is painted.
    const quint64 turn = ++m_speechTurn;
    m_speaker->Supersede();
    // A tick of automatic display that waited for the last card's speech
    // is over: the next tick comes at its time.
    m_autoStepWaits = false;
    // Unless the speech key spoke in between.
    AfterPaint([this, turn] {
        if (turn == m_speechTurn)
            m_speaker->Stop();
    });
}

void CCardDlg::SpeakAfterPaint(std::function<std::optional<speech::Utterance>()> utterance)
{
    // Spoken as the card is then; a card shown in between speaks instead.
    const quint64 turn = m_speechTurn;
    AfterPaint([this, turn, utterance = std::move(utterance)] {
        if (turn == m_speechTurn && ItemShown() && !m_itemText.Raw.empty())
            Speak(utterance());
    });
}

void CCardDlg::AfterPaint(std::function<void()> call)
{
    // Posted at the paint's own low priority, after it (its paint was asked
    // for before this): events of one priority come in the order they were
    // posted.
    if (m_speechCaller == nullptr)
        m_speechCaller = new LateCaller(this);
    QCoreApplication::postEvent(m_speechCaller, new CallEvent(std::move(call)),
                                Qt::LowEventPriority);
}

void CCardDlg::Speak(const std::optional<speech::Utterance> &utterance)
{
    if (!utterance || utterance->empty()) {
        m_speaker->Stop();
        return;
    }
    m_speaker->Speak(*utterance);
    if (const std::optional<QString> problem = m_speaker->TakeProblem())
        m_platform.MessageBox(this, *problem, MessageStyle::Ok());
}

void CCardDlg::OnSpeechFinished()
{
    if (const std::optional<QString> problem = m_speaker->TakeProblem())
        m_platform.MessageBox(this, *problem, MessageStyle::Ok());
    // Automatic display turns the card the tick it waited for.
    if (std::exchange(m_autoStepWaits, false) && m_autoDisplay.IsAutomatic())
        OnTimer(AutoDisplayTimerId);
}
