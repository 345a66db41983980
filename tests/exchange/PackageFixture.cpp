// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackageFixture.h"

#include <sqlite3.h>
#include <zip.h>
#include <zstd.h>

#include <stdexcept>

namespace fixture {

namespace {

// Builds test packages wholly in memory: rows go into a private SQLite database, its file image is
// taken as bytes, and libzip packs those bytes with the other members into an archive. The package
// version picks the schema, the member names and whether zstd is applied. Tables must exist before
// they are filled, and the image is taken last, before the connection closes. The comparison here
// orders names by their bytes, so "Basic" and "basic" are two different names to the unique
// indexes.
int Unicase(void *, int leftLength, const void *left, int rightLength, const void *right)
{
    // SQLite passes lengths and no closing zero, so the strings are built from pointer and length.
    const std::string a(static_cast<const char *>(left), static_cast<std::size_t>(leftLength));
    const std::string b(static_cast<const char *>(right), static_cast<std::size_t>(rightLength));
    return a.compare(b);
}

// Owns one connection to an in-memory database, whose content is gone once the object is
// destroyed. Failed statements throw std::runtime_error.
class Database
{
public:
    Database()
    {
        sqlite3_open(":memory:", &m_db);
        // A collation belongs to the connection, not to the file: it is needed here for the
        // indexes on names, and whoever opens the bytes later has to register one of the same
        // name.
        sqlite3_create_collation(m_db, "unicase", SQLITE_UTF8, nullptr, Unicase);
    }
    ~Database() { sqlite3_close(m_db); }
    // A copy would hold the same handle and close it a second time.
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // For SQL without parameters. The exception carries the statement too, so a failing test shows
    // which one it was.
    void Exec(const std::string &sql)
    {
        char *error = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // Copied first, because the message is SQLite's memory and is freed on the next line.
            const std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message + ": " + sql);
        }
    }
    // Runs a statement with text and integer parameters, in order.
    void Insert(const std::string &sql, const std::vector<std::string> &texts,
                const std::vector<std::int64_t> &numbers)
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr);
        // Parameters count from 1. The numbers take the first places and the texts those after
        // them, whatever the order of the arguments, so the SQL must have its integer marks before
        // its text marks.
        int index = 1;
        for (const std::int64_t number : numbers)
            sqlite3_bind_int64(statement, index++, number);
        // The length is given, so zero bytes inside a text are kept, and SQLITE_TRANSIENT makes
        // SQLite take its own copy.
        for (const std::string &text : texts)
            sqlite3_bind_text(statement, index++, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
        const int done = sqlite3_step(statement);
        // Finalized before the result is looked at, so the statement is released on the throwing
        // path too; sqlite3_close refuses a connection that still has one.
        sqlite3_finalize(statement);
        if (done != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(m_db));
    }
    std::string Bytes()
    {
        sqlite3_int64 size = 0;
        // Gives the same bytes that a database file on disk would have, in memory that SQLite
        // allocated and the caller must free.
        unsigned char *data = sqlite3_serialize(m_db, "main", &size, 0);
        std::string bytes(reinterpret_cast<const char *>(data), static_cast<std::size_t>(size));
        sqlite3_free(data);
        return bytes;
    }

private:
    sqlite3 *m_db = nullptr;
};

// Makes a JSON string: a"b becomes "a\"b". Other bytes, UTF-8 included, pass unchanged, so a name
// is expected to hold no control characters.
std::string Quoted(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// The three tables that both schemas share; they name no foreign keys, so a card may point to a
// note or deck that is not there.
void CreateCommonTables(Database &db)
{
    db.Exec("CREATE TABLE notes (id integer primary key, guid text not null, mid integer not null,"
            " mod integer not null, usn integer not null, tags text not null, flds text not null,"
            " sfld integer not null, csum integer not null, flags integer not null,"
            " data text not null)");
    db.Exec(
        "CREATE TABLE cards (id integer primary key, nid integer not null, did integer not null,"
        " ord integer not null, mod integer not null, usn integer not null, type integer not null,"
        " queue integer not null, due integer not null, ivl integer not null,"
        " factor integer not null, reps integer not null, lapses integer not null,"
        " left integer not null, odue integer not null, odid integer not null,"
        " flags integer not null, data text not null)");
    db.Exec(
        "CREATE TABLE revlog (id integer primary key, cid integer not null, usn integer not null,"
        " ease integer not null, ivl integer not null, lastIvl integer not null,"
        " factor integer not null, time integer not null, type integer not null)");
}

// Works for either schema, since it touches the shared tables alone. Values the caller doesn't set
// are constants in the SQL.
void FillCommonTables(Database &db, const Collection &collection)
{
    // Each note has the guid 'g', which the table allows as the column is not unique. The id is
    // the primary key, so a repeated one throws.
    for (const Note &note : collection.Notes)
        db.Insert("INSERT INTO notes VALUES (?, 'g', ?, 0, 0, '', ?, '', 0, 0, '')", {note.Fields},
                  {note.Id, note.Type});
    for (const Card &card : collection.Cards)
        db.Insert(
            "INSERT INTO cards VALUES (?, ?, ?, ?, 0, 0, 2, 2, 0, 1, 2500, 1, 0, 0, 0, 0, 0, '')",
            {}, {card.Id, card.Note, card.Deck, card.Ord});
    // The time in milliseconds is the primary key: two reviews of one collection at the same
    // millisecond throw, even on different cards, so callers must set them at least 1 ms apart.
    for (const Review &review : collection.Log)
        db.Insert("INSERT INTO revlog VALUES (?, ?, 0, ?, 1, 0, 2500, 1000, ?)", {},
                  {review.Ms, review.Card, review.Ease, review.Kind});
}

} // namespace

