// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/NoteText.h"

#include "deck/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace exchange {

namespace {

constexpr std::string_view OpenBracket = "\xE3\x80\x8C";  // 「
constexpr std::string_view CloseBracket = "\xE3\x80\x8D"; // 」
constexpr std::string_view OpenQuote = "\xE3\x80\x8E";    // 『
constexpr std::string_view CloseQuote = "\xE3\x80\x8F";   // 』

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix)
{
    if (text.size() - at < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i])
            return false;
    }
    return true;
}

// The tags after which the text goes on on a line of its own.
bool BreaksLine(std::string_view name)
{
    static constexpr std::array<std::string_view, 14> breaking = {
        "br", "div", "p", "li", "tr", "td", "hr", "h1", "h2", "h3", "h4", "ul", "ol", "table"};
    return std::find(breaking.begin(), breaking.end(), name) != breaking.end();
}

struct Entity
{
    std::string_view name;
    char32_t codePoint;
};
constexpr std::array<Entity, 8> NamedEntities = {{{"amp", U'&'},
                                                  {"lt", U'<'},
                                                  {"gt", U'>'},
                                                  {"quot", U'"'},
                                                  {"apos", U'\''},
                                                  {"nbsp", U' '},
                                                  {"ensp", U' '},
                                                  {"emsp", U' '}}};

// Where the next `wanted` byte of a text is from a place on, for a reader
// that moves forward: the text after a byte not found is not read again.
class NextByte
{
public:
    NextByte(std::string_view text, char wanted)
        : m_text(text)
        , m_wanted(wanted)
    {}
    std::size_t From(std::size_t from)
    {
        if (!m_known || from < m_from || (m_at != std::string_view::npos && m_at < from)) {
            m_at = m_text.find(m_wanted, from);
            m_from = from;
            m_known = true;
        }
        return m_at;
    }

private:
    std::string_view m_text;
    char m_wanted;
    bool m_known = false;
    std::size_t m_from = 0;
    std::size_t m_at = std::string_view::npos;
};

