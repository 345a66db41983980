// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CCardDlg.h"

#include "platform/Platform.h"
#include "speech/Speaker.h"

#include <utility>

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
    if (!ItemShown() || m_itemText.Raw.empty())
        return;
    Speak(m_cardSpeech.UtteranceOf(PiecesShown(), m_itemText.Encoding));
}

void CCardDlg::SpeakWhenShown()
{
    m_speaker->Stop();
    const SpeechWhen when = SpeechWhenAt(m_settings.Speech);
    if (when == SpeechWhen::Never || m_itemText.Raw.empty() || !ItemShown())
        return;
    // The first card waits for the first paint.
    if (!m_painted) {
        m_speakAfterPaint = true;
        return;
    }
    m_speakAfterPaint = false;
    Speak(m_cardSpeech.WhenShown(PiecesShown(), m_itemText.Encoding, when));
}

void CCardDlg::SpeakWhenUncovered()
{
    m_speaker->Stop();
    if (m_itemText.Raw.empty() || !ItemShown())
        return;
    Speak(m_cardSpeech.WhenUncovered(PiecesShown(), m_itemText.Encoding,
                                     SpeechWhenAt(m_settings.Speech)));
}

void CCardDlg::Speak(const std::optional<speech::Utterance> &utterance)
{
    if (!utterance || utterance->empty()) {
        m_speaker->Stop();
        OnSpeechFinished();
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
