// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/PackageImport.h"

#include "deck/ItemFingerprint.h"
#include "deck/Utf8.h"
#include "exchange/DeckWriter.h"
#include "exchange/TsvText.h"
#include "reviewstore/ReviewImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace exchange {

namespace {

// Turns one file into deck files on disk and, where its lines carry reviews, into entries of the
// review store. ImportFile reads the file whole and lets the suffix decide between the package
// readers and TsvCollection; both ways end in a Collection, so one writing step serves them. Decks
// are written before reviews, because a review item names the path its deck really got and the
// byte offset of its line. One outcome is filled along the way, and a failure in either writing
// step removes the decks written before it.
bool IsPackage(const QString &file)
{
    // Only what follows the last dot counts, in any case: "Deck.v2.APKG" gives "apkg".
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == u"apkg"_s || suffix == u"colpkg"_s;
}

// Progress is optional, and calling an empty std::function would throw.
void Report(const ImportOptions &options, int percent)
{
    if (options.Progress)
        options.Progress(percent);
}

} // namespace

// Each row becomes one line, its front shown and its back hidden. A row that cannot be a deck item
// goes to Refused with its line number, yet still counts as a note. The lines get no reviews, so
// such an import never opens the review store.
Collection TsvCollection(std::string_view bytes, const std::string &deckName)
{
    Collection collection;
    ImportedDeck deck{deckName, {}};
    for (const TsvRow &row : ReadTsv(bytes).Rows) {
        ++collection.Notes;
        std::string line = FrontBackLine(FieldText(row.Front, collection.Media),
                                         FieldText(row.Back, collection.Media));
        if (const LineProblem problem = CheckLine(line); problem != LineProblem::Fits)
            collection.Refused.push_back({deckName, row.LineNumber, std::move(line), problem});
        else
            deck.Lines.push_back({std::move(line), {}});
    }
    collection.Decks.push_back(std::move(deck));
    return collection;
}

ImportOutcome ImportFile(const QString &file, const ImportOptions &options)
{
    ImportOutcome outcome;
    outcome.MaximumNotes = options.MaximumNotes;
    // Returns a copy of the outcome as it stands, so counts and refused lines gathered before the
    // failure still reach the caller.
    const auto failed = [&outcome](ImportProblem problem, const QString &detail) {
        outcome.Problem = problem;
        outcome.Detail = detail;
        return outcome;
    };
    Report(options, 0);
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return failed(ImportProblem::CannotRead, input.errorString());
    const QByteArray bytes = input.readAll();
    // readAll returns what it got even when reading broke off; only the error state tells a cut
    // file from a short one.
    if (input.error() != QFileDevice::NoError)
        return failed(ImportProblem::CannotRead, input.errorString());
    input.close();
    Report(options, 10);

    Collection collection;
    // A view into `bytes`, which must therefore outlive the reading below.
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (IsPackage(file)) {
        PackageRead package = ReadPackage(view, options.Limits);
        if (package.Problem != PackageProblem::None) {
            outcome.Package = package.Problem;
            return failed(ImportProblem::Package, {});
        }
        Report(options, 30);
        CollectionRead read = ReadCollection(std::move(package.Collection), options.MaximumNotes);
        if (read.Problem != CollectionProblem::None) {
            outcome.Collection = read.Problem;
            return failed(ImportProblem::Collection, read.Detail);
        }
        collection = std::move(read.Content);
    } else {
        collection = TsvCollection(view, QFileInfo(file).completeBaseName().toStdString());
    }
    Report(options, 50);
    outcome.Notes = collection.Notes;
    outcome.Media = collection.Media;
    outcome.Refused = std::move(collection.Refused);

    // Every deck is written whole or not at all; when one cannot be, those
    // written before it go again.
    std::vector<ImportedItem> items;
    // Empties the list as well, so that the outcome names no file that is gone.
    const auto removeWritten = [&outcome]() {
        for (const QString &written : outcome.Files)
            QFile::remove(written);
        outcome.Files.clear();
    };
    for (const ImportedDeck &deck : collection.Decks) {
        // A deck without lines gets no file; if that holds for all decks, the import ends as
        // NothingToWrite.
        if (deck.Lines.empty())
            continue;
        std::string text(deck::Utf8ByteOrderMark);
        std::vector<std::pair<std::size_t, std::size_t>> places; // line index, offset
        for (const ImportedLine &line : deck.Lines) {
            // The offset is taken before the line is appended, and counts the byte order mark.
            // With a mark of 3 bytes and a first line of 10, the lines start at 3 and 14, the line
            // feed included.
            places.emplace_back(items.size(), text.size());
            text += line.Text;
            text += '\n';
        }
        QString error;
        const QString baseName = DeckFileBaseName(QString::fromStdString(deck.Name));
        const QString path = WriteNewFile(options.Folder, baseName, u".txt"_s,
                                          QByteArray::fromStdString(text), error);
        if (path.isEmpty()) {
            removeWritten();
            const QString target = QDir(options.Folder).filePath(baseName + u".txt"_s);
            return failed(ImportProblem::CannotWrite,
                          QDir::toNativeSeparators(target) + u": "_s + error);
        }
        outcome.Files.append(path);
        outcome.Lines += static_cast<int>(deck.Lines.size());
        // Made from the path WriteNewFile returned, not from the deck's name, so that the reviews
        // belong to the file really written.
        const QString deckKey = ReviewStore::DeckPathKey(path);
        for (std::size_t i = 0; i < deck.Lines.size(); ++i) {
            const ImportedLine &line = deck.Lines[i];
            if (line.Reviews.empty())
                continue;
            ImportedItem item{{deck::LineFingerprintOf(line.Text), deckKey,
                               static_cast<std::int64_t>(places[i].second)},
                              {}};
            item.Reviews.reserve(line.Reviews.size());
            for (const ImportedReview &review : line.Reviews)
                item.Reviews.push_back({review.Ms, static_cast<review::Rating>(review.Rating)});
            items.push_back(std::move(item));
        }
    }
    if (outcome.Files.isEmpty())
        return failed(ImportProblem::NothingToWrite, {});
    Report(options, 70);

    if (!items.empty()) {
        ReviewImport reviews(options.StorePath);
        // Comes last, when all decks are on disk: if the store refuses, the decks can still be
        // removed.
        const std::optional<int> written = reviews.Write(items, options.Scheduler);
        if (!written) {
            removeWritten();
            return failed(ImportProblem::ReviewStore, reviews.Failure().Detail);
        }
        outcome.Reviews = *written;
    }
    Report(options, 100);
    return outcome;
}

} // namespace exchange
