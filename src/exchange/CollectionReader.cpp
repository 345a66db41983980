// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CollectionReader.h"

#include "exchange/PackageReader.h"
#include "reviewstore/SqliteStatement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <span>
#include <thread>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace exchange {

namespace {

constexpr int LegacySchema = 11;
constexpr int FirstTableSchema = 15; // note types in tables of their own
constexpr int LatestSchema = 18;
constexpr std::int64_t DefaultDeckId = 1;
// The review kinds of the log that are no review: set by hand, rescheduled.
constexpr int ManualKind = 4;
constexpr int RescheduledKind = 5;

// The collation the newer collections name in their tables: text compared
// without regard to case (ASCII letters; other characters as they are).
int Unicase(void *, int leftLength, const void *left, int rightLength, const void *right)
{
    const auto *a = static_cast<const unsigned char *>(left);
    const auto *b = static_cast<const unsigned char *>(right);
    const int common = std::min(leftLength, rightLength);
    for (int i = 0; i < common; ++i) {
        const int x = a[i] >= 'A' && a[i] <= 'Z' ? a[i] + 32 : a[i];
        const int y = b[i] >= 'A' && b[i] <= 'Z' ? b[i] + 32 : b[i];
        if (x != y)
            return x - y;
    }
    return leftLength - rightLength;
}

struct NoteType
{
    bool Cloze = false;
    int Fields = 0;
};

struct Card
{
    std::int64_t Id = 0;
    std::int64_t Deck = DefaultDeckId;
    int Ord = 0;
};

// The review log, read from the same bytes of the collection (which must
// outlive it) on a thread and a connection of its own while the cards and
// the notes are read, then by the reader too: part by part of its ids, the
// reviews of each card in time order.
class LogReader
{
public:
    LogReader(unsigned char *collection, sqlite3_int64 size)
        : m_thread([this, collection, size] { Read(collection, size); })
    {}
    LogReader(const LogReader &) = delete;
    LogReader &operator=(const LogReader &) = delete;
    ~LogReader() { Abandon(); }

    // Reads on `db` what is left of the log and waits for the rest; false
    // when it could not be read (Error() says why).
    bool Finish(sqlite3 *db)
    {
        QString error;
        if (m_ready.load(std::memory_order_acquire))
            ReadParts(db, error);
        if (m_thread.joinable())
            m_thread.join();
        if (m_error.isEmpty())
            m_error = error;
        if (m_error.isEmpty())
            Place();
        return m_error.isEmpty();
    }
    // Stops reading.
    void Abandon()
    {
        m_nextPart.store(LogParts);
        if (m_thread.joinable())
            m_thread.join();
    }
    const QString &Error() const { return m_error; }

    // The reviews of a card, once Finish() answered.
    std::span<const ImportedReview> Of(std::int64_t card) const
    {
        const auto found = m_ofCard.find(card);
        if (found == m_ofCard.end())
            return {};
        return std::span(m_reviews).subspan(found->second.first, found->second.second);
    }

private:
    // Parts of the range of ids, read by whoever is free.
    static constexpr int LogParts = 64;

    struct Row
    {
        std::int64_t Card;
        ImportedReview Review;
    };

    void Read(unsigned char *collection, sqlite3_int64 size)
    {
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK ||
            sqlite3_deserialize(db, "main", collection, size, size, SQLITE_DESERIALIZE_READONLY) !=
                SQLITE_OK ||
            sqlite3_create_collation(db, "unicase", SQLITE_UTF8, nullptr, Unicase) != SQLITE_OK) {
            m_error = QString::fromUtf8(db == nullptr ? "out of memory" : sqlite3_errmsg(db));
            sqlite3_close(db);
            return;
        }
        {
            SqliteStatement range(db, "SELECT min(id), max(id), count(*) FROM revlog");
            if (!range.IsValid() || !range.Next()) {
                m_error = QString::fromUtf8(sqlite3_errmsg(db));
            } else if (range.Integer(2) > 0) {
                m_first = range.Integer(0);
                m_span = static_cast<std::uint64_t>(range.Integer(1)) -
                         static_cast<std::uint64_t>(m_first);
                m_ready.store(true, std::memory_order_release);
                ReadParts(db, m_error);
            }
        }
        sqlite3_close(db);
    }

