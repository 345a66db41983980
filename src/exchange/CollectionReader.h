// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/Collection.h"

#include <QString>

#include <optional>
#include <string>

namespace exchange {

// Why a collection cannot be read.
enum class CollectionProblem
{
    None,
    Damaged,       // no database, a damaged or an encrypted one
    UnknownSchema, // a version of the collection this program does not know
    NoFields,      // a note type without fields
    TooManyNotes,  // more notes than the bound
};

struct CollectionRead
{
    CollectionProblem Problem = CollectionProblem::None;
    QString Detail; // the database's own words
    Collection Content;
};

// Reads the notes, cards and review log of a collection, the SQLite file of
// a package, from memory: of schema 11 (note types and decks as JSON in the
// table col) or of schema 15 to 18 (tables notetypes, fields, decks; a
// collation "unicase" is registered before it is asked anything). Every note
// gives its deck lines (NoteText.h): a cloze note one line a deletion
// number, any other note "first field 「second field」". The bytes are read
// where they are, in the string handed over.
CollectionRead ReadCollection(std::string sqlite, std::int64_t maximumNotes);

} // namespace exchange
