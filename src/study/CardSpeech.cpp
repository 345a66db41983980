// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/CardSpeech.h"

#include "study/DeckText.h"

#include <utility>

using speech::SpeechPart;

// Turns the pieces of a card into an utterance of spoken texts and silences. WhenShown and
// WhenUncovered test the setting first and then hand over to UtteranceOf, which decodes each run
// between covered pieces and has ReadAloud put kana in place of kanji. A setting outside 0 to 3
// counts as Never.
SpeechWhen SpeechWhenAt(int speech)
{
    return speech >= 0 && speech <= 3 ? static_cast<SpeechWhen>(speech) : SpeechWhen::Never;
}

CardSpeech::CardSpeech(Readings readings)
    : m_readings(std::move(readings))
{}

QString CardSpeech::ReadAloud(const QString &text) const
{
    if (!m_readings)
        return text;
    // The runs are given in UTF-8 byte positions, so the splicing is done on these bytes and not
    // on the UTF-16 text.
    const QByteArray utf8 = text.toUtf8();
    const std::string_view view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    std::string spoken;
    std::size_t at = 0;
    for (const reading::KanjiReading &run : m_readings(view)) {
        // Skips a run that overlaps the one before or reaches past the text, so that substr stays
        // in range; its kanji are then copied unchanged. After a run ending at 6, one beginning at
        // 3 is dropped.
        if (run.Begin < at || run.End > view.size() || run.Begin > run.End)
            continue;
        spoken.append(view.substr(at, run.Begin - at));
        spoken.append(run.Kana);
        at = run.End;
    }
    spoken.append(view.substr(at));
    return QString::fromStdString(spoken);
}

speech::Utterance CardSpeech::UtteranceOf(const std::vector<deck::ShownPiece> &pieces,
                                          deck::LineEncoding encoding) const
{
    // The pieces shown are joined into runs of text between the covered
    // ones, so that the analyser reads each run whole.
    speech::Utterance utterance;
    std::string run;
    const auto endRun = [&] {
        if (run.empty())
            return;
        const QString text = ReadAloud(DeckText(run, encoding)).trimmed();
        run.clear();
        if (!text.trimmed().isEmpty())
            utterance.push_back({SpeechPart::Kind::Text, text});
    };
    for (const deck::ShownPiece &piece : pieces) {
        if (piece.Kind == deck::ShownKind::Covered) {
            // The text gathered so far must go out before the silence, or the two would be heard
            // in the wrong order.
            endRun();
            utterance.push_back({SpeechPart::Kind::Silence, {}});
        } else {
            run += piece.Bytes;
        }
    }
    endRun();
    return utterance;
}

std::optional<speech::Utterance> CardSpeech::WhenShown(const std::vector<deck::ShownPiece> &pieces,
                                                       deck::LineEncoding encoding,
                                                       SpeechWhen when) const
{
    if (when != SpeechWhen::Shown && when != SpeechWhen::Both)
        return std::nullopt;
    return UtteranceOf(pieces, encoding);
}

std::optional<speech::Utterance>
CardSpeech::WhenUncovered(const std::vector<deck::ShownPiece> &pieces, deck::LineEncoding encoding,
                          SpeechWhen when) const
{
    if (when != SpeechWhen::Uncovered && when != SpeechWhen::Both)
        return std::nullopt;
    return UtteranceOf(pieces, encoding);
}