// The entity at `at` (an '&'): its character and its length, or a length of 0.
std::pair<char32_t, std::size_t> EntityAt(std::string_view html, std::size_t at)
{
    // No entity is longer than ten bytes before its ';'.
    const std::size_t semicolon = html.substr(0, at + 11).find(';', at);
    if (semicolon == std::string_view::npos || semicolon - at > 10)
        return {0, 0};
    const std::string_view body = html.substr(at + 1, semicolon - at - 1);
    if (body.size() >= 2 && body[0] == '#') {
        const bool hex = body[1] == 'x' || body[1] == 'X';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        std::uint32_t value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        if (error != std::errc() || end != digits.data() + digits.size() || value == 0 ||
            value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return {0, 0};
        return {value == 0xA0 ? U' ' : static_cast<char32_t>(value), semicolon - at + 1};
    }
    for (const Entity &entity : NamedEntities) {
        if (body == entity.name)
            return {entity.codePoint, semicolon - at + 1};
    }
    return {0, 0};
}

// The bytes that may begin markup: '[' a sound, '<' a tag, '&' an entity.
constexpr std::array<bool, 256> BeginsMarkup = [] {
    std::array<bool, 256> markup{};
    markup['['] = markup['<'] = markup['&'] = true;
    return markup;
}();

// HTML to text, without the last steps (readings, spaces): tags dropped or
// made spaces, entities decoded, sounds and images counted. Appended to
// `text`; no longer than the HTML.
void AppendUntagged(std::string &text, std::string_view html, LeftOut &leftOut)
{
    text.reserve(text.size() + html.size());
    NextByte tagEnd(html, '>');
    NextByte soundEnd(html, ']');
    std::size_t i = 0;
    while (i < html.size()) {
        // Plain text up to the next character that may begin markup.
        const std::size_t special = static_cast<std::size_t>(
            std::find_if(html.begin() + static_cast<std::ptrdiff_t>(i), html.end(),
                         [](char byte) { return BeginsMarkup[static_cast<unsigned char>(byte)]; }) -
            html.begin());
        text.append(html.substr(i, special - i));
        i = special;
        if (i == html.size())
            break;
        const char c = html[i];
        if (c == '[' && html.substr(i, 7) == "[sound:") {
            const std::size_t end = soundEnd.From(i);
            if (end != std::string_view::npos) {
                ++leftOut.Sounds;
                text += ' ';
                i = end + 1;
                continue;
            }
        }
        if (c == '<') {
            const std::size_t end = tagEnd.From(i);
            if (end != std::string_view::npos) {
                std::size_t nameStart = i + 1;
                if (nameStart < end && html[nameStart] == '/')
                    ++nameStart;
                std::size_t nameEnd = nameStart;
                while (nameEnd < end && std::isalnum(static_cast<unsigned char>(html[nameEnd])))
                    ++nameEnd;
                std::string name(html.substr(nameStart, nameEnd - nameStart));
                for (char &letter : name)
                    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
                const bool closing = html[i + 1] == '/';
                i = end + 1;
                if (name == "img") {
                    ++leftOut.Images;
                } else if (!closing && (name == "style" || name == "script")) {
                    // Their content is no text; skip to their end.
                    const std::string closeTag = "</" + name;
                    std::size_t close = i;
                    while (close < html.size() && !StartsWithNoCase(html, close, closeTag))
                        ++close;
                    const std::size_t closeEnd = html.find('>', close);
                    i = closeEnd == std::string_view::npos ? html.size() : closeEnd + 1;
                }
                if (BreaksLine(name) || name == "img")
                    text += ' ';
                continue;
            }
        }
        if (c == '&') {
            if (const auto [codePoint, length] = EntityAt(html, i); length != 0) {
                deck::AppendUtf8(text, codePoint);
                i += length;
                continue;
            }
        }
        text += c;
        ++i;
    }
}

// Drops the readings written after a word in brackets, and the space that
// opens the word: "私は 日本語[にほんご]を" reads "私は日本語を". In place:
// what is kept is written before what is still to be read. The text is
// what follows `start`.
void DropReadings(std::string &text, std::size_t start)
{
    NextByte nextOpen(text, '[');
    NextByte nextClose(text, ']');
    const auto at = [&text](std::size_t index) {
        return text.begin() + static_cast<std::ptrdiff_t>(index);
    };
    std::size_t kept = start;
    std::size_t i = start;
    while (i < text.size()) {
        const std::size_t open = std::min(nextOpen.From(i), text.size());
        std::copy(at(i), at(open), at(kept));
        kept += open - i;
        i = open;
        if (i == text.size())
            break;
        const std::size_t close = nextClose.From(i);
        const bool reading = close != std::string::npos && close > i + 1 &&
                             nextOpen.From(i + 1) > close && kept != start && text[kept - 1] != ' ';
        if (reading) {
            const std::size_t space = std::string_view(text).substr(start, kept - start).rfind(' ');
            if (space != std::string_view::npos) {
                std::copy(at(start + space + 1), at(kept), at(start + space));
                --kept;
            }
            i = close + 1;
            continue;
        }
        text[kept++] = text[i++];
    }
    text.resize(kept);
}

// Control characters become spaces, and the deck's brackets quotes.
// The bytes that AppendPlain looks at: the rest it keeps as they are.
constexpr std::array<bool, 256> PlainSpecial = [] {
    std::array<bool, 256> special{};
    for (int byte = 0; byte < 0x20; ++byte)
        special[static_cast<std::size_t>(byte)] = true;
    special[0x7F] = true;
    special[0xC2] = true; // a no-break space begins so
    special[0xE3] = true; // and the deck's brackets
    return special;
}();

// HTML as text, before its spaces are collapsed, appended to `text`. After
// the readings the text only shrinks, so it is made where AppendUntagged
// puts it.
void AppendPlain(std::string &text, std::string_view html, LeftOut &leftOut)
{
    const std::size_t start = text.size();
    AppendUntagged(text, html, leftOut);
    DropReadings(text, start);
    std::size_t kept = start;
    std::size_t i = start;
    while (i < text.size()) {
        const auto from = text.begin() + static_cast<std::ptrdiff_t>(i);
        const auto special = std::find_if(from, text.end(), [](char byte) {
            return PlainSpecial[static_cast<unsigned char>(byte)];
        });
        std::copy(from, special, text.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += static_cast<std::size_t>(special - from);
        i = static_cast<std::size_t>(special - text.begin());
        if (i == text.size())
            break;
        // Only a lead byte of 0xE3 or 0xC2 may begin a bracket or a no-break
        // space; the other special bytes are control characters.
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::string_view rest = std::string_view(text).substr(i);
        if (byte == 0xE3 && (rest.starts_with(OpenBracket) || rest.starts_with(CloseBracket))) {
            const std::string_view quote = rest.starts_with(OpenBracket) ? OpenQuote : CloseQuote;
            std::copy(quote.begin(), quote.end(), text.begin() + static_cast<std::ptrdiff_t>(kept));
            kept += quote.size();
            i += OpenBracket.size();
        } else if (byte == 0xC2 && rest.starts_with("\xC2\xA0")) {
            text[kept++] = ' '; // a no-break space
            i += 2;
        } else {
            text[kept++] = byte < 0x20 || byte == 0x7F ? ' ' : text[i];
            ++i;
        }
    }
    text.resize(kept);
}

std::string Plain(std::string_view html, LeftOut &leftOut)
{
    std::string text;
    AppendPlain(text, html, leftOut);
    return text;
}

// Runs of spaces become one; none at either end. In place.
std::string Collapsed(std::string text)
{
    std::size_t kept = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t space = std::min(text.find(' ', i), text.size());
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(i),
                  text.begin() + static_cast<std::ptrdiff_t>(space),
                  text.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += space - i;
        const std::size_t word = std::min(text.find_first_not_of(' ', space), text.size());
        if (word != space && kept != 0 && word != text.size())
            text[kept++] = ' ';
        i = word;
    }
    text.resize(kept);
    // A line that begins with ';' would be a comment of the deck.
    if (!text.empty() && text.front() == ';')
        text.replace(0, 1, "\xEF\xBC\x9B"); // ；
    return text;
}

// One piece of a cloze field: text shown as it is (Number 0) or a deletion.
struct ClozePiece
{
    int Number = 0;
    std::string_view Text;
};

// The deletion at `at` ("{{c"): its number, text without hint, and where it
// ends; a number of 0 when there is none.
struct Deletion
{
    int Number = 0;
    std::string_view Text;
    std::size_t End = 0;
};
Deletion DeletionAt(std::string_view field, std::size_t at)
{
    std::size_t i = at + 3;
    int number = 0;
    const auto [digitsEnd, error] =
        std::from_chars(field.data() + i, field.data() + field.size(), number);
    if (error != std::errc() || number <= 0)
        return {};
    i = static_cast<std::size_t>(digitsEnd - field.data());
    if (field.substr(i, 2) != "::")
        return {};
    const std::size_t textStart = i + 2;
    int depth = 0;
    std::size_t hint = std::string_view::npos;
    for (std::size_t j = textStart; j + 1 < field.size(); ++j) {
        if (field[j] == '{' && field[j + 1] == '{') {
            ++depth;
            ++j;
        } else if (field[j] == '}' && field[j + 1] == '}') {
            if (depth == 0) {
                const std::size_t textEnd = hint == std::string_view::npos ? j : hint;
                return {number, field.substr(textStart, textEnd - textStart), j + 2};
            }
            --depth;
            ++j;
        } else if (depth == 0 && field[j] == ':' && field[j + 1] == ':' &&
                   hint == std::string_view::npos) {
            hint = j;
            ++j;
        }
    }
    return {};
}

// Calls visit(piece) for the pieces of a field in order.
template<typename Visit>
void ForEachPiece(std::string_view field, Visit visit)
{
    std::size_t plainStart = 0;
    std::size_t i = 0;
    while ((i = field.find("{{c", i)) != std::string_view::npos) {
        const Deletion deletion = DeletionAt(field, i);
        if (deletion.Number == 0) {
            i += 3;
            continue;
        }
        if (i > plainStart)
            visit(ClozePiece{0, field.substr(plainStart, i - plainStart)});
        visit(ClozePiece{deletion.Number, deletion.Text});
        i = plainStart = deletion.End;
    }
    if (plainStart < field.size())
        visit(ClozePiece{0, field.substr(plainStart)});
}

std::vector<ClozePiece> ClozePieces(std::string_view field)
{
    std::vector<ClozePiece> pieces;
    ForEachPiece(field, [&pieces](const ClozePiece &piece) { pieces.push_back(piece); });
    return pieces;
}

} // namespace

