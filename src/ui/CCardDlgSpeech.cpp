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
    const SpeechWhen when = SpeechWhenAt(m_settings.Speech);
    const bool speaks = when != SpeechWhen::Never && !m_itemText.Raw.empty() && ItemShown();
    // The first card waits for the first paint.
    m_speakAfterPaint = speaks && !m_painted;
    if (!speaks || m_speakAfterPaint) {
        StopSpeechAfterPaint();
        return;
    }
    StopSpeechAfterPaint(
        [this, when] { return m_cardSpeech.WhenShown(PiecesShown(), m_itemText.Encoding, when); });
}

void CCardDlg::SpeakWhenUncovered()
{
    if (m_itemText.Raw.empty() || !ItemShown()) {
        StopSpeechAfterPaint();
        return;
    }
    StopSpeechAfterPaint([this] {
        return m_cardSpeech.WhenUncovered(PiecesShown(), m_itemText.Encoding,
                                          SpeechWhenAt(m_settings.Speech));
    });
}

void CCardDlg::StopSpeechAfterPaint(std::function<std::optional<speech::Utterance>()> next)
{
    // Nothing more of the last card is played from now on; its sound stops
    // once this card is painted, and next (if any) is spoken then, as the
    // card is then. A card shown in between, or the speech key, speaks
    // instead.
    const quint64 turn = ++m_speechTurn;
    m_speaker->Supersede();
    // A tick of automatic display that waited for the last card's speech
    // is over: the next tick comes at its time.
    m_autoStepWaits = false;
    AfterPaint([this, turn, next = std::move(next)] {
        if (turn != m_speechTurn)
            return;
        if (next && ItemShown() && !m_itemText.Raw.empty())
            Speak(next());
        else
            m_speaker->Stop();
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
