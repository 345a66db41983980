// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/SyncLogLine.h"

#include <QCryptographicHash>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Writes and reads the text of a review log: a header naming the machine, then numbered lines for
// reviews and withdrawals, their fields separated by tabs. The numbered lines close with a check
// over the machine id and the bytes before it, and the writers and the parser have to build it
// from the same bytes. Parsing verifies the check first, then splits the fields, and lets the
// second field decide the kind: a number means a review, a lower-case word another kind. Field
// values are range-checked before they are narrowed or copied into a result.
constexpr QByteArrayView HeaderStart = "# ankifuda review log 1\tmachine=";
constexpr QByteArrayView NameField = "\tname=";
constexpr int CheckDigits = 8;
// The fields before the check of each kind of line.
constexpr int ReviewFields = 6;
constexpr int WithdrawalFields = 4;
constexpr QByteArrayView WithdrawKind = "withdraw";
constexpr int HashDigits = 16;
constexpr int MinRating = 1;
constexpr int MaxRating = 4;
// A day's worth of minutes either side of UTC is more than any zone.
constexpr int MaxOffsetMinutes = 24 * 60;

// The check is the first 8 hex digits, 4 bytes, of a SHA-256. The machine id is hashed though the
// line does not carry it, so a line that strays into another machine's log fails there. rest
// includes its closing tab.
QByteArray CheckOf(const QString &machine, QByteArrayView rest)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(machine.toUtf8());
    hash.addData("\t");
    hash.addData(rest);
    return hash.result().toHex().left(CheckDigits);
}

std::optional<std::int64_t> NumberOf(QByteArrayView field)
{
    bool ok = false;
    const qlonglong value = field.toLongLong(&ok);
    // Refuses a leading plus or space, which the conversion may accept. A minus passes, since
    // offsets west of UTC and times before 1970 need it.
    if (!ok || field.isEmpty() || field.front() == '+' || field.front() == ' ')
        return std::nullopt;
    return value;
}

// Whether check is the check of rest (CheckOf), read without a copy.
bool CheckMatches(const QString &machine, QByteArrayView rest, QByteArrayView check)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(machine.toUtf8());
    hash.addData("\t");
    hash.addData(rest);
    const QByteArrayView digest = hash.resultView();
    constexpr char Digits[] = "0123456789abcdef";
    for (int n = 0; n < CheckDigits; ++n) {
        // Each byte gives two digits, high half first: 0xa3 is compared as 'a' at n = 0 and '3' at
        // n = 1. check must hold 8 characters, which CheckedFields makes sure of; upper-case
        // digits do not match.
        const auto byte = static_cast<unsigned char>(digest[n / 2]);
        if (check[n] != Digits[n % 2 == 0 ? byte >> 4 : byte & 0xf])
            return false;
    }
    return true;
}

// The fields of a line, each ended by a tab, read in place: an import reads
// a million of them. A line of more fields than a kind of a later version
// would have is none.
constexpr int MaxFields = 16;
// The views point into the caller's line and own nothing, so they must not outlive it; what is
// kept is copied out by ReviewOf and WithdrawalOf.
struct Fields
{
    std::array<QByteArrayView, MaxFields> Views;
    int Count = 0;

    QByteArrayView operator[](int n) const { return Views[static_cast<std::size_t>(n)]; }
};

// The fields before the check of a line whose check holds.
std::optional<Fields> CheckedFields(const QString &machine, QByteArrayView line)
{
    const qsizetype lastTab = line.lastIndexOf('\t');
    if (lastTab < 0 || line.size() - lastTab - 1 != CheckDigits)
        return std::nullopt;
    // Keeps the last tab, both because the check covers it and because the loop below then finds a
    // tab after every field and end is never -1.
    const QByteArrayView rest = line.first(lastTab + 1);
    if (!CheckMatches(machine, rest, line.sliced(lastTab + 1)))
        return std::nullopt;
    Fields fields;
    for (qsizetype start = 0; start < rest.size(); ++fields.Count) {
        // A seventeenth field makes the whole line unusable, even though its check holds.
        if (fields.Count == MaxFields)
            return std::nullopt;
        const qsizetype end = rest.indexOf('\t', start);
        fields.Views[static_cast<std::size_t>(fields.Count)] = rest.sliced(start, end - start);
        start = end + 1;
    }
    return fields;
}

