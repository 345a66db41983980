// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/MaskStyle.h"
#include "reading/ReadingAnalyser.h"
#include "speech/Utterance.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// When the card is spoken by itself (the Speech setting).
enum class SpeechWhen
{
    Never = 0,     // only the speech key speaks
    Shown = 1,     // each card as it is shown, hidden words silent
    Uncovered = 2, // each time words of it are uncovered
    Both = 3,
};

SpeechWhen SpeechWhenAt(int speech);

// What the card says: the card as shown, piece by piece. A covered piece is
// one silence of fixed length, never its words nor their length; every
// other piece is read aloud, its kanji given as the program's own readings
// of them, so that what is heard is what the readings above them say.
class CardSpeech
{
public:
    // The readings of the kanji runs of a UTF-8 text (the card's reading
    // analyser); none when it gives none.
    using Readings = std::function<std::vector<reading::KanjiReading>(std::string_view utf8)>;

    explicit CardSpeech(Readings readings = {});

    // What the speech key says of the card shown now.
    speech::Utterance UtteranceOf(const std::vector<deck::ShownPiece> &pieces,
                                  deck::LineEncoding encoding) const;

    // What to say by itself when a card is shown, or when words of the card
    // were uncovered (the pieces as they are shown now); nothing when the
    // setting says not to speak then.
    std::optional<speech::Utterance> WhenShown(const std::vector<deck::ShownPiece> &pieces,
                                               deck::LineEncoding encoding, SpeechWhen when) const;
    std::optional<speech::Utterance> WhenUncovered(const std::vector<deck::ShownPiece> &pieces,
                                                   deck::LineEncoding encoding,
                                                   SpeechWhen when) const;

private:
    // Text read aloud: each kanji run with a reading becomes that reading.
    QString ReadAloud(const QString &text) const;

    Readings m_readings;
};
