// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <chrono>
#include <vector>

namespace speech {

// How long a hidden word is silent: always this long, whatever the word,
// so that the silence tells nothing of it.
inline constexpr std::chrono::milliseconds HiddenWordSilence{700};

// One piece of what is spoken: a text read aloud, or a hidden word's silence.
struct SpeechPart
{
    enum class Kind
    {
        Text,
        Silence, // HiddenWordSilence
    };
    Kind Kind = Kind::Text;
    QString Text; // for Text: what is read, kanji already given as their readings

    bool operator==(const SpeechPart &) const = default;
};

// What one request speaks, left to right.
using Utterance = std::vector<SpeechPart>;

} // namespace speech
