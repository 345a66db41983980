// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ApkgExport.h"

#include "deck/ItemFingerprint.h"
#include "deck/TextEncoding.h"
#include "deck/Utf8.h"
#include "exchange/DeckWriter.h"
#include "exchange/NoteText.h"
#include "exchange/TsvText.h"
#include "reviewstore/ReviewHistory.h"
#include "reviewstore/SqliteStatement.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>
#include <zip.h>

#include <atomic>
#include <set>

using namespace Qt::StringLiterals;

namespace exchange {

namespace {

// Turns a deck's text lines and their stored reviews into a zipped SQLite collection, built wholly
// in memory. ExportDeck drives it: ItemsOf cuts the file into lines, ReadHistories fetches the
// reviews by their fingerprints, CollectionWriter fills the tables, and Zipped packs the
// serialized database before anything is written to disk. Lines, fingerprints and histories run in
// step by index, so a line that gives no note is passed over in the loop rather than taken out of
// the list. The helpers report failure by an empty or false result, which ExportDeck turns into
// the outcome's error text.
constexpr int LegacySchema = 11;
constexpr qint64 DefaultDeckId = 1;
// Both decks name this id as their conf, so DeckConfig() must hold an object under the same key.
constexpr qint64 DeckConfigId = 1;
constexpr int Usn = -1; // not yet synchronised
// Goes alike into the deck options, each log row and each reviewed card; an item's own stability
// and difficulty travel in the card's data instead.
constexpr int StartingFactor = 2500;

// The tables of a legacy collection (schema 11), as the other program
// documents them.
constexpr const char *Schema[] = {
    "CREATE TABLE col (id integer primary key, crt integer not null, mod integer not null,"
    " scm integer not null, ver integer not null, dty integer not null, usn integer not null,"
    " ls integer not null, conf text not null, models text not null, decks text not null,"
    " dconf text not null, tags text not null)",
    "CREATE TABLE notes (id integer primary key, guid text not null, mid integer not null,"
    " mod integer not null, usn integer not null, tags text not null, flds text not null,"
    " sfld integer not null, csum integer not null, flags integer not null, data text not null)",
    "CREATE TABLE cards (id integer primary key, nid integer not null, did integer not null,"
    " ord integer not null, mod integer not null, usn integer not null, type integer not null,"
    " queue integer not null, due integer not null, ivl integer not null, factor integer not null,"
    " reps integer not null, lapses integer not null, left integer not null,"
    " odue integer not null, odid integer not null, flags integer not null, data text not null)",
    "CREATE TABLE revlog (id integer primary key, cid integer not null, usn integer not null,"
    " ease integer not null, ivl integer not null, lastIvl integer not null,"
    " factor integer not null, time integer not null, type integer not null)",
    "CREATE TABLE graves (usn integer not null, oid integer not null, type integer not null)",
    "CREATE INDEX ix_notes_usn ON notes (usn)",
    "CREATE INDEX ix_cards_usn ON cards (usn)",
    "CREATE INDEX ix_revlog_usn ON revlog (usn)",
    "CREATE INDEX ix_cards_nid ON cards (nid)",
    "CREATE INDEX ix_cards_sched ON cards (did, queue, due)",
    "CREATE INDEX ix_revlog_cid ON revlog (cid)",
    "CREATE INDEX ix_notes_csum ON notes (csum)",
};

// A deck line as a cloze note's text: its bracketed words deletions of
// number 1, the rest HTML-escaped; empty when it hides nothing.
QString ClozeText(const std::string &line, const ExportOptions &options)
{
    const auto escaped = [](std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
    };
    // With the default brackets, a「b」c becomes a{{c1::b}}c. Only the pieces between the brackets
    // are escaped, each by itself, and the deletion marks are put around them afterwards.
    QString cloze;
    bool hides = false;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t open = line.find(options.Open, at);
        // The closing bracket is sought only behind an opening one, so a stray closing bracket
        // before it stays ordinary text. With no opening bracket, close is npos too, and the one
        // test below covers both cases.
        const std::size_t close =
            open == std::string::npos ? open : line.find(options.Close, open + options.Open.size());
        if (close == std::string::npos) {
            // An opening bracket that is not closed hides nothing: it is kept as text with all
            // that follows it.
            cloze += escaped(std::string_view(line).substr(at));
            break;
        }
        cloze += escaped(std::string_view(line).substr(at, open - at));
        const std::size_t wordStart = open + options.Open.size();
        cloze += u"{{c1::"_s +
                 escaped(std::string_view(line).substr(wordStart, close - wordStart)) + u"}}"_s;
        // An empty pair of brackets does not count as hiding a word. A line with no other pair
        // therefore gives an empty result and is skipped by ExportDeck.
        hides = hides || close > wordStart;
        at = close + options.Close.size();
    }
    return hides ? cloze : QString();
}

// The line as the other program sorts and checks it: its text.
QString SortText(const std::string &line, const ExportOptions &options)
{
    // Every bracket goes, paired or not, and nothing is escaped: a「b」c gives abc. The same text
    // serves as the note's sort field and as the input of its checksum.
    QString text = QString::fromStdString(line);
    text.remove(QString::fromStdString(options.Open));
    text.remove(QString::fromStdString(options.Close));
    return text;
}

// The first four bytes of the SHA-1 read as one unsigned number. For "abc" the digest begins
// a9993e36, which gives 2845392438; that is beyond a signed 32-bit integer, hence the 64-bit type.
qint64 Checksum(const QString &sortText)
{
    const QByteArray sha1 = QCryptographicHash::hash(sortText.toUtf8(), QCryptographicHash::Sha1);
    return sha1.left(4).toHex().toLongLong(nullptr, 16);
}

// The line's index is mixed into the top 16 bits of its fingerprint, so that the same line
// standing twice in a deck gives two different guids. An unchanged line at an unchanged index
// keeps its guid from one export to the next, although its ids follow the clock; moving it among
// the items changes the guid.
QString Guid(const deck::ItemFingerprint &fingerprint, std::size_t index)
{
    return QString::number(fingerprint.Hash ^ (static_cast<std::uint64_t>(index) << 48), 36);
}

// An item in its two roles: the text that goes into the package, and the key that finds its
// reviews in the store.
struct DeckLine
{
    std::string Text; // UTF-8
    // Taken from the bytes as they stand in the deck, so for a converted Shift-JIS line it is not
    // the fingerprint of Text.
    deck::ItemFingerprint Fingerprint;
};

// The items of a deck: its lines but empty ones and those that begin with a
// space, a tab or ';', each as UTF-8, with the fingerprint of its own bytes.
std::vector<DeckLine> ItemsOf(const QByteArray &bytes)
{
    std::string_view rest(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Judged while the byte order mark is still in place, so that the head is seen as the file has
    // it.
    const deck::DeckEncoding lean = deck::DeckEncodingOf(rest.substr(0, deck::DeckHeadLength));
    // Left in, the mark would become part of the first line: it would change its fingerprint and
    // hide a leading ';' or space from the test below.
    if (rest.starts_with(deck::Utf8ByteOrderMark))
        rest.remove_prefix(deck::Utf8ByteOrderMark.size());
    std::vector<DeckLine> items;
    while (!rest.empty()) {
        const std::size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        // The last line may lack its newline. Then lf is npos, and lf + 1 would wrap to 0 and
        // remove nothing, so the loop would not end.
        rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
        // Done before the test for emptiness, so that a blank line ending in CR LF counts as
        // empty.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // These lines get no index and are not counted as skipped; Skipped is for items without a
        // hidden word.
        if (line.empty() || line.front() == ' ' || line.front() == '\t' || line.front() == ';')
            continue;
        // Decided line by line, with the whole file's lean as a hint, so one deck may mix both
        // encodings. Plain ASCII is already valid UTF-8 and is taken over unconverted.
        const bool utf8 = deck::ReadsAsUtf8(deck::ClassifyLine(line, lean)) ||
                          deck::ClassifyLine(line, lean) == deck::LineEncoding::Ascii;
        items.push_back(
            {utf8 ? std::string(line) : Utf8FromShiftJis(line), deck::LineFingerprintOf(line)});
    }
    return items;
}

// The single note type of the package. Its two fields fix the shape of each note's flds: two
// values with one 0x1F between them. The id must also be the key under which the type is stored
// and the mid of the notes.
QJsonObject Model(qint64 id, qint64 deckId, qint64 modSecs)
{
    const auto field = [](const QString &name, int ord) {
        return QJsonObject{{u"name"_s, name},         {u"ord"_s, ord},         {u"sticky"_s, false},
                           {u"rtl"_s, false},         {u"font"_s, u"Arial"_s}, {u"size"_s, 20},
                           {u"media"_s, QJsonArray()}};
    };
    // One template is enough: a cloze card's ord is its deletion number less one, and as ClozeText
    // numbers every deletion 1, each note has the one card with ord 0.
    const QJsonObject cloze{{u"name"_s, u"Cloze"_s},
                            {u"ord"_s, 0},
                            {u"qfmt"_s, u"{{cloze:Text}}"_s},
                            {u"afmt"_s, u"{{cloze:Text}}<br>\n{{Back Extra}}"_s},
                            {u"did"_s, QJsonValue::Null},
                            {u"bqfmt"_s, u""_s},
                            {u"bafmt"_s, u""_s}};
    return {{u"id"_s, id},
            {u"name"_s, u"Ankifuda Cloze"_s},
            {u"type"_s, 1},
            {u"mod"_s, modSecs},
            {u"usn"_s, Usn},
            {u"sortf"_s, 0},
            {u"did"_s, deckId},
            {u"tmpls"_s, QJsonArray{cloze}},
            {u"flds"_s, QJsonArray{field(u"Text"_s, 0), field(u"Back Extra"_s, 1)}},
            {u"css"_s, u".card { font-family: sans-serif; font-size: 20px; text-align: center; }\n"
                       ".cloze { font-weight: bold; color: blue; }"_s},
            {u"latexPre"_s, u"\\documentclass[12pt]{article}\n\\special{papersize=3in,5in}\n"
                            "\\usepackage[utf8]{inputenc}\n\\usepackage{amssymb,amsmath}\n"
                            "\\pagestyle{empty}\n\\setlength{\\parindent}{0in}\n"
                            "\\begin{document}\n"_s},
            {u"latexPost"_s, u"\\end{document}"_s},
            {u"latexsvg"_s, false},
            {u"req"_s, QJsonArray{QJsonArray{0, u"any"_s, QJsonArray{0}}}},
            {u"tags"_s, QJsonArray()},
            {u"vers"_s, QJsonArray()}};
}

QJsonObject DeckObject(qint64 id, const QString &name, qint64 modSecs)
{
    const QJsonArray zero{0, 0};
    return {{u"id"_s, id},         {u"name"_s, name},       {u"mod"_s, modSecs},
            {u"usn"_s, Usn},       {u"collapsed"_s, false}, {u"browserCollapsed"_s, false},
            {u"desc"_s, u""_s},    {u"dyn"_s, 0},           {u"conf"_s, DeckConfigId},
            {u"extendNew"_s, 0},   {u"extendRev"_s, 0},     {u"newToday"_s, zero},
            {u"revToday"_s, zero}, {u"lrnToday"_s, zero},   {u"timeToday"_s, zero}};
}

// Fixed options, taken neither from the store nor from ExportOptions. The id stands twice, as the
// object's key and inside it, and the two must agree.
QJsonObject DeckConfig()
{
    return {{QString::number(DeckConfigId),
             QJsonObject{{u"id"_s, DeckConfigId},
                         {u"name"_s, u"Default"_s},
                         {u"mod"_s, 0},
                         {u"usn"_s, 0},
                         {u"maxTaken"_s, 60},
                         {u"autoplay"_s, true},
                         {u"timer"_s, 0},
                         {u"replayq"_s, true},
                         {u"dyn"_s, false},
                         {u"new"_s, QJsonObject{{u"delays"_s, QJsonArray{1, 10}},
                                                {u"ints"_s, QJsonArray{1, 4, 0}},
                                                {u"initialFactor"_s, StartingFactor},
                                                {u"order"_s, 1},
                                                {u"perDay"_s, 20},
                                                {u"bury"_s, false}}},
                         {u"rev"_s, QJsonObject{{u"perDay"_s, 200},
                                                {u"ease4"_s, 1.3},
                                                {u"ivlFct"_s, 1},
                                                {u"maxIvl"_s, 36500},
                                                {u"hardFactor"_s, 1.2},
                                                {u"bury"_s, false}}},
                         {u"lapse"_s, QJsonObject{{u"delays"_s, QJsonArray{10}},
                                                  {u"mult"_s, 0},
                                                  {u"minInt"_s, 1},
                                                  {u"leechFails"_s, 8},
                                                  {u"leechAction"_s, 1}}}}}};
}

// The log's kind of a review from the item's state before it.
int ReviewKind(int stateBefore)
{
    // The two scales differ, so the state cannot be passed on as it is: 2 becomes 1 and 3 becomes
    // 2. Any other state, an unknown one too, counts as learning.
    switch (stateBefore) {
    case 2:
        return 1; // review
    case 3:
        return 2; // relearning
    default:
        return 0; // learning
    }
}

QByteArray Compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Zips the members (name, bytes) into memory; empty when it cannot.
QByteArray Zipped(const std::vector<std::pair<const char *, QByteArray>> &members)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (buffer == nullptr)
        return {};
    // zip_close() gives up the archive's hold on the buffer. This extra reference keeps it alive,
    // so that the finished zip can be read back from it.
    zip_source_keep(buffer);
    QByteArray bytes;
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    bool added = archive != nullptr;
    for (const auto &[name, content] : members) {
        if (!added)
            break;
        // libzip does not copy the content here but reads it in zip_close(), so the members' bytes
        // must stay alive and unchanged until then.
        zip_source_t *source = zip_source_buffer(archive, content.constData(),
                                                 static_cast<zip_uint64_t>(content.size()), 0);
        added = source != nullptr && zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) >= 0;
        // Once added, the source belongs to the archive; only one that was refused is still ours
        // to free.
        if (source != nullptr && !added)
            zip_source_free(source);
    }
    // The archive is closed, and thereby written, only when every member went in. Otherwise it is
    // discarded, and the -1 makes the condition false, so that the result stays empty.
    if (archive != nullptr && (added ? zip_close(archive) : (zip_discard(archive), -1)) == 0) {
        zip_stat_t stat;
        if (zip_source_open(buffer) == 0) {
            if (zip_source_stat(buffer, &stat) == 0) {
                bytes.resize(static_cast<qsizetype>(stat.size));
                // A short read must not pass for a package: the bytes are dropped, and empty is
                // what the caller takes as failure.
                if (zip_source_read(buffer, bytes.data(), stat.size) !=
                    static_cast<zip_int64_t>(stat.size))
                    bytes.clear();
            }
            zip_source_close(buffer);
        }
    }
    zip_source_free(buffer);
    return bytes;
}