std::string CollectionFile(const Collection &collection, int version)
{
    Database db;
    CreateCommonTables(db);
    if (version < 3) {
        db.Exec("CREATE TABLE col (id integer primary key, crt integer not null,"
                " mod integer not null, scm integer not null, ver integer not null,"
                " dty integer not null, usn integer not null, ls integer not null,"
                " conf text not null, models text not null, decks text not null,"
                " dconf text not null, tags text not null)");
        // The ids are written out here and must stay equal to BasicType and ClozeType, or notes
        // would name a type that isn't listed. The outer brace stays open for the optional third
        // type.
        std::string models =
            "{\"1000\": {\"id\": 1000, \"name\": \"Basic\", \"type\": 0, \"flds\": "
            "[{\"name\": \"Front\", \"ord\": 0}, {\"name\": \"Back\", \"ord\": 1}]},"
            " \"2000\": {\"id\": 2000, \"name\": \"Cloze\", \"type\": 1, \"flds\": "
            "[{\"name\": \"Text\", \"ord\": 0}, {\"name\": \"Back Extra\", \"ord\": 1}]}";
        if (collection.TypeWithoutFields)
            models += ", \"3000\": {\"id\": 3000, \"name\": \"Empty\", \"type\": 0, \"flds\": []}";
        models += "}";
        std::string decks = "{";
        for (const Deck &deck : collection.Decks) {
            // A size of 1 is the opening brace alone, so the comma comes before every deck but the
            // first.
            if (decks.size() > 1)
                decks += ", ";
            // Deck 5 becomes "5": {"id": 5, "name": "Lang::日本語"}; the :: between levels is kept in
            // this schema.
            decks += "\"" + std::to_string(deck.Id) + "\": {\"id\": " + std::to_string(deck.Id) +
                     ", \"name\": " + Quoted(deck.Name) + "}";
        }
        decks += "}";
        // The schema number is bound first, then the two JSON texts. Schema 0 means the usual 11;
        // another value goes in as it is, which lets a test claim an unknown schema.
        db.Insert("INSERT INTO col VALUES (1, 0, 0, 0, ?, 0, 0, 0, '{}', ?, ?, '{}', '{}')",
                  {models, decks}, {collection.Schema == 0 ? 11 : collection.Schema});
    } else {
        db.Exec("CREATE TABLE col (id integer primary key, crt integer not null,"
                " mod integer not null, scm integer not null, ver integer not null,"
                " dty integer not null, usn integer not null, ls integer not null,"
                " conf text not null, models text not null, decks text not null,"
                " dconf text not null, tags text not null)");
        // The JSON columns stay empty, because this schema keeps note types and decks in tables of
        // their own.
        db.Insert("INSERT INTO col VALUES (1, 0, 0, 0, ?, 0, 0, 0, '', '', '', '', '')", {},
                  {collection.Schema == 0 ? 18 : collection.Schema});
        db.Exec("CREATE TABLE notetypes (id integer not null primary key, name text not null"
                " COLLATE unicase, mtime_secs integer not null, usn integer not null,"
                " config blob not null)");
        db.Exec("CREATE UNIQUE INDEX idx_notetypes_name ON notetypes (name)");
        db.Exec("CREATE TABLE fields (ntid integer not null, ord integer not null, name text not"
                " null COLLATE unicase, config blob not null, PRIMARY KEY (ntid, ord))");
        db.Exec("CREATE TABLE templates (ntid integer not null, ord integer not null, name text"
                " not null COLLATE unicase, mtime_secs integer not null, usn integer not null,"
                " config blob not null, PRIMARY KEY (ntid, ord))");
        db.Exec("CREATE TABLE decks (id integer primary key not null, name text not null"
                " COLLATE unicase, mtime_secs integer not null, usn integer not null,"
                " common blob not null, kind blob not null)");
        // Two decks of the same name in a collection make the second insert throw.
        db.Exec("CREATE UNIQUE INDEX idx_decks_name ON decks (name)");
        // The kind of a note type is field 1 of its configuration: 1 cloze.
        db.Insert("INSERT INTO notetypes VALUES (?, 'Basic', 0, 0, ?)",
                  {std::string("\x08\x00", 2)}, {BasicType});
        // The length 2 is given for both configurations: in the one for Basic the second byte is
        // zero and would otherwise end the string.
        db.Insert("INSERT INTO notetypes VALUES (?, 'Cloze', 0, 0, ?)",
                  {std::string("\x08\x01", 2)}, {ClozeType});
        // The ord values follow the order in which a note's fields are joined: 0 is the part
        // before the first 0x1F, 1 the part after it.
        db.Insert("INSERT INTO fields VALUES (?, 0, 'Front', '')", {}, {BasicType});
        db.Insert("INSERT INTO fields VALUES (?, 1, 'Back', '')", {}, {BasicType});
        db.Insert("INSERT INTO fields VALUES (?, 0, 'Text', '')", {}, {ClozeType});
        db.Insert("INSERT INTO fields VALUES (?, 1, 'Back Extra', '')", {}, {ClozeType});
        // No row of the fields table names type 3000, and that makes it a type without fields.
        if (collection.TypeWithoutFields)
            db.Insert("INSERT INTO notetypes VALUES (3000, 'Empty', 0, 0, '')", {}, {});
        for (const Deck &deck : collection.Decks) {
            std::string name = deck.Name;
            // Levels are parted by the single byte 0x1F here: "Lang::日本語" is found at 4 and
            // becomes "Lang", 0x1F, "日本語". The search goes on from the replaced byte, which cannot
            // match again, so the loop ends.
            for (std::size_t at = 0; (at = name.find("::", at)) != std::string::npos;)
                name.replace(at, 2, "\x1f");
            db.Insert("INSERT INTO decks VALUES (?, ?, 0, 0, '', '')", {name}, {deck.Id});
        }
    }
    FillCommonTables(db, collection);
    return db.Bytes();
}