std::string FieldText(std::string_view html, LeftOut &leftOut)
{
    return Collapsed(Plain(html, leftOut));
}

std::vector<int> ClozeNumbers(std::string_view field)
{
    std::vector<int> numbers;
    ForEachPiece(field, [&numbers](const ClozePiece &piece) {
        if (piece.Number != 0)
            numbers.push_back(piece.Number);
    });
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

std::vector<ClozeLine> ClozeLines(std::string_view field, LeftOut &leftOut)
{
    // Every piece is made text once, whatever the number of lines, into one
    // buffer no longer than the field.
    const std::vector<ClozePiece> pieces = ClozePieces(field);
    std::string texts;
    texts.reserve(field.size());
    struct Span
    {
        std::size_t At = 0;
        std::size_t Size = 0;
    };
    std::vector<Span> spans;
    spans.reserve(pieces.size());
    std::vector<int> numbers;
    for (const ClozePiece &piece : pieces) {
        // A deletion's own text may hold deletions of other numbers.
        const std::size_t start = texts.size();
        if (piece.Text.find("{{c") == std::string_view::npos) {
            AppendPlain(texts, piece.Text, leftOut);
        } else {
            ForEachPiece(piece.Text, [&texts, &leftOut](const ClozePiece &inner) {
                AppendPlain(texts, inner.Text, leftOut);
            });
        }
        Span span{start, texts.size() - start};
        if (piece.Number != 0) {
            // A deletion's text is trimmed.
            const std::string_view text = std::string_view(texts).substr(start);
            const std::size_t first = text.find_first_not_of(' ');
            span = first == std::string_view::npos
                       ? Span{start, 0}
                       : Span{start + first, text.find_last_not_of(' ') - first + 1};
            numbers.push_back(piece.Number);
        }
        spans.push_back(span);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::vector<ClozeLine> lines;
    lines.reserve(numbers.size());
    for (const int number : numbers) {
        std::string line;
        line.reserve(texts.size() + OpenBracket.size() + CloseBracket.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const std::string_view text =
                std::string_view(texts).substr(spans[i].At, spans[i].Size);
            if (pieces[i].Number == number) {
                line += OpenBracket;
                line += text;
                line += CloseBracket;
            } else {
                line += text;
            }
        }
        lines.push_back({number, Collapsed(std::move(line))});
    }
    return lines;
}

std::string FrontBackLine(std::string_view front, std::string_view back)
{
    std::string line(front);
    if (!line.empty())
        line += ' ';
    line += OpenBracket;
    line += back;
    line += CloseBracket;
    return line;
}

LineProblem CheckLine(std::string_view line)
{
    if (line.size() > MaximumLineBytes)
        return LineProblem::TooLong;
    std::size_t at = 0;
    while ((at = line.find(OpenBracket, at)) != std::string_view::npos) {
        at += OpenBracket.size();
        const std::size_t close = line.find(CloseBracket, at);
        if (close == std::string_view::npos)
            break;
        if (close > at)
            return LineProblem::Fits;
        at = close + CloseBracket.size();
    }
    return LineProblem::NothingHidden;
}

} // namespace exchange
