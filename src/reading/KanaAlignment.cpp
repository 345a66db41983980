// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/KanaAlignment.h"

#include "reading/Kana.h"

#include <algorithm>

namespace reading {

namespace {

enum class SegmentKind
{
    Kanji, // takes one or more kana of the reading, shown above it
    Kana,  // must be found in the reading as it is written
    Other, // letters, digits, marks: how much of the reading they take is not known
};

struct Segment
{
    SegmentKind Kind;
    std::size_t Begin;
    std::size_t End;
};

SegmentKind KindOf(char32_t c)
{
    if (IsKanji(c))
        return SegmentKind::Kanji;
    if (IsKana(c))
        return SegmentKind::Kana;
    return SegmentKind::Other;
}

std::vector<Segment> SegmentsOf(std::u32string_view written)
{
    std::vector<Segment> segments;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const SegmentKind kind = KindOf(written[i]);
        if (segments.empty() || segments.back().Kind != kind)
            segments.push_back({kind, i, i + 1});
        else
            segments.back().End = i + 1;
    }
    return segments;
}

bool KanaMatches(char32_t written, char32_t read)
{
    return ToHiragana(written) == read;
}

// Matches segments[s..] against reading[r..]; the lengths taken by each
// segment go into taken. Depth is bounded by the number of segments.
bool Match(const std::vector<Segment> &segments, std::size_t s, std::u32string_view written,
           std::u32string_view reading, std::size_t r, std::vector<std::size_t> &taken)
{
    if (s == segments.size())
        return r == reading.size();
    const Segment &segment = segments[s];
    const std::size_t length = segment.End - segment.Begin;
    if (segment.Kind == SegmentKind::Kana) {
        if (reading.size() - r < length)
            return false;
        for (std::size_t i = 0; i < length; ++i)
            if (!KanaMatches(written[segment.Begin + i], reading[r + i]))
                return false;
        taken[s] = length;
        return Match(segments, s + 1, written, reading, r + length, taken);
    }
    // A run of kanji. What the segments after it need at the least: one
    // kana each, and every written kana.
    std::size_t needed = 0;
    for (std::size_t t = s + 1; t < segments.size(); ++t)
        needed += segments[t].Kind == SegmentKind::Kana ? segments[t].End - segments[t].Begin : 1;
    for (std::size_t take = 1; r + take + needed <= reading.size(); ++take) {
        taken[s] = take;
        if (Match(segments, s + 1, written, reading, r + take, taken))
            return true;
    }
    return false;
}

// The span from the first kanji (or letter) to the last, with the reading
// left once the kana that written form and reading share at either end are
// set aside.
std::vector<RunReading> WholeSpan(std::u32string_view written, std::u32string_view reading)
{
    std::size_t begin = written.size();
    std::size_t end = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (!IsKana(written[i])) {
            begin = std::min(begin, i);
            end = i + 1;
        }
    }
    std::size_t front = 0;
    while (front < begin && front < reading.size() && KanaMatches(written[front], reading[front]))
        ++front;
    std::size_t back = 0;
    while (back < written.size() - end && back + front < reading.size() &&
           KanaMatches(written[written.size() - 1 - back], reading[reading.size() - 1 - back]))
        ++back;
    if (front != begin || back != written.size() - end || front + back >= reading.size())
        return {}; // the kana around the kanji are not in the reading: no reading is better
    return {{begin, end, std::u32string(reading.substr(front, reading.size() - front - back))}};
}

} // namespace

std::vector<RunReading> AlignReading(std::u32string_view written, std::u32string_view reading)
{
    const std::vector<Segment> segments = SegmentsOf(written);
    bool hasKanji = false;
    bool hasOther = false;
    for (const Segment &segment : segments) {
        hasKanji = hasKanji || segment.Kind == SegmentKind::Kanji;
        hasOther = hasOther || segment.Kind == SegmentKind::Other;
    }
    if (!hasKanji || reading.empty())
        return {};
    // A word of many alternating parts is no word the dictionary holds;
    // the search stays short for every word it does. Letters beside kanji
    // (Ｘ線) take a share of the reading that cannot be told.
    constexpr std::size_t MostSegments = 12;
    if (segments.size() > MostSegments || hasOther)
        return WholeSpan(written, reading);

    std::vector<std::size_t> taken(segments.size(), 0);
    if (!Match(segments, 0, written, reading, 0, taken))
        return WholeSpan(written, reading);
    std::vector<RunReading> runs;
    std::size_t r = 0;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        if (segments[s].Kind == SegmentKind::Kanji)
            runs.push_back(
                {segments[s].Begin, segments[s].End, std::u32string(reading.substr(r, taken[s]))});
        r += taken[s];
    }
    return runs;
}

} // namespace reading
