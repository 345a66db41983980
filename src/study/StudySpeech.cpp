// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/StudySpeech.h"

#include "settings/Settings.h"
#include "study/StudySession.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <utility>

namespace {

// The turn of the card's speech that waits for the card's paint.
class AfterPaintEvent : public QEvent
{
public:
    explicit AfterPaintEvent(quint64 turn)
        : QEvent(QEvent::User)
        , Turn(turn)
    {}
    const quint64 Turn;
};

} // namespace

StudySpeech::StudySpeech(StudySession &session, const Settings &settings, Platform &platform,
                         QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_settings(settings)
    , m_platform(platform)
    , m_cardSpeech([&session](std::string_view utf8) { return session.ReadingsOfText(utf8); })
{
    UseVoiceEngine({});
    connect(&session, &StudySession::CardChanged, this, &StudySpeech::OnCardChanged);
    connect(&session, &StudySession::ItemChanged, this, &StudySpeech::OnItemChanged);
    // The card turns once it has been spoken: the step that came too early
    // is taken when the speech ends.
    session.HoldAutomaticStepsWhile([this] {
        if (!m_speaker->Speaking())
            return false;
        m_stepWaits = true;
        return true;
    });
}

StudySpeech::~StudySpeech()
{
    m_session.HoldAutomaticStepsWhile({});
}

void StudySpeech::UseVoiceEngine(speech::Speaker::Loader load)
{
    m_speaker = std::make_unique<speech::Speaker>(
        m_platform, load ? std::move(load) : speech::Speaker::DefaultLoader());
    connect(m_speaker.get(), &speech::Speaker::Finished, this, &StudySpeech::OnFinished);
}

bool StudySpeech::Speaking() const
{
    return m_speaker->Speaking();
}

void StudySpeech::SpeakCard()
{
    ++m_turn; // the key speaks the card as shown now
    if (!CardHasItem())
        return;
    const ShownCard &card = m_session.Card();
    Speak(m_cardSpeech.UtteranceOf(card.Pieces, card.Item.Encoding));
}

void StudySpeech::Stop()
{
    ++m_turn;
    m_stepWaits = false;
    m_speaker->Stop();
}

bool StudySpeech::CardHasItem() const
{
    return m_session.ItemShown() && !m_session.Card().Item.Raw.empty();
}

std::size_t StudySpeech::CoveredPieces() const
{
    const std::vector<deck::ShownPiece> &pieces = m_session.Card().Pieces;
    return static_cast<std::size_t>(
        std::count_if(pieces.begin(), pieces.end(), [](const deck::ShownPiece &piece) {
            return piece.Kind == deck::ShownKind::Covered;
        }));
}

void StudySpeech::OnCardChanged()
{
    // The card comes before what happened to its item: fewer covered
    // pieces on the same item are words uncovered, and an item shown after
    // it speaks instead.
    const std::size_t covered = CoveredPieces();
    const std::size_t coveredBefore = std::exchange(m_covered, covered);
    if (m_speakAfterPaint) {
        if (m_session.FirstCardWasPainted()) {
            m_speakAfterPaint = false;
            SpeakWhenShown();
        }
        return;
    }
    if (!CardHasItem()) {
        // A message of the program in the item's place: nothing to say.
        if (coveredBefore > 0 || Speaking())
            StopAfterPaint();
        return;
    }
    if (covered < coveredBefore)
        StopAfterPaint([this] {
            const ShownCard &card = m_session.Card();
            return m_cardSpeech.WhenUncovered(card.Pieces, card.Item.Encoding,
                                              SpeechWhenAt(m_settings.Speech));
        });
}

void StudySpeech::OnItemChanged()
{
    m_covered = CoveredPieces();
    const bool speaks = SpeechWhenAt(m_settings.Speech) != SpeechWhen::Never && CardHasItem();
    // Nothing of speech is loaded before the first card has been painted.
    m_speakAfterPaint = speaks && !m_session.FirstCardWasPainted();
    if (!speaks || m_speakAfterPaint)
        StopAfterPaint();
    else
        SpeakWhenShown();
}

void StudySpeech::SpeakWhenShown()
{
    StopAfterPaint([this] {
        const ShownCard &card = m_session.Card();
        return m_cardSpeech.WhenShown(card.Pieces, card.Item.Encoding,
                                      SpeechWhenAt(m_settings.Speech));
    });
}

void StudySpeech::StopAfterPaint(Next next)
{
    // Nothing more of the last card is played from now on; its sound stops
    // once this card is painted, and next (if any) is spoken then, as the
    // card is then. A card shown in between, or the speech key, speaks
    // instead.
    const quint64 turn = ++m_turn;
    m_speaker->Supersede();
    // A step of automatic display that waited for the last card's speech
    // is over: the next step comes at its time.
    m_stepWaits = false;
    m_afterPaint = std::move(next);
    // Posted at the paint's own low priority, after it (its paint was asked
    // for before this): events of one priority come in the order they were
    // posted.
    QCoreApplication::postEvent(this, new AfterPaintEvent(turn), Qt::LowEventPriority);
}

bool StudySpeech::event(QEvent *event)
{
    if (event->type() != QEvent::User)
        return QObject::event(event);
    if (static_cast<AfterPaintEvent *>(event)->Turn != m_turn)
        return true;
    if (m_afterPaint && CardHasItem())
        Speak(m_afterPaint());
    else
        m_speaker->Stop();
    return true;
}

void StudySpeech::Speak(const std::optional<speech::Utterance> &utterance)
{
    if (!utterance || utterance->empty()) {
        m_speaker->Stop();
        return;
    }
    m_speaker->Speak(*utterance);
    TellProblem();
}

void StudySpeech::TellProblem()
{
    if (const std::optional<QString> problem = m_speaker->TakeProblem())
        Q_EMIT Problem(*problem);
}

void StudySpeech::OnFinished()
{
    TellProblem();
    // Automatic display turns the card the step it waited for.
    if (std::exchange(m_stepWaits, false) && m_session.Automatic().IsAutomatic())
        m_session.AutomaticStep();
}