    // Reads the parts no one has taken yet, into their own rows.
    void ReadParts(sqlite3 *db, QString &error)
    {
        // The log's ids are the times of its reviews: in their order, the
        // reviews of each card are in time order.
        SqliteStatement log(db, "SELECT id, cid, ease, type FROM revlog"
                                " WHERE id BETWEEN ? AND ? ORDER BY id");
        if (!log.IsValid()) {
            error = QString::fromUtf8(sqlite3_errmsg(db));
            return;
        }
        const std::uint64_t step = m_span / LogParts + 1;
        for (int part = m_nextPart++; part < LogParts; part = m_nextPart++) {
            // Offsets from the first id, which cannot overflow.
            const std::uint64_t low = static_cast<std::uint64_t>(part) * step;
            if (low > m_span)
                continue;
            const std::uint64_t high = std::min(low + step - 1, m_span);
            const auto id = [this](std::uint64_t offset) {
                return static_cast<qint64>(static_cast<std::uint64_t>(m_first) + offset);
            };
            log.Bind(id(low)).Bind(id(high));
            std::vector<Row> &rows = m_parts[static_cast<std::size_t>(part)];
            while (log.Next()) {
                const qint64 rating = log.Integer(2);
                const qint64 kind = log.Integer(3);
                if (rating < 1 || rating > 4 || kind == ManualKind || kind == RescheduledKind)
                    continue;
                rows.push_back({log.Integer(1), {log.Integer(0), static_cast<int>(rating)}});
            }
            if (!log.Done()) {
                error = QString::fromUtf8(sqlite3_errmsg(db));
                return;
            }
        }
    }

    // Card by card, each in the order of the log: counted, then placed.
    void Place()
    {
        std::size_t count = 0;
        for (const std::vector<Row> &rows : m_parts) {
            count += rows.size();
            for (const Row &row : rows)
                ++m_ofCard[row.Card].second;
        }
        std::size_t next = 0;
        for (auto &[card, place] : m_ofCard) {
            place.first = next;
            next += place.second;
            place.second = 0;
        }
        m_reviews.resize(count);
        for (std::vector<Row> &rows : m_parts) {
            for (const Row &row : rows) {
                auto &place = m_ofCard[row.Card];
                m_reviews[place.first + place.second++] = row.Review;
            }
            rows = {};
        }
    }

    std::int64_t m_first = 0;         // the log's first id
    std::uint64_t m_span = 0;         // from its first id to its last
    std::atomic<bool> m_ready{false}; // the range is known
    std::atomic<int> m_nextPart{0};
    std::array<std::vector<Row>, LogParts> m_parts;
    QString m_error;                       // the thread's
    std::vector<ImportedReview> m_reviews; // card by card
    // Where each card's reviews are in m_reviews: first, count.
    std::unordered_map<std::int64_t, std::pair<std::size_t, std::size_t>> m_ofCard;
    std::thread m_thread; // last: it starts when all else is there
};

class Reader
{
public:
    Reader(QSqlDatabase &db, sqlite3 *handle, CollectionRead &read, LogReader &log)
        : m_db(db)
        , m_handle(handle)
        , m_read(read)
        , m_log(log)
    {}

    bool Read(std::int64_t maximumNotes)
    {
        QSqlQuery query(m_db);
        if (!Run(query, u"SELECT ver FROM col"_s) || !query.next())
            return Fail(CollectionProblem::Damaged, query);
        const int schema = query.value(0).toInt();
        query.finish();
        if (schema == LegacySchema) {
            if (!ReadLegacyTypes())
                return false;
        } else if (schema >= FirstTableSchema && schema <= LatestSchema) {
            if (!ReadTableTypes())
                return false;
        } else {
            m_read.Problem = CollectionProblem::UnknownSchema;
            m_read.Detail = QString::number(schema);
            return false;
        }
        for (const auto &[id, type] : m_types) {
            if (type.Fields == 0) {
                m_read.Problem = CollectionProblem::NoFields;
                m_read.Detail = QString::number(id);
                return false;
            }
        }
        if (!Run(query, u"SELECT COUNT(*) FROM notes"_s) || !query.next())
            return Fail(CollectionProblem::Damaged, query);
        if (query.value(0).toLongLong() > maximumNotes) {
            m_read.Problem = CollectionProblem::TooManyNotes;
            m_read.Detail = QString::number(query.value(0).toLongLong());
            return false;
        }
        query.finish();
        return ReadCards() && ReadNotes() && AddReviews();
    }

private:
    bool Run(QSqlQuery &query, const QString &statement)
    {
        query.setForwardOnly(true);
        return query.exec(statement);
    }
    bool Fail(CollectionProblem problem, const QSqlQuery &query)
    {
        const QSqlError error = query.lastError().isValid() ? query.lastError() : m_db.lastError();
        m_read.Problem = problem;
        m_read.Detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        return false;
    }

