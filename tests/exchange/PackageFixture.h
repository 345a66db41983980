// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small packages of the other flash-card program, made the way it makes
// them: a collection written with SQLite, zipped with libzip, and for the
// newest version compressed with zstd and announced by a "meta" member.
namespace fixture {

inline constexpr std::int64_t BasicType = 1000;
inline constexpr std::int64_t ClozeType = 2000;
inline constexpr std::int64_t DefaultDeck = 1;

struct Note
{
    std::int64_t Id = 0;
    std::int64_t Type = BasicType;
    std::string Fields; // joined by 0x1F
};
struct Card
{
    std::int64_t Id = 0;
    std::int64_t Note = 0;
    std::int64_t Deck = DefaultDeck;
    int Ord = 0;
};
struct Review
{
    std::int64_t Ms = 0; // the log's id: when
    std::int64_t Card = 0;
    int Ease = 3;
    int Kind = 1; // 0 learning, 1 review, 2 relearning, 3 filtered, 4 manual
};
struct Deck
{
    std::int64_t Id = DefaultDeck;
    std::string Name = "Default";
};

struct Collection
{
    std::vector<Deck> Decks{Deck{}};
    std::vector<Note> Notes;
    std::vector<Card> Cards;
    std::vector<Review> Log;
    int Schema = 0;                 // col.ver; 0: 11 for versions 1 and 2, 18 for 3
    bool TypeWithoutFields = false; // a note type with no field
};

// The SQLite file of the collection: of schema 11 (note types and decks as
// JSON in col) for package versions 1 and 2, of schema 18 (tables) for 3.
std::string CollectionFile(const Collection &collection, int version);

// A zip archive of the given members (name, bytes), in order; encrypted
// members when a password is given.
struct Member
{
    std::string Name;
    std::string Bytes;
};
std::string Zip(const std::vector<Member> &members, const char *password = nullptr);

// A package of the given version: 1 collection.anki2; 2 collection.anki21
// and meta; 3 collection.anki21b compressed, meta, and the old-style
// collection that only asks to be updated.
std::string Package(const Collection &collection, int version);

// zstd of the bytes.
std::string Compressed(const std::string &bytes);

// The meta member naming a version.
std::string Meta(int version);

} // namespace fixture