// A kind's name: lower-case letters, where a review has its time.
bool IsKindWord(QByteArrayView field)
{
    // all_of is true for an empty range, so emptiness needs its own test. A time has digits in it
    // and can never pass as a kind.
    return !field.isEmpty() &&
           std::all_of(field.begin(), field.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::optional<LoggedReview> ReviewOf(const Fields &fields)
{
    if (fields.Count != ReviewFields)
        return std::nullopt;
    const auto seq = NumberOf(fields[0]);
    const auto ms = NumberOf(fields[1]);
    const auto offset = NumberOf(fields[2]);
    const auto rating = NumberOf(fields[3]);
    const QByteArrayView item = fields[4];
    const qsizetype colon = item.indexOf(':');
    // The tests run left to right, so a value is read only once it is known to be there. colon < 1
    // covers both a missing colon and an empty length. The bounds on offset and rating are what
    // make the casts to int below lossless.
    if (!seq || *seq < 1 || !ms || !offset || std::abs(*offset) > MaxOffsetMinutes || !rating ||
        *rating < MinRating || *rating > MaxRating || colon < 1 ||
        item.size() - colon - 1 != HashDigits)
        return std::nullopt;
    bool lengthOk = false;
    bool hashOk = false;
    // An item such as 12:00000000000000ff gives length 12 and hash 255. The length is decimal and
    // has to fit 32 bits, the hash is hexadecimal.
    const qulonglong length = item.first(colon).toULongLong(&lengthOk);
    const qulonglong hash = item.sliced(colon + 1).toULongLong(&hashOk, 16);
    if (!lengthOk || !hashOk || length > UINT32_MAX)
        return std::nullopt;
    LoggedReview review;
    review.Seq = *seq;
    review.UtcMs = *ms;
    review.OffsetMinutes = static_cast<int>(*offset);
    review.Rating = static_cast<int>(*rating);
    review.Item = {static_cast<std::uint32_t>(length), hash};
    const QByteArrayView deck = fields[5];
    // Names without a percent sign are converted straight from the view, which spares a copy per
    // line. One such as A%3A%3AB is decoded to A::B.
    review.DeckName = deck.contains('%')
                          ? QString::fromUtf8(QByteArray::fromPercentEncoding(deck.toByteArray()))
                          : QString::fromUtf8(deck);
    return review;
}

// The first number is the withdrawal's own line number; the third field and the last number name
// the review taken back, by machine and line. The kind word is not looked at here, as ParseLine
// has compared it already.
std::optional<LoggedWithdrawal> WithdrawalOf(const Fields &fields)
{
    if (fields.Count != WithdrawalFields)
        return std::nullopt;
    const auto seq = NumberOf(fields[0]);
    const auto reviewSeq = NumberOf(fields[3]);
    if (!seq || *seq < 1 || fields[2].isEmpty() || !reviewSeq || *reviewSeq < 1)
        return std::nullopt;
    return LoggedWithdrawal{*seq, QString::fromUtf8(fields[2]), *reviewSeq};
}

} // namespace

namespace synclog {

QByteArray HeaderLine(const QString &machine, const QString &name)
{
    // A host name holds no tab nor line end; should one, it is left out.
    QString plainName = name;
    // The header has no check and its name runs to the end of the line, so a line end inside the
    // name would start a stray line after it.
    plainName.remove(u'\t').remove(u'\n').remove(u'\r');
    return HeaderStart.toByteArray() + machine.toUtf8() + NameField.toByteArray() +
           plainName.toUtf8() + '\n';
}

// Takes the line without its line end, which would otherwise end up in the name. A header with no
// name field is still accepted; one whose machine id is empty or holds a tab is not.
std::optional<LogHeader> ParseHeader(QByteArrayView line)
{
    if (!line.startsWith(HeaderStart))
        return std::nullopt;
    const QByteArrayView rest = line.sliced(HeaderStart.size());
    const qsizetype name = rest.indexOf(NameField);
    const QByteArrayView machine = name < 0 ? rest : rest.first(name);
    if (machine.isEmpty() || machine.contains('\t'))
        return std::nullopt;
    LogHeader header;
    header.Machine = QString::fromUtf8(machine);
    if (name >= 0)
        header.Name = QString::fromUtf8(rest.sliced(name + NameField.size()));
    return header;
}

// The hash is padded to 16 digits because ReviewOf accepts no other width: 255 is written
// 00000000000000ff. Percent-encoding the deck name keeps a tab or line end in it from splitting
// the line.
QByteArray ReviewLine(const QString &machine, const LoggedReview &review)
{
    QByteArray line = QByteArray::number(review.Seq) + '\t' + QByteArray::number(review.UtcMs) +
                      '\t' + QByteArray::number(review.OffsetMinutes) + '\t' +
                      QByteArray::number(review.Rating) + '\t' +
                      QByteArray::number(review.Item.Length) + ':' +
                      QByteArray::number(review.Item.Hash, 16).rightJustified(HashDigits, '0') +
                      '\t' + review.DeckName.toUtf8().toPercentEncoding() + '\t';
    // Computed once the last tab is in place and before the line end is added, the same bytes
    // CheckedFields verifies.
    line += CheckOf(machine, line);
    line += '\n';
    return line;
}

// A withdrawal, an unknown kind and a damaged line all give nothing here; a caller that has to
// tell them apart needs ParseLine.
std::optional<LoggedReview> ParseReview(const QString &machine, QByteArrayView line)
{
    LoggedLine parsed = ParseLine(machine, line);
    if (parsed.What != LoggedLine::Kind::Review)
        return std::nullopt;
    return std::move(parsed.Review);
}

// The machine id is written as it is, unlike a deck name, so it must hold no tab or line end: an
// extra tab would change the field count and WithdrawalOf would refuse the line.
QByteArray WithdrawalLine(const QString &machine, const LoggedWithdrawal &withdrawal)
{
    QByteArray line = QByteArray::number(withdrawal.Seq) + '\t' + WithdrawKind.toByteArray() +
                      '\t' + withdrawal.Machine.toUtf8() + '\t' +
                      QByteArray::number(withdrawal.ReviewSeq) + '\t';
    line += CheckOf(machine, line);
    line += '\n';
    return line;
}

LoggedLine ParseLine(const QString &machine, QByteArrayView line)
{
    LoggedLine parsed;
    const std::optional<Fields> fields = CheckedFields(machine, line);
    if (!fields || fields->Count < 2)
        return parsed;
    // With the check verified and two fields present, the second field picks the reader. A review
    // or withdrawal that its reader refuses leaves parsed at its defaults and is not reported as
    // Unknown.
    if (!IsKindWord((*fields)[1])) {
        if (std::optional<LoggedReview> review = ReviewOf(*fields)) {
            parsed.What = LoggedLine::Kind::Review;
            parsed.Review = std::move(*review);
        }
    } else if ((*fields)[1] == WithdrawKind) {
        if (std::optional<LoggedWithdrawal> withdrawal = WithdrawalOf(*fields)) {
            parsed.What = LoggedLine::Kind::Withdrawal;
            parsed.Withdrawal = std::move(*withdrawal);
        }
    } else if (NumberOf((*fields)[0]).value_or(0) >= 1) {
        // Reached only by a kind word other than withdraw, with a line number of at least 1;
        // value_or(0) makes an unreadable number fail that test.
        parsed.What = LoggedLine::Kind::Unknown;
    }
    return parsed;
}

} // namespace synclog
