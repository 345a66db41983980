// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/CardReadings.h"

#include "reading/AnswerGuard.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/DeckText.h"
#include "study/DictionaryTrial.h"

#include <QStringList>

#include <algorithm>

#include <utility>

namespace {

// A piece of the card's text as a control shows it.
struct TextPiece
{
    // Begin and End are UTF-16 positions in the whole text shown; End is one past the last
    // character.
    int Begin;
    int End;
    deck::ShownKind Kind;
};

// The UTF-16 position of every character boundary of utf8 (-1 elsewhere).
std::vector<int> PositionsOf(const QByteArray &utf8)
{
    // One entry more than there are bytes, so that the end of the text can be looked up too.
    std::vector<int> positions(static_cast<std::size_t>(utf8.size()) + 1, -1);
    int position = 0;
    for (qsizetype i = 0; i < utf8.size();) {
        positions[static_cast<std::size_t>(i)] = position;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone gives the length, which relies on valid UTF-8; the callers pass the
        // result of toUtf8. For "a漢" (1 and 3 bytes) the positions are 0, 1, -1, -1, 2.
        const qsizetype length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        position += length == 4 ? 2 : 1; // past the BMP: a surrogate pair
        i += length;
    }
    positions.back() = position;
    return positions;
}

// What is wrong with a dictionary, in the user's words.
QString FaultText(const reading::DictionaryCheck &fault)
{
    const QString file = QString::fromStdString(fault.File.string());
    switch (fault.Fault) {
    case reading::DictionaryFault::PartMissing:
        return res::LoadString(res::StringId::DictionaryPartMissing).arg(file);
    case reading::DictionaryFault::Truncated:
        return res::LoadString(res::StringId::DictionaryTruncated)
            .arg(file)
            .arg(fault.Size)
            .arg(fault.Expected);
    case reading::DictionaryFault::WrongEncoding:
        return res::LoadString(res::StringId::DictionaryWrongEncoding)
            .arg(file, QString::fromStdString(fault.Charset));
    case reading::DictionaryFault::Damaged:
        return res::LoadString(res::StringId::DictionaryDamaged).arg(file);
    case reading::DictionaryFault::TrialFailed:
        return res::LoadString(res::StringId::DictionaryTrialFailed).arg(file);
    // The empty text returned for no fault makes CardReadings::Load show the loader's own detail
    // instead.
    case reading::DictionaryFault::None:
        break;
    }
    return {};
}

// Ranges that only touch do not overlap: 0 to 2 and 2 to 4 share no character.
bool Overlaps(const Ruby &ruby, const TextPiece &piece)
{
    return ruby.Begin < piece.End && piece.Begin < ruby.End;
}

} // namespace

// Any number other than 1 or 2 turns the readings off.
ReadingsShown ReadingsShownAt(int readings)
{
    switch (readings) {
    case 1:
        return ReadingsShown::Uncovered;
    case 2:
        return ReadingsShown::WholeCard;
    default:
        return ReadingsShown::Off;
    }
}

reading::LoadedAnalyser CardReadings::LoadTriedAnalyser()
{
    return reading::MecabAnalyser::Load(reading::MecabDictionaries(),
                                        DictionaryTrial::OfThisProgram());
}

CardReadings::CardReadings(Loader load)
    : m_load(std::move(load))
{}

// Loads at the first need and keeps the outcome either way: after a failure the loader is not
// called again, and each later call returns false.
bool CardReadings::Load()
{
    if (m_analyser || m_failed)
        return !m_failed;
    reading::LoadedAnalyser loaded = m_load();
    if (loaded.Problem == reading::LoadProblem::None && loaded.Analyser) {
        m_analyser = std::move(loaded.Analyser);
        return true;
    }
    m_failed = true;
    // Missing packages are reported ahead of a dictionary fault, as the user can act on them by
    // installing.
    if (!loaded.MissingPackages.empty()) {
        QStringList packages;
        for (const std::string &package : loaded.MissingPackages)
            packages.append(QString::fromStdString(package));
        m_problem = StudyNotice{res::StringId::ReadingsNeedPackages, {packages.join(u' ')}};
    } else {
        const QString fault = FaultText(loaded.Fault);
        m_problem = StudyNotice{res::StringId::ReadingsDictionaryUnusable,
                                {fault.isEmpty() ? QString::fromStdString(loaded.Detail) : fault}};
    }
    return false;
}

