// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/Morphemes.h"

#include "reading/Kana.h"
#include "reading/KanaAlignment.h"
#include "reading/NumberReading.h"

#include <algorithm>
#include <optional>

namespace reading {

namespace {

class ReadingCollector
{
public:
    ReadingCollector(std::string_view text, const std::vector<Morpheme> &morphemes)
        : m_decoded(DecodeText(text))
        , m_morphemes(morphemes)
    {}

    std::vector<KanjiReading> Collect()
    {
        std::size_t end = 0; // of the last word read: words never overlap
        for (std::size_t i = 0; i < m_morphemes.size();) {
            const Morpheme &word = m_morphemes[i];
            const std::optional<std::size_t> begin = CharacterAt(word.Begin);
            if (!begin || !CharacterAt(word.End) || word.End <= word.Begin || word.Begin < end) {
                ++i;
                continue;
            }
            if (const std::size_t read = ReadNumber(i); read != 0) {
                end = m_morphemes[i + read - 1].End;
                i += read;
                continue;
            }
            if (const std::size_t marks = MarksAfter(i); marks != 0) {
                Emit(*begin, Characters(word.Begin, m_morphemes[i + marks].End),
                     RepeatedKana(i, marks));
                end = m_morphemes[i + marks].End;
                i += marks + 1;
                continue;
            }
            Emit(*begin, Written(word), KanaOf(word));
            end = word.End;
            ++i;
        }
        return std::move(m_readings);
    }

private:
    // The character that begins at a byte offset; none inside a character.
    std::optional<std::size_t> CharacterAt(std::size_t byte) const
    {
        const auto found =
            std::lower_bound(m_decoded.Offsets.begin(), m_decoded.Offsets.end(), byte);
        if (found == m_decoded.Offsets.end() || *found != byte)
            return std::nullopt;
        return static_cast<std::size_t>(found - m_decoded.Offsets.begin());
    }

    std::u32string_view Characters(std::size_t beginByte, std::size_t endByte) const
    {
        const std::size_t begin = *CharacterAt(beginByte);
        return std::u32string_view(m_decoded.Characters)
            .substr(begin, *CharacterAt(endByte) - begin);
    }

    std::u32string_view Written(const Morpheme &word) const
    {
        return Characters(word.Begin, word.End);
    }

    // The reading of a word in hiragana; none where the dictionary gives
    // the mark itself (々, 〆) for it. 〆 and 〇 alone are read as marks.
    std::u32string KanaOf(const Morpheme &word) const
    {
        if (!word.Reading.empty() && std::all_of(word.Reading.begin(), word.Reading.end(), IsKana))
            return ToHiragana(word.Reading);
        if (Written(word) == U"〆")
            return U"しめ";
        if (Written(word) == U"〇")
            return U"まる";
        return {};
    }

    // How many words after word i are iteration marks (々) that repeat its
    // last kanji.
    std::size_t MarksAfter(std::size_t i) const
    {
        const std::u32string_view written = Written(m_morphemes[i]);
        if (!IsKanji(written.back()))
            return 0;
        std::size_t last = i;
        while (Adjoin(last, last + 1)) {
            const std::u32string_view mark = Written(m_morphemes[last + 1]);
            if (!std::all_of(mark.begin(), mark.end(), [](char32_t c) { return c == U'々'; }))
                break;
            ++last;
        }
        return last - i;
    }

    // The reading of word i and the marks after it, as one run: a mark the
    // dictionary gives no reading repeats the reading of the one kanji
    // before it (延々 えんえん); after a longer word what it repeats is not
    // known, and the run gets no reading.
    std::u32string RepeatedKana(std::size_t i, std::size_t marks) const
    {
        const std::u32string repeated = KanaOf(m_morphemes[i]);
        std::u32string kana = repeated;
        for (std::size_t k = i + 1; k <= i + marks && !kana.empty(); ++k) {
            const std::u32string own = KanaOf(m_morphemes[k]);
            if (!own.empty())
                kana += own;
            else if (Written(m_morphemes[i]).size() == 1)
                for (std::size_t n = 0; n < Written(m_morphemes[k]).size(); ++n)
                    kana += repeated;
            else
                kana.clear();
        }
        return kana;
    }