    bool ReadLegacyTypes()
    {
        QSqlQuery query(m_db);
        if (!Run(query, u"SELECT models, decks FROM col"_s) || !query.next())
            return Fail(CollectionProblem::Damaged, query);
        const QJsonObject models = QJsonDocument::fromJson(query.value(0).toByteArray()).object();
        for (auto it = models.begin(); it != models.end(); ++it) {
            const QJsonObject model = it.value().toObject();
            m_types[it.key().toLongLong()] = {
                model.value(u"type"_s).toInt() == 1,
                static_cast<int>(model.value(u"flds"_s).toArray().size())};
        }
        const QJsonObject decks = QJsonDocument::fromJson(query.value(1).toByteArray()).object();
        for (auto it = decks.begin(); it != decks.end(); ++it)
            m_deckNames[it.key().toLongLong()] =
                it.value().toObject().value(u"name"_s).toString().toStdString();
        return true;
    }

    bool ReadTableTypes()
    {
        QSqlQuery query(m_db);
        if (!Run(query, u"SELECT id, config FROM notetypes"_s))
            return Fail(CollectionProblem::Damaged, query);
        while (query.next()) {
            const QByteArray config = query.value(1).toByteArray();
            const auto kind = VarintField(std::string_view(config.constData(), config.size()), 1);
            m_types[query.value(0).toLongLong()] = {kind && *kind == 1, 0};
        }
        if (!Run(query, u"SELECT ntid, COUNT(*) FROM fields GROUP BY ntid"_s))
            return Fail(CollectionProblem::Damaged, query);
        while (query.next())
            m_types[query.value(0).toLongLong()].Fields = query.value(1).toInt();
        if (!Run(query, u"SELECT id, name FROM decks ORDER BY name"_s))
            return Fail(CollectionProblem::Damaged, query);
        while (query.next()) {
            std::string name = query.value(1).toString().toStdString();
            // Levels are parted by 0x1F here, by "::" in the older JSON.
            for (std::size_t at = 0; (at = name.find('\x1f', at)) != std::string::npos;)
                name.replace(at, 1, "::");
            m_deckNames[query.value(0).toLongLong()] = std::move(name);
        }
        return true;
    }

    // The cards, the log and the notes are many: read through SQLite's own
    // interface.
    bool Failed()
    {
        m_read.Problem = CollectionProblem::Damaged;
        m_read.Detail = QString::fromUtf8(sqlite3_errmsg(m_handle));
        return false;
    }
    bool Finished(const SqliteStatement &statement) { return statement.Done() || Failed(); }

    bool ReadCards()
    {
        SqliteStatement cards(m_handle, "SELECT id, nid, did, ord FROM cards");
        if (!cards.IsValid())
            return Failed();
        while (cards.Next())
            m_cards[cards.Integer(1)].push_back(
                {cards.Integer(0), cards.Integer(2), static_cast<int>(cards.Integer(3))});
        // In the order of their templates; sorted here, as a collection need
        // have no index that would sort them.
        for (auto &[note, ofNote] : m_cards)
            std::sort(ofNote.begin(), ofNote.end(),
                      [](const Card &a, const Card &b) { return a.Ord < b.Ord; });
        return Finished(cards);
    }

    bool ReadNotes()
    {
        SqliteStatement notes(m_handle, "SELECT id, mid, flds FROM notes ORDER BY id");
        if (!notes.IsValid())
            return Failed();
        Collection &content = m_read.Content;
        while (notes.Next()) {
            ++content.Notes;
            const std::int64_t noteId = notes.Integer(0);
            const auto type = m_types.find(notes.Integer(1));
            const bool cloze = type != m_types.end() && type->second.Cloze;
            std::vector<std::string_view> fields;
            for (std::string_view rest = notes.Text(2);;) {
                const std::size_t separator = rest.find('\x1f');
                fields.push_back(rest.substr(0, separator));
                if (separator == std::string_view::npos)
                    break;
                rest.remove_prefix(separator + 1);
            }
            const std::vector<Card> &cards = m_cards[noteId];
            const std::int64_t noteDeck = cards.empty() ? DefaultDeckId : cards.front().Deck;
            if (cloze) {
                // The first field with deletions holds the note's text.
                LeftOut none;
                const auto withDeletions =
                    std::find_if(fields.begin(), fields.end(), [](auto field) {
                        return field.find("{{c") != std::string_view::npos;
                    });
                const std::string_view field =
                    withDeletions == fields.end() ? fields.front() : *withDeletions;
                std::vector<ClozeLine> lines = ClozeLines(field, content.Media);
                if (lines.empty())
                    Add(noteId, noteDeck, FieldText(field, none), nullptr);
                for (ClozeLine &line : lines) {
                    const auto card =
                        std::find_if(cards.begin(), cards.end(),
                                     [&line](const Card &c) { return c.Ord == line.Number - 1; });
                    const bool carded = card != cards.end();
                    Add(noteId, carded ? card->Deck : noteDeck, std::move(line.Text),
                        carded ? &*card : nullptr);
                }
            } else {
                const std::string front = FieldText(fields.front(), content.Media);
                const std::string back =
                    fields.size() > 1 ? FieldText(fields[1], content.Media) : std::string();
                Add(noteId, noteDeck, back.empty() ? front : FrontBackLine(front, back), nullptr,
                    true);
            }
        }
        return Finished(notes);
    }