// Throws if the archive cannot be written. Names go in unchecked, so tests can give members names
// that look like paths.
std::string Zip(const std::vector<Member> &members, const char *password)
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer that grows as libzip writes the archive into it.
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The archive takes over one reference and drops it on closing; this second one keeps the
    // buffer alive to be read afterwards.
    zip_source_keep(buffer);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const Member &member : members) {
        // The last argument 0 means libzip neither copies nor frees the bytes. It reads them on
        // closing, so the members must live until then.
        zip_source_t *source =
            zip_source_buffer(archive, member.Bytes.data(), member.Bytes.size(), 0);
        // ZIP_FL_ENC_RAW stores the name's bytes as given, with no guess at their encoding.
        const zip_int64_t index =
            zip_file_add(archive, member.Name.c_str(), source, ZIP_FL_ENC_RAW);
        if (password != nullptr)
            zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                    password);
    }
    // The members are compressed, encrypted and written at this point, not when they are added, so
    // the buffer has no archive before it.
    if (zip_close(archive) != 0)
        throw std::runtime_error("zip");
    zip_source_open(buffer);
    zip_stat_t stat;
    // Asked after closing, so the size is that of the finished archive.
    zip_source_stat(buffer, &stat);
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    // Gives back the reference kept above, and with it the buffer.
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

std::string Compressed(const std::string &bytes)
{
    // The bound is the largest size zstd can need for this input, so the output has room even for
    // bytes that don't compress; the string is then cut to the size written.
    std::string out(ZSTD_compressBound(bytes.size()), '\0');
    out.resize(ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), 3));
    return out;
}

std::string Meta(int version)
{
    // Braces make a string of these two characters; parentheses would mean eight copies of the
    // second. Version 3 gives the bytes 08 03. The version has one byte, so it must be small.
    return std::string{'\x08', static_cast<char>(version)};
}

// Any version other than 1 and 2 gives the newest form, with no error for an unknown number.
std::string Package(const Collection &collection, int version)
{
    switch (version) {
    case 1:
        // Version 1 has no meta member; a reader has to tell it by the name of the collection.
        return Zip({{"collection.anki2", CollectionFile(collection, 1)}, {"media", "{}"}});
    case 2:
        return Zip({{"collection.anki21", CollectionFile(collection, 2)},
                    {"meta", Meta(2)},
                    {"media", "{}"}});
    default: {
        // The old-style collection a newer package carries for older
        // programs: one note that asks to update.
        Collection dummy;
        dummy.Notes.push_back({1, BasicType,
                               "Please update to the latest version\x1f"
                               "dummy"});
        // Its deck is the one a new Collection already holds, so the small collection is complete.
        dummy.Cards.push_back({1, 1, DefaultDeck, 0});
        // The dummy is written in the old schema and left uncompressed, so that older programs can
        // open it, while the real collection is made in the new schema and then compressed. The
        // media list is compressed as well; even empty input gives a zstd frame of some bytes.
        return Zip({{"collection.anki2", CollectionFile(dummy, 1)},
                    {"collection.anki21b", Compressed(CollectionFile(collection, 3))},
                    {"meta", Meta(3)},
                    {"media", Compressed("")}});
    }
    }
}

} // namespace fixture