// Runs statements on one connection and remembers the text of the last failure. It holds its own
// copy of the connection handle, so it must be gone before the connection is removed.
class CollectionWriter
{
public:
    explicit CollectionWriter(QSqlDatabase db)
        : m_db(std::move(db))
    {}

    // Binds the values to the statement's question marks in order, so each list must follow the
    // order of the columns in Schema, leaving out those written as literals.
    bool Exec(const QString &statement, const QVariantList &values = {})
    {
        QSqlQuery query(m_db);
        if (!query.prepare(statement))
            return Fail(query);
        for (const QVariant &value : values)
            query.addBindValue(value);
        return query.exec() || Fail(query);
    }
    QByteArray Serialized()
    {
        sqlite3 *db = SqliteHandleOf(m_db);
        // Neither failure in this method sets an error text; ExportDeck sees the empty result and
        // names SQLite itself.
        if (db == nullptr)
            return {};
        sqlite3_int64 size = 0;
        unsigned char *data = sqlite3_serialize(db, "main", &size, 0);
        if (data == nullptr)
            return {};
        // A deep copy, since the serialized block belongs to SQLite and has to go back through
        // sqlite3_free().
        QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
        sqlite3_free(data);
        return bytes;
    }
    const QString &Error() const { return m_error; }

private:
    bool Fail(const QSqlQuery &query)
    {
        m_error = query.lastError().text();
        return false;
    }