// Covered pieces cut the text into runs, and each run is analysed by itself. No word can then
// reach across a mask, and the mask characters do not enter the analysis.
QList<Accent> CardReadings::AccentsOver(const QString &shownText,
                                        const std::vector<deck::ShownPiece> &pieces,
                                        deck::LineEncoding encoding, ReadingsShown shown)
{
    if (shown == ReadingsShown::Off)
        return {};
    QString text;
    for (const deck::ShownPiece &piece : pieces)
        text += DeckText(piece.Bytes, encoding);
    // The texts are compared first, so a mismatch does not load the analyser. Positions counted in
    // a different text would put the accents over the wrong characters.
    if (text != shownText || !Load())
        return {};
    QList<Accent> accents;
    // One run of pieces shown: its text, where it begins, and whether each
    // of its characters is of an uncovered piece.
    QString run;
    int runBegin = 0;
    QList<bool> uncovered;
    // Analyses the run gathered so far and turns its byte offsets into positions in the whole
    // text, by way of positions and runBegin. It empties the run, but the caller must set runBegin
    // for the next one.
    const auto endRun = [&] {
        const QByteArray utf8 = run.toUtf8();
        const std::string_view bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        const std::vector<int> positions = PositionsOf(utf8);
        for (const reading::WordAccent &word : m_analyser->AccentsOf(bytes)) {
            // A word whose ends are not on character boundaries has no position in the text and is
            // left out.
            if (word.End > bytes.size() || positions[word.Begin] < 0 || positions[word.End] < 0)
                continue;
            const int begin = positions[word.Begin];
            const int end = positions[word.End];
            // One uncovered character within the word is enough.
            const bool onUncovered = std::any_of(uncovered.begin() + begin, uncovered.begin() + end,
                                                 [](bool isUncovered) { return isUncovered; });
            if (end > begin && (shown != ReadingsShown::Uncovered || onUncovered))
                accents.append({runBegin + begin, runBegin + end, word.Type, word.Morae});
        }
        run.clear();
        uncovered.clear();
    };
    int at = 0;
    for (const deck::ShownPiece &piece : pieces) {
        const QString shownPiece = DeckText(piece.Bytes, encoding);
        if (piece.Kind == deck::ShownKind::Covered) {
            endRun();
            // The next run begins after the mask. With "今日は", a mask of two characters and "です",
            // it begins at 3 + 2 = 5, so a word at 0 to 2 of that run stands at 5 to 7.
            runBegin = at + static_cast<int>(shownPiece.size());
        } else {
            run += shownPiece;
            // One entry for each UTF-16 unit, so that uncovered is indexed by the same positions
            // as run.
            for (qsizetype i = 0; i < shownPiece.size(); ++i)
                uncovered.append(piece.Kind == deck::ShownKind::Uncovered);
        }
        at += static_cast<int>(shownPiece.size());
    }
    // No covered piece follows the last run, so it is closed here.
    endRun();
    return accents;
}

// The offsets in the result are bytes of utf8, as the analyser gives them. Neither the guard nor
// the choice of what is shown applies here.
std::vector<reading::KanjiReading> CardReadings::ReadingsOfText(std::string_view utf8)
{
    if (!Load())
        return {};
    return m_analyser->ReadingsOf(utf8);
}

std::optional<StudyNotice> CardReadings::TakeProblem()
{
    return std::exchange(m_problem, std::nullopt);
}

// Unlike AccentsOver, this analyses the whole text in one go, masks included, and the guard then
// removes readings near covered pieces. What is left is mapped from bytes to UTF-16 positions and
// filtered by shown.
QList<Ruby> CardReadings::ReadingsOver(const QString &shownText,
                                       const std::vector<deck::ShownPiece> &pieces,
                                       deck::LineEncoding encoding, ReadingsShown shown)
{
    if (shown == ReadingsShown::Off)
        return {};
    // The pieces as the control shows them; they must make its text, or
    // the readings would stand over other characters. A covered piece is
    // known by its mask alone: what it hides is never read, so that neither
    // the analysis nor the guard can tell of it.
    QString text;
    // Grows in step with text: the analyser and the guard count in its bytes, the control in the
    // UTF-16 units of text.
    QByteArray utf8;
    std::vector<TextPiece> textPieces;
    std::vector<std::size_t> coveredAt; // in utf8
    for (const deck::ShownPiece &piece : pieces) {
        const int begin = static_cast<int>(text.size());
        const QString shownPiece = DeckText(piece.Bytes, encoding);
        // Taken before the piece is appended, so it is the byte where the mask begins.
        if (piece.Kind == deck::ShownKind::Covered)
            coveredAt.push_back(static_cast<std::size_t>(utf8.size()));
        text += shownPiece;
        utf8 += shownPiece.toUtf8();
        textPieces.push_back({begin, static_cast<int>(text.size()), piece.Kind});
    }
    if (text != shownText || !Load())
        return {};

    // Only a view: utf8 must stay unchanged while bytes is in use.
    const std::string_view bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    // The guard gets every reading found, before any is dropped for standing outside the uncovered
    // pieces.
    const std::vector<reading::KanjiReading> readings =
        reading::WithoutHiddenAnswers(bytes, m_analyser->ReadingsOf(bytes), coveredAt);
    const std::vector<int> positions = PositionsOf(utf8);

    QList<Ruby> rubies;
    for (const reading::KanjiReading &found : readings) {
        // Readings that do not begin and end on character boundaries are left out, as in
        // AccentsOver.
        if (found.End > bytes.size() || positions[found.Begin] < 0 || positions[found.End] < 0)
            continue;
        const Ruby ruby{positions[found.Begin], positions[found.End],
                        QString::fromStdString(found.Kana)};
        // None is left over a covered piece: the guard leaves its line bare.
        // On answers only, a reading stands over an uncovered piece.
        const bool overUncovered = std::ranges::any_of(textPieces, [&ruby](const TextPiece &piece) {
            return piece.Kind == deck::ShownKind::Uncovered && Overlaps(ruby, piece);
        });
        if (shown == ReadingsShown::Uncovered && !overUncovered)
            continue;
        rubies.append(ruby);
    }
    return rubies;
}
