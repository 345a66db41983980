// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BracketedText.h"

#include "reading/Kana.h"

#include <algorithm>
#include <set>

using reading::DecodeText;
using reading::IsKanji;
using reading::ToUtf8;

// Works on code points, so Begin and End of a GivenReading count characters, while the ranges in
// KanjiReading count bytes. A return with Error set leaves Plain empty but may leave Readings
// partly filled, so Error has to be looked at first.
BracketedSentence ParseBracketed(std::string_view utf8)
{
    BracketedSentence sentence;
    const std::u32string line = DecodeText(utf8).Characters;
    std::u32string plain;
    std::size_t annotatedUpTo = 0; // plain characters before this have their reading
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == U']' || line[i] == U'|') {
            sentence.Error = "a ] or | outside brackets";
            return sentence;
        }
        if (line[i] != U'[') {
            plain.push_back(line[i]);
            continue;
        }
        // Brackets do not nest: everything up to the next ] belongs to the reading, even another
        // [.
        const std::size_t close = line.find(U']', i);
        if (close == std::u32string::npos) {
            sentence.Error = "a [ without ]";
            return sentence;
        }
        // Walks back from the bracket over kanji, but not into characters that already have a
        // reading: in 三[さん]本[ぼん] the second bracket covers 本 alone. A second bracket right after
        // the first finds nothing to cover and is an error.
        std::size_t begin = plain.size();
        while (begin > annotatedUpTo && IsKanji(plain[begin - 1]))
            --begin;
        if (begin == plain.size()) {
            sentence.Error = "a reading after no kanji";
            return sentence;
        }
        GivenReading given{begin, plain.size(), {}};
        std::u32string_view inside(line.data() + i + 1, close - i - 1);
        // For にほん|にっぽん the bar is at 3, so the second round starts at 4 and finds none. substr
        // clamps the huge count npos then gives. Empty brackets and a bar at either end all yield
        // an empty piece, which is refused.
        for (std::size_t from = 0;;) {
            const std::size_t bar = inside.find(U'|', from);
            given.Alternatives.emplace_back(inside.substr(from, bar - from));
            if (given.Alternatives.back().empty()) {
                sentence.Error = "an empty reading";
                return sentence;
            }
            if (bar == std::u32string_view::npos)
                break;
            from = bar + 1;
        }
        sentence.Readings.push_back(std::move(given));
        annotatedUpTo = plain.size();
        i = close;
    }
    // Can only be checked once the whole line is read, since a reading follows its kanji. It
    // catches runs with no bracket right after them, such as 去 in 走[はし]り去る.
    for (std::size_t c = 0; c < plain.size(); ++c) {
        const bool covered = std::any_of(
            sentence.Readings.begin(), sentence.Readings.end(),
            [c](const GivenReading &given) { return c >= given.Begin && c < given.End; });
        if (IsKanji(plain[c]) && !covered) {
            sentence.Error = "a kanji without reading: " + ToUtf8(plain.substr(c, 1));
            return sentence;
        }
    }
    sentence.Plain = ToUtf8(plain);
    return sentence;
}

std::string Bracketed(std::string_view plain, const std::vector<reading::KanjiReading> &readings)
{
    std::string out;
    std::size_t at = 0;
    for (const reading::KanjiReading &found : readings) {
        // Ranges are in bytes and must come in text order; one that starts inside what is already
        // written, or ends past the text, is dropped. This also keeps at within plain for the last
        // substr.
        if (found.Begin < at || found.End > plain.size())
            continue;
        out.append(plain.substr(at, found.End - at));
        out += "[" + found.Kana + "]";
        at = found.End;
    }
    out.append(plain.substr(at));
    return out;
}

namespace {

// Every joining of the readings given for the parts of one run.
std::set<std::u32string> Joinings(const std::vector<const GivenReading *> &parts)
{
    // Starts from one empty string, so that the first part has something to be added to; starting
    // from an empty set would give no joinings. Parts with 2 and 3 different alternatives give up
    // to 6 strings, equal ones counted once.
    std::set<std::u32string> joined{U""};
    for (const GivenReading *part : parts) {
        std::set<std::u32string> longer;
        for (const std::u32string &head : joined)
            for (const std::u32string &alternative : part->Alternatives)
                longer.insert(head + alternative);
        joined = std::move(longer);
    }
    return joined;
}

} // namespace

RunScore ScoreSentence(const BracketedSentence &sentence,
                       const std::vector<reading::KanjiReading> &found)
{
    const reading::DecodedText text = DecodeText(sentence.Plain);
    // Turns a byte offset into a character index. Offsets ends with the length of the text, so the
    // end of the last character is found too; an offset inside a character goes to the next one.
    const auto characterAt = [&text](std::size_t byte) {
        return static_cast<std::size_t>(
            std::lower_bound(text.Offsets.begin(), text.Offsets.end(), byte) -
            text.Offsets.begin());
    };
    RunScore score;
    for (std::size_t begin = 0; begin < text.Characters.size();) {
        if (!IsKanji(text.Characters[begin])) {
            ++begin;
            continue;
        }
        std::size_t end = begin;
        while (end < text.Characters.size() && IsKanji(text.Characters[end]))
            ++end;
        ++score.Runs;

        std::vector<const GivenReading *> given;
        for (const GivenReading &reading : sentence.Readings)
            if (reading.Begin >= begin && reading.End <= end)
                given.push_back(&reading);
        std::u32string read;
        std::size_t covered = begin;
        bool tiles = true;
        for (const reading::KanjiReading &reading : found) {
            const std::size_t from = characterAt(reading.Begin);
            const std::size_t to = characterAt(reading.End);
            if (to <= begin || from >= end)
                continue;
            // Each reading must start where the one before ended and stay within the run, so gaps,
            // overlaps and spans reaching into kana after it all fail. For 三本, one reading さんぼん
            // and the two readings さん and ぼん both pass.
            tiles = tiles && from == covered && to <= end;
            covered = to;
            read += DecodeText(reading.Kana).Characters;
        }
        // covered still equals begin when nothing was found for the run, so an unread run counts
        // in Runs but not in Right.
        if (tiles && covered == end && Joinings(given).count(read) != 0)
            ++score.Right;
        begin = end;
    }
    return score;
}