    QSqlDatabase m_db;
    QString m_error;
};

} // namespace

// Whether the export succeeded is told by Written alone: the counts are raised while the tables
// are filled and may be above 0 after a failure.
ExportOutcome ExportDeck(const QString &deckPath, const QString &packagePath,
                         const ExportOptions &options)
{
    ExportOutcome outcome;
    QFile deck(deckPath);
    if (!deck.open(QIODevice::ReadOnly)) {
        outcome.Error = deck.errorString();
        return outcome;
    }
    const std::vector<DeckLine> lines = ItemsOf(deck.readAll());
    deck.close();
    std::vector<deck::ItemFingerprint> fingerprints;
    for (const DeckLine &line : lines)
        fingerprints.push_back(line.Fingerprint);
    ReviewStoreFailure failure;
    // One history for each line in the same order, as the loop below looks them up by index. No
    // value means that the store could not be read; a line never reviewed has a history with no
    // reviews.
    const std::optional<std::vector<ItemHistory>> histories =
        ReadHistories(options.StorePath, fingerprints, failure);
    if (!histories) {
        outcome.Error = failure.Detail;
        return outcome;
    }

    // A NowMs of 0 means the clock. A given time fixes the ids and due days as well, since all of
    // them derive from it.
    const qint64 nowMs = options.NowMs != 0 ? options.NowMs : QDateTime::currentMSecsSinceEpoch();
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMs);
    const QDate today = now.date();
    const qint64 nowSecs = nowMs / 1000;
    const qint64 modelId = nowMs;
    const qint64 deckId = nowMs + 1;
    const QString deckName = QFileInfo(deckPath).completeBaseName();

    // Qt's connection names are shared by the whole process, and adding one already in use
    // replaces it; the counter gives each export its own.
    static std::atomic<int> exports{0};
    const QString connection = u"ankifuda-export-%1"_s.arg(++exports);
    QByteArray collection;
    QString error;
    {
        // The block ends the lives of the database handle, the writer and its queries before
        // removeDatabase(), which needs the connection to be out of use. What must outlast them is
        // declared above it.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        db.setDatabaseName(u":memory:"_s);
        CollectionWriter writer(db);
        // From here on ok guards each step: after the first failure nothing more is executed, and
        // the writer keeps that failure's text.
        bool ok = db.open();
        for (const char *statement : Schema)
            ok = ok && writer.Exec(QString::fromLatin1(statement));
        const QJsonObject models{{QString::number(modelId), Model(modelId, deckId, nowSecs)}};
        const QJsonObject decks{
            {QString::number(DefaultDeckId), DeckObject(DefaultDeckId, u"Default"_s, nowSecs)},
            {QString::number(deckId), DeckObject(deckId, deckName, nowSecs)}};
        // nextPos lies beyond any position given below: ten lines can take at most the positions 1
        // to 10, and the next is 11.
        const QJsonObject conf{{u"nextPos"_s, static_cast<qint64>(lines.size()) + 1},
                               {u"estTimes"_s, true},
                               {u"activeDecks"_s, QJsonArray{deckId}},
                               {u"sortType"_s, u"noteFld"_s},
                               {u"timeLim"_s, 0},
                               {u"sortBackwards"_s, false},
                               {u"addToCur"_s, true},
                               {u"curDeck"_s, deckId},
                               {u"newSpread"_s, 0},
                               {u"dueCounts"_s, true},
                               {u"curModel"_s, QString::number(modelId)},
                               {u"collapseTime"_s, 1200}};
        // The collection is said to begin at the start of today, in seconds, which makes today its
        // day 0; the due days of reviewed cards rely on this. The two times after it are in
        // milliseconds.
        ok = ok && writer.Exec(u"BEGIN"_s) &&
             writer.Exec(u"INSERT INTO col VALUES (1, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?, '{}')"_s,
                         {today.startOfDay().toSecsSinceEpoch(), nowMs, nowMs, LegacySchema,
                          Compact(conf), Compact(models), Compact(decks), Compact(DeckConfig())});
        // Shared by all cards, because a log row's id is its review's time and must be unique in
        // the whole table, and two lines may have been reviewed in the same millisecond.
        std::set<qint64> logIds;
        for (std::size_t i = 0; ok && i < lines.size(); ++i) {
            const QString cloze = ClozeText(lines[i].Text, options);
            if (cloze.isEmpty()) {
                ++outcome.Skipped;
                continue;
            }
            // Serves as the id of both the note and its only card, and is the cid of its log rows.
            const qint64 id = nowMs + 2 + static_cast<qint64>(i);
            const QString sortText = SortText(lines[i].Text, options);
            // The fields are the cloze text, the separator 0x1F and an empty Back Extra.
            ok = writer.Exec(u"INSERT INTO notes VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, 0, '')"_s,
                             {id, Guid(lines[i].Fingerprint, i), modelId, nowSecs, Usn,
                              QString(cloze + QChar(0x1f)), sortText, Checksum(sortText)});
            ++outcome.Notes;
            const ItemHistory &history = (*histories)[i];
            const std::vector<LoggedReview> &reviews = history.Reviews;
            // A card never reviewed is new, and its due is a position, not a day: the count of
            // notes so far, so new cards keep the order of the deck.
            if (reviews.empty()) {
                ok = ok && writer.Exec(u"INSERT INTO cards VALUES (?, ?, ?, 0, ?, ?, 0, 0, ?, 0, 0,"
                                       " 0, 0, 0, 0, 0, 0, '')"_s,
                                       {id, id, deckId, nowSecs, Usn, outcome.Notes});
                continue;
            }
            // Days between reviews, and from the last to when it is due.
            const QDate dueDay = QDateTime::fromMSecsSinceEpoch(history.DueMs).date();
            // Local calendar days, not spans of 24 hours: from 23:00 to 01:00 the next morning is
            // one day.
            const auto dayOf = [](qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms).date(); };
            int lastInterval = 0;
            for (std::size_t r = 0; ok && r < reviews.size(); ++r) {
                // Reviews on the 1st, again on the 1st and on the 4th, due on the 14th, give the
                // intervals 1, 3 and 10. The first would be 0 but is raised to 1, as is a negative
                // one. Each row also holds the interval before it (0, 1, 3), and the card keeps
                // the last, 10.
                const QDate next = r + 1 < reviews.size() ? dayOf(reviews[r + 1].Ms) : dueDay;
                const int interval =
                    std::max<int>(1, static_cast<int>(dayOf(reviews[r].Ms).daysTo(next)));
                qint64 logId = reviews[r].Ms;
                // Moves on to the next free millisecond: two reviews at 5000 are logged as 5000
                // and 5001.
                while (!logIds.insert(logId).second)
                    ++logId;
                ok = writer.Exec(u"INSERT INTO revlog VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?)"_s,
                                 {logId, id, Usn, reviews[r].Rating, interval, lastInterval,
                                  StartingFactor, ReviewKind(reviews[r].StateBefore)});
                lastInterval = interval;
                ++outcome.Reviews;
            }
            const QJsonObject memory{{u"s"_s, history.Stability}, {u"d"_s, history.Difficulty}};
            // Any item with a review becomes a review card, whatever its last state. Its due is
            // counted in days from today: 3 for three days ahead, -2 for two days overdue.
            ok =
                ok && writer.Exec(u"INSERT INTO cards VALUES (?, ?, ?, 0, ?, ?, 2, 2, ?, ?, ?,"
                                  " ?, ?, 0, 0, 0, 0, ?)"_s,
                                  {id, id, deckId, nowSecs, Usn, today.daysTo(dueDay), lastInterval,
                                   StartingFactor, static_cast<qint64>(reviews.size()),
                                   history.Lapses, QString::fromUtf8(Compact(memory))});
        }
        ok = ok && writer.Exec(u"COMMIT"_s);
        // Only a committed collection is serialized. After a failure the bytes stay empty, and the
        // half-filled database vanishes with its connection.
        if (ok)
            collection = writer.Serialized();
        error = ok ? QString() : writer.Error();
    }
    QSqlDatabase::removeDatabase(connection);
    if (collection.isEmpty()) {
        // There is no text when the database did not open or could not be serialized, so a bare
        // name stands in for it.
        outcome.Error = error.isEmpty() ? u"SQLite"_s : error;
        return outcome;
    }
    const QByteArray package =
        Zipped({{"collection.anki2", collection}, {"media", QByteArrayLiteral("{}")}});
    if (package.isEmpty()) {
        outcome.Error = u"zip"_s;
        return outcome;
    }
    outcome.Written = WriteFileWhole(packagePath, package, outcome.Error);
    return outcome;
}

} // namespace exchange