    bool Adjoin(std::size_t first, std::size_t second) const
    {
        return second < m_morphemes.size() && m_morphemes[first].End == m_morphemes[second].Begin &&
               CharacterAt(m_morphemes[second].End).has_value();
    }

    void Emit(std::size_t begin, std::u32string_view written, std::u32string_view kana)
    {
        for (const RunReading &run : AlignReading(written, kana))
            m_readings.push_back({m_decoded.Offsets[begin + run.Begin],
                                  m_decoded.Offsets[begin + run.End], ToUtf8(run.Kana)});
    }

    // Reads the number that begins with word i, and the counter after it,
    // as one; gives how many words that took (0: no number read here).
    std::size_t ReadNumber(std::size_t i)
    {
        const Morpheme &first = m_morphemes[i];
        const bool nan = Written(first) == U"何";
        if (!first.Numeral && !(nan && Adjoin(i, i + 1) && m_morphemes[i + 1].Counter))
            return 0;
        std::size_t last = i;
        while (!nan && Adjoin(last, last + 1) && m_morphemes[last + 1].Numeral)
            ++last;
        const std::u32string_view numeral = Characters(first.Begin, m_morphemes[last].End);
        const std::optional<std::uint64_t> value = nan ? std::nullopt : NumeralValue(numeral);
        const bool inKanji = nan || IsKanjiNumeral(numeral);
        const bool inDigits = std::none_of(numeral.begin(), numeral.end(), IsKanji);
        if (!nan && !value)
            return 0;
        if (!inKanji && !inDigits) {
            // Digits and kanji mixed (3万): each numeral as the dictionary
            // reads it, and the counter too.
            for (std::size_t k = i; k <= last; ++k)
                Emit(*CharacterAt(m_morphemes[k].Begin), Written(m_morphemes[k]),
                     ToHiragana(m_morphemes[k].Reading));
            return last - i + 1;
        }
        const std::size_t numeralBegin = *CharacterAt(first.Begin);

        // 月 after a number is its month even where the dictionary takes it
        // for the moon (5月).
        const bool counted = Adjoin(last, last + 1) && (m_morphemes[last + 1].Counter ||
                                                        Written(m_morphemes[last + 1]) == U"月");
        if (!counted) {
            // 三百 reads さんびゃく, not さん and ひゃく; a single word keeps the
            // dictionary's reading.
            if (!inKanji || last == i)
                return 0;
            Emit(numeralBegin, numeral, NumberKana(*value));
            return last - i + 1;
        }

        const Morpheme &counter = m_morphemes[last + 1];
        const std::u32string_view counterWritten = Written(counter);
        const bool afterMonth = numeralBegin > 0 && m_decoded.Characters[numeralBegin - 1] == U'月';
        std::optional<CountedKana> kana = CountedReading(value, counterWritten, afterMonth);
        if (!kana) {
            // A counter of no known sound change: as the dictionary reads it.
            if (counter.Reading.empty())
                return 0;
            kana = CountedKana{nan ? std::u32string(U"なん") : NumberKana(value.value_or(0)),
                               ToHiragana(counter.Reading), false};
        }
        if (inKanji) {
            std::u32string written(numeral);
            written += counterWritten;
            Emit(numeralBegin, written, kana->Number + kana->Counter);
        } else {
            // Digits are not written over: the counter carries its own
            // part of the reading (3人 にん, 18日 にち, 14日 よっか), or the
            // whole word where number and counter make a word of their own
            // whose sounds cannot be split between them (1人 ひとり, 2日
            // ふつか, 20日 はつか).
            Emit(*CharacterAt(counter.Begin), counterWritten, kana->Counter);
        }
        return last - i + 2;
    }

    DecodedText m_decoded;
    const std::vector<Morpheme> &m_morphemes;
    std::vector<KanjiReading> m_readings;
};

} // namespace

std::vector<KanjiReading> ReadingsOfMorphemes(std::string_view text,
                                              const std::vector<Morpheme> &morphemes)
{
    return ReadingCollector(text, morphemes).Collect();
}

} // namespace reading
