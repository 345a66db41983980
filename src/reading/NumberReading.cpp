// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/NumberReading.h"

#include <array>
#include <vector>

namespace reading {

namespace {

// Numbers from here on are refused by NumeralValue. Below it the 兆 group has at most four places,
// as PartsOf needs, and a value can be multiplied by ten without overflowing 64 bits.
constexpr std::uint64_t Limit = 10'000'000'000'000'000ULL; // 10^16

// Takes ASCII, full-width and kanji digits alike; callers that must tell them apart, such as
// IsKanjiNumeral, test the ranges themselves.
std::optional<int> DigitOf(char32_t c)
{
    // The place of a character in this string is its value, so the order matters: 〇 is at 0 and 五
    // at 5.
    constexpr std::u32string_view Kanji = U"〇一二三四五六七八九";
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= U'０' && c <= U'９')
        return static_cast<int>(c - U'０');
    const std::size_t at = Kanji.find(c);
    if (at != std::u32string_view::npos)
        return static_cast<int>(at);
    return std::nullopt;
}

// 十 百 千 within a group of four places; 万 億 兆 between groups.
std::uint64_t SmallUnitOf(char32_t c)
{
    // Zero means that the character is no such unit, and callers use it as a test.
    switch (c) {
    case U'十':
        return 10;
    case U'百':
        return 100;
    case U'千':
        return 1000;
    default:
        return 0;
    }
}

std::uint64_t LargeUnitOf(char32_t c)
{
    // Zero again means no unit. 十, 百 and 千 give zero here too, so a character is a unit when
    // either function returns something else.
    switch (c) {
    case U'万':
        return 10'000;
    case U'億':
        return 100'000'000;
    case U'兆':
        return 1'000'000'000'000;
    default:
        return 0;
    }
}

// What the last sound of a number is, for the counter after it.
enum class Element
{
    Digit,
    Ten,
    Hundred,
    Thousand,
    Large, // 万, 億, 兆
    Nan,   // 何
};

// One spoken piece of a number. A number is a list of these, so that a counter can change the
// sound of the last piece and leave the earlier ones alone.
struct Part
{
    std::u32string Kana;
    Element Kind;
    // It stays 0 for the other kinds, so Kind has to be tested along with it.
    int Digit = 0; // the digit, for Element::Digit
};

// Indexed by the digit. Zero is empty because an empty place is not spoken. よん, なな and きゅう are the
// usual forms; a counter that wants others replaces them in CountedReading.
constexpr std::array<std::u32string_view, 10> DigitKana{
    U"", U"いち", U"に", U"さん", U"よん", U"ご", U"ろく", U"なな", U"はち", U"きゅう",
};

// Adds the pieces of one group of four places, highest first, skipping places that are zero: 2026
// gives にせん, にじゅう, ろく. The group must be below 10,000, or the index into the thousands runs past
// its table. A group of zero adds nothing.
void AppendGroup(std::vector<Part> &parts, std::uint64_t group)
{
    const int thousands = static_cast<int>(group / 1000);
    const int hundreds = static_cast<int>(group / 100 % 10);
    const int tens = static_cast<int>(group / 10 % 10);
    const int ones = static_cast<int>(group % 10);
    if (thousands != 0) {
        // Whole words are listed because the sounds shift irregularly, as in さんぜん and はっせん;
        // joining digit and unit would miss that.
        constexpr std::array<std::u32string_view, 10> Kana{
            U"",       U"せん",     U"にせん",   U"さんぜん", U"よんせん",
            U"ごせん", U"ろくせん", U"ななせん", U"はっせん", U"きゅうせん"};
        parts.push_back({std::u32string(Kana[thousands]), Element::Thousand});
    }
    if (hundreds != 0) {
        // Listed in full for the same reason: さんびゃく, ろっぴゃく, はっぴゃく.
        constexpr std::array<std::u32string_view, 10> Kana{
            U"",         U"ひゃく",     U"にひゃく",   U"さんびゃく", U"よんひゃく",
            U"ごひゃく", U"ろっぴゃく", U"ななひゃく", U"はっぴゃく", U"きゅうひゃく"};
        parts.push_back({std::u32string(Kana[hundreds]), Element::Hundred});
    }
    // Ten is じゅう without いち before it, while twenty is にじゅう.
    if (tens != 0)
        parts.push_back(
            {std::u32string(tens == 1 ? U"" : DigitKana[tens]) + U"じゅう", Element::Ten});
    // The digit is kept beside its kana, since later sound changes are chosen by the digit.
    if (ones != 0)
        parts.push_back({std::u32string(DigitKana[ones]), Element::Digit, ones});
}

// Splits a value into its spoken pieces, large units first. For values below Limit the list has at
// least one piece, which CountedReading relies on when it takes the last.
std::vector<Part> PartsOf(std::uint64_t value)
{
    std::vector<Part> parts;
    if (value == 0) {
        // Zero has no place to speak, so it gets a word of its own; without it the list would be
        // empty.
        parts.push_back({U"れい", Element::Digit, 0});
        return parts;
    }
    constexpr std::array<std::pair<std::uint64_t, std::u32string_view>, 3> Large{{
        {1'000'000'000'000, U"ちょう"},
        {100'000'000, U"おく"},
        {10'000, U"まん"},
    }};
    for (const auto &[unit, kana] : Large) {
        // The remainder cuts off the places above this group. For 120,000,000 the 億 group is 1 and
        // the 万 group is 12,000 % 10,000 = 2,000, giving いちおくにせんまん.
        const std::uint64_t group = value / unit % 10'000;
        if (group == 0)
            continue;
        AppendGroup(parts, group);
        // 一兆 いっちょう, 八兆 はっちょう, 十兆 じゅっちょう
        Part &last = parts.back();
        // The group is not zero, so AppendGroup added a piece and last is that one. It must be
        // changed before the push_back below, which may move the list and leave the reference
        // dangling.
        if (unit == 1'000'000'000'000 &&
            ((last.Kind == Element::Digit && (last.Digit == 1 || last.Digit == 8)) ||
             last.Kind == Element::Ten))
            last.Kana.back() = U'っ';
        parts.push_back({std::u32string(kana), Element::Large});
    }
    // Adds nothing when the lower four places are zero, so 10,000 ends in まん, a piece of kind
    // Large.
    AppendGroup(parts, value % 10'000);
    return parts;
}

std::u32string Joined(const std::vector<Part> &parts)
{
    std::u32string kana;
    for (const Part &part : parts)
        kana += part.Kana;
    return kana;
}

// Which last sounds of a number turn into a small っ before a counter.
enum Gemination : unsigned
{
    // The values are single bits, so that a counter's set can be combined with | and tested with
    // &.
    None = 0,
    One = 1,
    Six = 2,
    Eight = 4,
    Ten = 8,
    Hundred = 16,
    // Counters that begin with k, h (and p): 1, 6, 8, 10, 100.
    KH = One | Six | Eight | Ten | Hundred,
    // Counters that begin with s, t: 1, 8, 10.
    ST = One | Eight | Ten,
};

// One row of the table below: how a counter sounds after each kind of last piece. An empty text
// means no special form, and the plain or usual one is used.
struct Counter
{
    std::u32string_view Written;
    std::u32string_view Plain;         // after most numbers
    std::u32string_view AfterSmallTsu; // after いっ, ろっ, はっ, じゅっ, ひゃっ (empty: Plain)
    std::u32string_view AfterN;        // after さん, なん, せん, まん (empty: Plain)
    std::u32string_view AfterYon; // after よん (empty: Plain)
    // A set of Gemination bits: the last pieces that end in っ before this counter.
    unsigned Geminates;
    // The number's last digit read otherwise before this counter (よじ, しがつ).
    std::u32string_view Four = {};
    // Empty leaves the digit as DigitKana has it. 時 sets しち, so 7時 is しちじ.
    std::u32string_view Seven = {};
    std::u32string_view Nine = {};
};

// Rows are filled by position, and the digit forms left out at the end stay empty. With 本, 2 gives
// にほん, 3 さんぼん, 4 よんほん and 6 ろっぽん. The written form is matched exactly, so each spelling, such as
// ヶ月 and か月, needs a row of its own.
constexpr Counter Counters[] = {
    {U"本", U"ほん", U"ぽん", U"ぼん", U"", KH},
    {U"匹", U"ひき", U"ぴき", U"びき", U"", KH},
    {U"杯", U"はい", U"ぱい", U"ばい", U"", KH},
    {U"分", U"ふん", U"ぷん", U"ぷん", U"ぷん", KH},
    {U"泊", U"はく", U"ぱく", U"ぱく", U"", KH},
    {U"歩", U"ほ", U"ぽ", U"ぽ", U"", KH},
    {U"発", U"はつ", U"ぱつ", U"ぱつ", U"", KH},
    {U"票", U"ひょう", U"ぴょう", U"ぴょう", U"", KH},
    {U"品", U"ひん", U"ぴん", U"ぴん", U"", KH},
    {U"敗", U"はい", U"ぱい", U"ぱい", U"", KH},
    {U"編", U"へん", U"ぺん", U"ぺん", U"", KH},
    {U"回", U"かい", U"", U"", U"", KH},
    {U"個", U"こ", U"", U"", U"", KH},
    {U"階", U"かい", U"", U"がい", U"", KH},
    {U"軒", U"けん", U"", U"げん", U"", KH},
    {U"件", U"けん", U"", U"", U"", KH},
    {U"課", U"か", U"", U"", U"", KH},
    {U"曲", U"きょく", U"", U"", U"", KH},
    {U"巻", U"かん", U"", U"", U"", KH},
    {U"ヶ月", U"かげつ", U"", U"", U"", KH},
    {U"ヵ月", U"かげつ", U"", U"", U"", KH},
    {U"か月", U"かげつ", U"", U"", U"", KH},
    {U"カ月", U"かげつ", U"", U"", U"", KH},
    {U"ケ月", U"かげつ", U"", U"", U"", KH},
    {U"箇月", U"かげつ", U"", U"", U"", KH},
    {U"ヶ国", U"かこく", U"", U"", U"", KH},
    {U"か国", U"かこく", U"", U"", U"", KH},
    {U"カ国", U"かこく", U"", U"", U"", KH},
    {U"ヶ所", U"かしょ", U"", U"", U"", KH},
    {U"か所", U"かしょ", U"", U"", U"", KH},
    {U"カ所", U"かしょ", U"", U"", U"", KH},
    {U"冊", U"さつ", U"", U"", U"", ST},
    {U"歳", U"さい", U"", U"", U"", ST},
    {U"才", U"さい", U"", U"", U"", ST},
    {U"週", U"しゅう", U"", U"", U"", ST},
    {U"週間", U"しゅうかん", U"", U"", U"", ST},
    {U"足", U"そく", U"", U"ぞく", U"", ST},
    {U"隻", U"せき", U"", U"", U"", ST},
    {U"席", U"せき", U"", U"", U"", ST},
    {U"世紀", U"せいき", U"", U"", U"", ST},
    {U"章", U"しょう", U"", U"", U"", ST},
    {U"周", U"しゅう", U"", U"", U"", ST},
    {U"勝", U"しょう", U"", U"", U"", ST},
    {U"通", U"つう", U"", U"", U"", ST},
    {U"頭", U"とう", U"", U"", U"", ST},
    {U"着", U"ちゃく", U"", U"", U"", ST},
    {U"丁目", U"ちょうめ", U"", U"", U"", ST},
    {U"点", U"てん", U"", U"", U"", ST},
    {U"等", U"とう", U"", U"", U"", ST},
    {U"人", U"にん", U"", U"", U"", None, U"よ"},
    {U"時", U"じ", U"", U"", U"", None, U"よ", U"しち", U"く"},
    {U"時間", U"じかん", U"", U"", U"", None, U"よ", U"", U"く"},
    {U"月", U"がつ", U"", U"", U"", None, U"し", U"しち", U"く"},
    {U"年", U"ねん", U"", U"", U"", None, U"よ"},
    {U"年間", U"ねんかん", U"", U"", U"", None, U"よ"},
    {U"年生", U"ねんせい", U"", U"", U"", None, U"よ"},
    {U"円", U"えん", U"", U"", U"", None, U"よ"},
    {U"日", U"にち", U"", U"", U"", None, U"", U"しち", U"く"},
    {U"日間", U"にちかん", U"", U"", U"", None, U"", U"しち", U"く"},
    {U"枚", U"まい", U"", U"", U"", None},
    {U"台", U"だい", U"", U"", U"", None},
    {U"度", U"ど", U"", U"", U"", None},
    {U"番", U"ばん", U"", U"", U"", None},
    {U"番目", U"ばんめ", U"", U"", U"", None},
    {U"名", U"めい", U"", U"", U"", None},
    {U"秒", U"びょう", U"", U"", U"", None},
    {U"倍", U"ばい", U"", U"", U"", None},
    {U"位", U"い", U"", U"", U"", None},
    {U"条", U"じょう", U"", U"", U"", None},
    {U"号", U"ごう", U"", U"", U"", None},
    {U"部", U"ぶ", U"", U"", U"", None},
    {U"割", U"わり", U"", U"", U"", None},
};

// The pointer leads into the constant table and stays valid; null means that the counter has no
// row.
const Counter *CounterOf(std::u32string_view written)
{
    for (const Counter &counter : Counters)
        if (counter.Written == written)
            return &counter;
    return nullptr;
}

// The days of the month, and as many days, that are words of their own:
// ふつか is both the second and two days. 一日 is いちにち but for the first
// of a month (ついたち); the other days are read as numbers with にち.
constexpr std::array<std::u32string_view, 11> DayKana{
    U"",       U"",       U"ふつか", U"みっか",   U"よっか", U"いつか",
    U"むいか", U"なのか", U"ようか", U"ここのか", U"とおか",
};

// Catches the pairs whose reading does not follow from the number and the counter's row.
// CountedReading asks here first, and no result sends it on to the regular rules.
std::optional<CountedKana> WordOfItsOwn(std::uint64_t value, std::u32string_view counter,
                                        bool afterMonth)
{
    // The whole word goes into the counter's part and the number's part stays empty, with the flag
    // set to say that the two cannot be split.
    const auto fused = [](std::u32string_view kana) {
        return CountedKana{{}, std::u32string(kana), true};
    };
    if (counter == U"日" || counter == U"日間") {
        // 日間 shares the words of 日 with かん added: 2 gives ふつかかん. The first of the month is left
        // out for it, since ついたち names a date and not a span.
        const std::u32string_view span = counter == U"日間" ? U"かん" : U"";
        std::u32string_view day;
        if (value == 1 && afterMonth && span.empty())
            day = U"ついたち";
        else if (value == 20)
            day = U"はつか";
        else if (value >= 2 && value < DayKana.size())
            day = DayKana[value];
        if (!day.empty())
            return fused(std::u32string(day) + std::u32string(span));
        // 十四日 じゅうよっか, 二十四日 にじゅうよっか: the tens are read as
        // a number, the four days after them as the word of their own, which
        // is the counter's part (14日 has よっか over 日).
        if (value > 10 && value % 10 == 4)
            return CountedKana{NumberKana(value - 4), U"よっか" + std::u32string(span), false};
    }
    // The value has to match exactly: 11人 is not caught here and is read じゅういちにん by the regular
    // rules.
    if (counter == U"人" && value == 1)
        return fused(U"ひとり");
    if (counter == U"人" && value == 2)
        return fused(U"ふたり");
    // This holds for 20 itself; 21 is read as a number with さい.
    if ((counter == U"歳" || counter == U"才") && value == 20)
        return fused(U"はたち");
    return std::nullopt;
}

// Looks at the last piece alone: 21 counts as a 1, 10 as a ten and 600 as a hundred. Thousands,
// large units and 何 fall to the default and keep their sound.
bool Geminates(const Part &last, unsigned geminates)
{
    switch (last.Kind) {
    case Element::Digit:
        return (last.Digit == 1 && (geminates & One)) || (last.Digit == 6 && (geminates & Six)) ||
               (last.Digit == 8 && (geminates & Eight));
    case Element::Ten:
        return (geminates & Ten) != 0;
    case Element::Hundred:
        return (geminates & Hundred) != 0;
    default:
        return false;
    }
}

} // namespace

bool IsKanjiNumeral(std::u32string_view numeral)
{
    if (numeral.empty())
        return false;
    for (const char32_t c : numeral) {
        // DigitOf accepts Arabic digits as well, so both of their ranges are taken out again. 三百
        // passes and 3万 does not.
        const bool kanjiDigit =
            c == U'〇' || (DigitOf(c) && !(c >= U'0' && c <= U'9') && !(c >= U'０' && c <= U'９'));
        if (!kanjiDigit && SmallUnitOf(c) == 0 && LargeUnitOf(c) == 0)
            return false;
    }
    return true;
}

// Reads a numeral in one of two ways: as plain places when it has no unit, otherwise by adding up
// groups. Returns nothing for an empty text, a foreign character, large units out of order or a
// value from Limit on.
std::optional<std::uint64_t> NumeralValue(std::u32string_view numeral)
{
    if (numeral.empty())
        return std::nullopt;
    bool hasUnits = false;
    // This pass checks every character before anything is computed, so DigitOf can be dereferenced
    // below and whatever is neither digit nor small unit must be a large one.
    for (const char32_t c : numeral) {
        if (!DigitOf(c) && SmallUnitOf(c) == 0 && LargeUnitOf(c) == 0)
            return std::nullopt;
        hasUnits = hasUnits || SmallUnitOf(c) != 0 || LargeUnitOf(c) != 0;
    }
    if (!hasUnits) {
        // Positional: 1600, 二〇二六.
        std::uint64_t value = 0;
        for (const char32_t c : numeral) {
            // The value was below Limit before this step, so ten times it still fits; the check
            // after it stops the growth.
            value = value * 10 + static_cast<std::uint64_t>(*DigitOf(c));
            if (value >= Limit)
                return std::nullopt;
        }
        return value;
    }
    // With units: 三百, 二千二十六, 一億二千万. A digit before a unit
    // multiplies it; a unit without one counts once.
    std::uint64_t total = 0;
    // The sum since the last large unit. In 二千二十六, 千 makes it 2,000 and 十 makes it 2,020; the 6
    // stays in digits until the end, for 2,026.
    std::uint64_t group = 0;
    std::uint64_t digits = 0; // those since the last unit, as a number
    // Tells a written 〇 from no digit at all, since digits is 0 in both cases: 百 alone must count
    // as 100.
    bool hasDigits = false;
    // Starts above every large unit, so that the first one met is accepted.
    std::uint64_t lastLarge = Limit;
    for (const char32_t c : numeral) {
        if (const std::optional<int> digit = DigitOf(c)) {
            digits = digits * 10 + static_cast<std::uint64_t>(*digit);
            hasDigits = true;
            // More than four places before a unit do not fit a group; 1600万 is still read.
            if (digits >= 10'000)
                return std::nullopt;
        } else if (const std::uint64_t unit = SmallUnitOf(c)) {
            group += (hasDigits ? digits : 1) * unit;
            digits = 0;
            hasDigits = false;
        } else {
            const std::uint64_t large = LargeUnitOf(c);
            const std::uint64_t inGroup = group + digits;
            // Large units must grow strictly smaller from left to right, so 一億二千万 is read while
            // 一万二億 is refused.
            if (large >= lastLarge || inGroup >= 10'000)
                return std::nullopt;
            // For 一億二千万, 億 adds 1 × 100,000,000 and 万 adds 2,000 × 10,000, together 120,000,000. 万
            // with nothing before it counts once.
            total += (inGroup == 0 ? 1 : inGroup) * large;
            lastLarge = large;
            group = 0;
            digits = 0;
            hasDigits = false;
        }
    }
    total += group + digits;
    if (total >= Limit)
        return std::nullopt;
    return total;
}

// The reading of a number standing alone, with no change for a counter: 300 gives さんびゃく and 0
// gives れい. PartsOf drops places above the 兆 group, so the value should be below Limit.
std::u32string NumberKana(std::uint64_t value)
{
    return Joined(PartsOf(value));
}

// Settles the number's last piece first and then picks the counter's form from how that piece now
// ends. No value stands for 何. No result means that the counter has no row, and ReadNumber falls
// back on the dictionary's reading of it.
std::optional<CountedKana> CountedReading(std::optional<std::uint64_t> value,
                                          std::u32string_view counterWritten, bool afterMonth)
{
    const Counter *counter = CounterOf(counterWritten);
    if (counter == nullptr)
        return std::nullopt;
    if (value) {
        if (std::optional<CountedKana> word = WordOfItsOwn(*value, counterWritten, afterMonth))
            return word;
    }

    std::vector<Part> parts;
    if (value)
        parts = PartsOf(*value);
    else
        parts.push_back({U"なん", Element::Nan});
    // A reference, so changes to it show up in the joined reading. PartsOf gives a piece even for
    // zero.
    Part &last = parts.back();
    bool smallTsu = false;
    // A digit form set by the counter goes before the small っ. It touches the last piece alone:
    // 24人 is にじゅうよにん. As よ no longer ends in ん, the check further down leaves the counter plain.
    if (last.Kind == Element::Digit && last.Digit == 4 && !counter->Four.empty()) {
        last.Kana = counter->Four;
    } else if (last.Kind == Element::Digit && last.Digit == 7 && !counter->Seven.empty()) {
        last.Kana = counter->Seven;
    } else if (last.Kind == Element::Digit && last.Digit == 9 && !counter->Nine.empty()) {
        last.Kana = counter->Nine;
    } else if (Geminates(last, counter->Geminates)) {
        // Replaces the last kana and adds none: ろく becomes ろっ, ひゃく becomes ひゃっ.
        last.Kana.back() = U'っ';
        smallTsu = true;
    }

    std::u32string_view counterKana = counter->Plain;
    // A counter without a form for this case, such as 回, keeps its plain one, and 1回 is いっかい.
    if (smallTsu && !counter->AfterSmallTsu.empty()) {
        counterKana = counter->AfterSmallTsu;
    } else if (last.Kana.ends_with(U'ん')) {
        // よん is set apart because many counters stay plain after it: 3本 is さんぼん but 4本 よんほん. 分
        // changes after both. 何, 千 and 万 also end in ん and take the form of さん.
        const bool yon = last.Kind == Element::Digit && last.Digit == 4;
        const std::u32string_view after = yon ? counter->AfterYon : counter->AfterN;
        if (!after.empty())
            counterKana = after;
    }
    // Number and counter stay separate, so that a caller with written digits can put the counter's
    // part over the counter alone.
    return CountedKana{Joined(parts), std::u32string(counterKana), false};
}

} // namespace reading