    // The reviews of the lines, once the log is read: a line of one card
    // has that card's, a line of every card of its note theirs together,
    // in time order.
    bool AddReviews()
    {
        if (!m_log.Finish(m_handle)) {
            m_read.Problem = CollectionProblem::Damaged;
            m_read.Detail = m_log.Error();
            return false;
        }
        for (const LineReviews &line : m_lineReviews) {
            std::vector<ImportedReview> &reviews =
                m_read.Content.Decks[line.Deck].Lines[line.Line].Reviews;
            if (!line.EveryCard) {
                const std::span<const ImportedReview> log = m_log.Of(line.CardId);
                reviews.assign(log.begin(), log.end());
                continue;
            }
            const std::vector<Card> &cards = m_cards[line.NoteId];
            for (const Card &card : cards) {
                const std::span<const ImportedReview> log = m_log.Of(card.Id);
                reviews.insert(reviews.end(), log.begin(), log.end());
            }
            if (cards.size() > 1)
                std::stable_sort(reviews.begin(), reviews.end(),
                                 [](const auto &a, const auto &b) { return a.Ms < b.Ms; });
        }
        return true;
    }

    // Adds a line of a note, whose reviews are those of `card`, or of every
    // card of the note, or none.
    void Add(std::int64_t noteId, std::int64_t deckId, std::string line, const Card *card,
             bool everyCard = false)
    {
        Collection &content = m_read.Content;
        auto [place, added] = m_deckIndex.try_emplace(deckId, content.Decks.size());
        if (added) {
            const auto name = m_deckNames.find(deckId);
            content.Decks.push_back({name == m_deckNames.end() ? "Default" : name->second, {}});
        }
        ImportedDeck &deck = content.Decks[place->second];
        if (const LineProblem problem = CheckLine(line); problem != LineProblem::Fits) {
            content.Refused.push_back({deck.Name, noteId, std::move(line), problem});
            return;
        }
        if (card != nullptr || everyCard)
            m_lineReviews.push_back({place->second, deck.Lines.size(), noteId,
                                     card != nullptr ? card->Id : 0, everyCard});
        deck.Lines.push_back({std::move(line), {}});
    }

    // A line whose reviews come from the log.
    struct LineReviews
    {
        std::size_t Deck;
        std::size_t Line;
        std::int64_t NoteId;
        std::int64_t CardId;
        bool EveryCard;
    };

    QSqlDatabase &m_db;
    sqlite3 *m_handle;
    CollectionRead &m_read;
    std::unordered_map<std::int64_t, NoteType> m_types;
    std::unordered_map<std::int64_t, std::string> m_deckNames;
    std::unordered_map<std::int64_t, std::vector<Card>> m_cards;
    LogReader &m_log;
    std::vector<LineReviews> m_lineReviews;
    std::unordered_map<std::int64_t, std::size_t> m_deckIndex;
};

} // namespace

CollectionRead ReadCollection(std::string sqlite, std::int64_t maximumNotes)
{
    static std::atomic<int> readers{0};
    const QString name = u"ankifuda-import-%1"_s.arg(++readers);
    CollectionRead read;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(u":memory:"_s);
        sqlite3 *handle = db.open() ? SqliteHandleOf(db) : nullptr;
        if (handle == nullptr || sqlite.empty()) {
            read.Problem = CollectionProblem::Damaged;
        } else {
            // Read where they are, never written (the string outlives the
            // connection, which is gone before the function returns).
            auto *bytes = reinterpret_cast<unsigned char *>(sqlite.data());
            const auto size = static_cast<sqlite3_int64>(sqlite.size());
            if (sqlite3_deserialize(handle, "main", bytes, size, size,
                                    SQLITE_DESERIALIZE_READONLY) != SQLITE_OK ||
                sqlite3_create_collation(handle, "unicase", SQLITE_UTF8, nullptr, Unicase) !=
                    SQLITE_OK) {
                read.Problem = CollectionProblem::Damaged;
                read.Detail = QString::fromUtf8(sqlite3_errmsg(handle));
            } else {
                // The log is read beside the rest, from the same bytes.
                LogReader log(bytes, size);
                Reader(db, handle, read, log).Read(maximumNotes);
                log.Abandon();
            }
        }
        if (read.Problem != CollectionProblem::None)
            read.Content = {};
    }
    QSqlDatabase::removeDatabase(name);
    return read;
}

} // namespace exchange
