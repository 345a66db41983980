// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/Collection.h"
#include "exchange/CollectionReader.h"
#include "exchange/PackageReader.h"
#include "review/FsrsScheduler.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace exchange {

// Why an import did not happen. Nothing of it is left behind then.
enum class ImportProblem
{
    None,
    CannotRead,     // the file cannot be read (Detail: the system's words)
    Package,        // the package cannot be read (PackageProblem)
    Collection,     // its collection cannot be read (CollectionProblem, Detail)
    NothingToWrite, // no line could be made
    CannotWrite,    // a deck cannot be written (Detail: the file and the system's words)
    ReviewStore,    // the reviews cannot be written (Detail: the store's words)
};

struct ImportOutcome
{
    ImportProblem Problem = ImportProblem::None;
    PackageProblem Package = PackageProblem::None;
    CollectionProblem Collection = CollectionProblem::None;
    QString Detail;
    std::int64_t MaximumNotes = 0; // the bound of the notes a package may hold

    QStringList Files; // the decks written
    int Notes = 0;     // notes (rows of a tab-separated file) read
    int Lines = 0;     // lines written
    int Reviews = 0;   // reviews written to the store
    LeftOut Media;
    std::vector<RefusedLine> Refused;
};

struct ImportOptions
{
    QString Folder;    // where the decks go
    QString StorePath; // the review store
    PackageLimits Limits;
    // More notes than this, and a package is refused.
    std::int64_t MaximumNotes = 500'000;
    review::Scheduler Scheduler = review::Scheduler();
    // Called with how far the import is, 0 to 100.
    std::function<void(int)> Progress;
};

// Imports a package (.apkg, .colpkg) or a tab-separated file (any other
// name): one UTF-8 deck file a deck, written as a new file in the folder,
// and the package's reviews into the review store.
ImportOutcome ImportFile(const QString &file, const ImportOptions &options);

// What a tab-separated file holds, as deck lines of one deck.
Collection TsvCollection(std::string_view bytes, const std::string &deckName);

} // namespace exchange
