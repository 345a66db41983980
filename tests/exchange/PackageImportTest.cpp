// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/PackageImport.h"
#include "PackageFixture.h"
#include "reviewstore/ReviewStatistics.h"
#include "reviewstore/ReviewStore.h"
#include "support/LocalTimeZone.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <map>

using namespace Qt::StringLiterals;
using namespace exchange;
using fixture::BasicType;
using fixture::ClozeType;

namespace {

// The lines of a deck written by an import, without its byte-order mark.
QList<QByteArray> LinesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QList<int> StoredRatings(const QString &store)
{
    QList<int> ratings;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"look"_s);
        db.setDatabaseName(store);
        if (db.open()) {
            QSqlQuery query(u"SELECT rating FROM review ORDER BY reviewed_ms"_s, db);
            while (query.next())
                ratings.append(query.value(0).toInt());
        }
    }
    QSqlDatabase::removeDatabase(u"look"_s);
    return ratings;
}

// A collection of three notes in two decks: a basic note, a cloze note of
// two deletions, a basic note with a sound and an image.
fixture::Collection SmallCollection()
{
    fixture::Collection c;
    c.Decks.push_back({5, "Lang::日本語"});
    c.Notes = {{10, BasicType, "犬<br>dog\x1fいぬ"},
               {11, ClozeType,
                "{{c1::東京}}は{{c2::日本}}の首都\x1f"
                "extra"},
               {12, BasicType, "[sound:a.mp3]猫\x1fねこ <img src=\"x.jpg\">"}};
    c.Cards = {{100, 10, 5, 0}, {110, 11, 1, 0}, {111, 11, 1, 1}, {120, 12, 1, 0}};
    c.Log = {{1'700'000'000'000, 100, 2, 0},
             {1'700'100'000'000, 100, 4, 1},
             {1'700'200'000'000, 111, 1, 1},
             // set by hand: no review
             {1'700'300'000'000, 120, 0, 4}};
    return c;
}

// The rows `select` gives of a store, each as its values joined by spaces.
QStringList StoredRows(const QString &store, const QString &select)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"look"_s);
        db.setDatabaseName(store);
        QSqlQuery query(db);
        if (db.open() && query.exec(select)) {
            while (query.next()) {
                QStringList row;
                for (int i = 0; i < query.record().count(); ++i)
                    row.append(query.value(i).toString());
                rows.append(row.join(u' '));
            }
        }
    }
    QSqlDatabase::removeDatabase(u"look"_s);
    return rows;
}

// What a store holds of its items' memory and their logs, item by item
// (by fingerprint), without where in which deck they are.
QStringList StoredMemory(const QString &store)
{
    return StoredRows(store, u"SELECT length, hash, stability, difficulty, state, due_ms, last_ms,"
                             " reps, lapses FROM item ORDER BY length, hash"_s) +
           StoredRows(store, u"SELECT i.length, i.hash, r.reviewed_ms, r.rating, r.state,"
                             " r.elapsed_days, r.stability, r.difficulty FROM review r"
                             " JOIN item i ON i.id = r.item_id ORDER BY i.length, i.hash, r.id"_s);
}

// Basic notes of the given texts in the default deck, a card each, with
// reviews on days after a start (one review a day in a package; the grade
// goes by the day).
fixture::Collection
NotesReviewed(const std::vector<std::pair<std::string, std::vector<int>>> &notes)
{
    fixture::Collection c;
    const std::int64_t start = 1'700'000'000'000;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        c.Notes.push_back({id, BasicType, notes[i].first + "\x1fx"});
        c.Cards.push_back({id, id, 1, 0});
        for (const int day : notes[i].second)
            c.Log.push_back({start + std::int64_t{day} * 86'400'000, id, 1 + day % 4, 1});
    }
    return c;
}

// The store's indexes and triggers, as made.
QStringList StoredSchema(const QString &store)
{
    return StoredRows(store, u"SELECT type, name, tbl_name, sql FROM sqlite_master"
                             " WHERE type IN ('index', 'trigger') ORDER BY name"_s);
}

// The counts per quarter hour the store keeps, and those its log gives
// counted afresh, quarter by quarter.
QStringList StoredQuarters(const QString &store)
{
    return StoredRows(store, u"SELECT * FROM review_quarter ORDER BY start_ms"_s);
}
QStringList CountedQuarters(const QString &store)
{
    return StoredRows(store, u"SELECT reviewed_ms - (reviewed_ms % 900000 + 900000) % 900000 AS q,"
                             " count(*), sum(rating = 1), sum(state != 0),"
                             " sum(state != 0 AND rating = 1) FROM review GROUP BY q ORDER BY q"_s);
}

// 2,000 basic notes of six reviews each, a review every 7 s from the first
// review of SmallCollection() on, over some 23 hours: quarter hours that a
// store of it counted already, and a few days.
fixture::Collection LargeCollection()
{
    fixture::Collection c;
    for (int i = 1; i <= 2'000; ++i) {
        c.Notes.push_back({i, BasicType,
                           "word " + std::to_string(i) +
                               "\x1f"
                               "x"});
        c.Cards.push_back({i, i, 1, 0});
        for (int r = 0; r < 6; ++r)
            c.Log.push_back(
                {1'700'000'000'000 + (std::int64_t{r} * 2'000 + i) * 7'000, i, 1 + (i + r) % 4, 1});
    }
    return c;
}

qint64 EndOf(const QDate &day)
{
    return day.addDays(1).startOfDay().toMSecsSinceEpoch();
}

} // namespace

Q_DECLARE_METATYPE(fixture::Collection)
Q_DECLARE_METATYPE(exchange::ImportProblem)
Q_DECLARE_METATYPE(exchange::PackageProblem)
Q_DECLARE_METATYPE(exchange::CollectionProblem)
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<fixture::Collection>)

// Packages of the other program and tab-separated files become decks in a
// folder, and their reviews records of the review store.
class PackageImportTest : public QObject
{
    Q_OBJECT

    std::optional<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_store;

    ImportOutcome Import(const std::string &bytes, const QString &name = u"p.apkg"_s,
                         ImportOptions options = {})
    {
        const QString path = m_dir->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QByteArray::fromStdString(bytes)) != static_cast<qint64>(bytes.size()))
            return {};
        file.close();
        options.Folder = m_folder;
        options.StorePath = m_store;
        return ImportFile(path, options);
    }

private Q_SLOTS:
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->filePath(u"decks"_s);
        QVERIFY(QDir().mkpath(m_folder));
        m_store = m_dir->filePath(u"reviews.sqlite"_s);
    }

    void everyVersionImports_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("name");
        QTest::newRow("collection.anki2") << 1 << u"p.apkg"_s;
        QTest::newRow("collection.anki21") << 2 << u"p.apkg"_s;
        QTest::newRow("collection.anki21b, zstd, schema 18") << 3 << u"p.apkg"_s;
        QTest::newRow("a whole collection, .colpkg") << 3 << u"all.colpkg"_s;
    }
    void everyVersionImports()
    {
        QFETCH(int, version);
        QFETCH(QString, name);
        const ImportOutcome outcome = Import(fixture::Package(SmallCollection(), version), name);
        QCOMPARE(outcome.Problem, ImportProblem::None);
        QCOMPARE(outcome.Notes, 3);
        QCOMPARE(outcome.Lines, 4);
        QCOMPARE(outcome.Media.Sounds, 1);
        QCOMPARE(outcome.Media.Images, 1);
        // One deck file a deck, named after it; the dummy collection of a
        // newer package ("Please update") is never read.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{u"Default.txt"_s, u"Lang - 日本語.txt"_s}));
        QCOMPARE(LinesOf(QDir(m_folder).filePath(u"Lang - 日本語.txt"_s)),
                 QList<QByteArray>{"犬 dog 「いぬ」"});
        QCOMPARE(
            LinesOf(QDir(m_folder).filePath(u"Default.txt"_s)),
            (QList<QByteArray>{"「東京」は日本の首都", "東京は「日本」の首都", "猫 「ねこ」"}));
        // Their own grades, hard and easy too; the row set by hand is none.
        QCOMPARE(outcome.Reviews, 3);
        QCOMPARE(StoredRatings(m_store), (QList<int>{2, 4, 1}));
    }

    void existingFileNeverOverwritten()
    {
        QFile mine(QDir(m_folder).filePath(u"Default.txt"_s));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("mine\n");
        mine.close();
        const ImportOutcome outcome = Import(fixture::Package(SmallCollection(), 2));
        QCOMPARE(outcome.Problem, ImportProblem::None);
        QVERIFY(outcome.Files.contains(QDir(m_folder).filePath(u"Default (2).txt"_s)));
        QCOMPARE(LinesOf(mine.fileName()), QList<QByteArray>{"mine"});
    }

    void linesThatCannotBeItemsAreNamed()
    {
        fixture::Collection c;
        c.Notes = {{1, BasicType, "only a front"},
                   {2, BasicType, "long\x1f" + std::string(1200, 'x')},
                   {3, BasicType,
                    "fine\x1f"
                    "ok"}};
        c.Cards = {{1, 1, 1, 0}, {2, 2, 1, 0}, {3, 3, 1, 0}};
        const ImportOutcome outcome = Import(fixture::Package(c, 2));
        QCOMPARE(outcome.Problem, ImportProblem::None);
        QCOMPARE(outcome.Refused.size(), std::size_t{2});
        QCOMPARE(outcome.Refused[0].NoteId, 1);
        QCOMPARE(outcome.Refused[0].Problem, LineProblem::NothingHidden);
        QCOMPARE(outcome.Refused[1].NoteId, 2);
        QCOMPARE(outcome.Refused[1].Problem, LineProblem::TooLong);
        QCOMPARE(LinesOf(outcome.Files.value(0)), QList<QByteArray>{"fine 「ok」"});
    }

    // A learner who opens the deck an import made sees due on the first day
    // exactly the items that the package's history makes due, by their own
    // grades: hard two days before is due, good is not; good three days
    // before is due, easy is not.
    void dueOnTheFirstDay_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin");
        QTest::newRow("America/New_York") << QByteArray("America/New_York");
        QTest::newRow("Asia/Tokyo") << QByteArray("Asia/Tokyo");
    }
    void dueOnTheFirstDay()
    {
        QFETCH(QByteArray, zone);
        const LocalTimeZone local(zone);
        const QDate today(2026, 3, 10);
        const auto at = [](const QDate &day) {
            return QDateTime(day, QTime(10, 0)).toMSecsSinceEpoch();
        };
        fixture::Collection c;
        const QList<QByteArray> texts{"hard two days ago",   "good two days ago",
                                      "again yesterday",     "good three days ago",
                                      "easy three days ago", "never reviewed"};
        for (int i = 0; i < texts.size(); ++i) {
            c.Notes.push_back({i + 1, BasicType,
                               texts[i].toStdString() + "\x1f"
                                                        "x"});
            c.Cards.push_back({i + 1, i + 1, 1, 0});
        }
        const QDate yesterday = today.addDays(-1);
        c.Log = {{at(today.addDays(-2)), 1, 2, 0},
                 {at(today.addDays(-2)) + 1, 2, 3, 0},
                 {at(yesterday), 3, 1, 0},
                 {at(today.addDays(-3)), 4, 3, 0},
                 {at(today.addDays(-3)) + 1, 5, 4, 0}};
        const ImportOutcome outcome = Import(fixture::Package(c, 3));
        QCOMPARE(outcome.Problem, ImportProblem::None);
        const QString deck = outcome.Files.value(0);

        ReviewStore store(m_store);
        const auto due = store.DueItems(ReviewStore::DeckPathKey(deck), EndOf(today), 100);
        QVERIFY(due.has_value());
        // The items by the offsets of their lines in the deck.
        QFile file(deck);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QStringList dueTexts;
        for (const DueItem &item : *due) {
            const qsizetype end = bytes.indexOf('\n', item.Offset);
            dueTexts.append(QString::fromUtf8(bytes.mid(item.Offset, end - item.Offset)));
        }
        dueTexts.sort();
        QCOMPARE(dueTexts, (QStringList{u"again yesterday 「x」"_s, u"good three days ago 「x」"_s,
                                        u"hard two days ago 「x」"_s}));
        // The day before, none was due yet.
        QCOMPARE(store.CountDue(ReviewStore::DeckPathKey(deck), EndOf(yesterday)),
                 std::optional<int>(0));
    }

    void importDoneAgainAddsNoReview()
    {
        QCOMPARE(Import(fixture::Package(SmallCollection(), 1)).Reviews, 3);
        const ImportOutcome again = Import(fixture::Package(SmallCollection(), 1));
        QCOMPARE(again.Problem, ImportProblem::None);
        QCOMPARE(again.Reviews, 0);
        QCOMPARE(StoredRatings(m_store).size(), 3);
    }

    // An item that comes twice, in one package or in the store and the
    // package, gets the memory and the log that its whole history gives at
    // once, and the items new to the store theirs, as a single package of
    // every review makes them.
    void itemsMetAgainGetTheirWholeHistory_data()
    {
        QTest::addColumn<std::vector<fixture::Collection>>("steps");
        QTest::addColumn<fixture::Collection>("whole");
        QTest::newRow("a line twice in one package")
            << std::vector<fixture::Collection>{NotesReviewed(
                   {{"new", {0, 2}}, {"same", {1, 3}}, {"other", {4}}, {"same", {5, 9}}})}
            << NotesReviewed({{"new", {0, 2}}, {"same", {1, 3, 5, 9}}, {"other", {4}}});
        QTest::newRow("later reviews of an item in the store, beside new ones")
            << std::vector<fixture::Collection>{NotesReviewed({{"kept", {0, 1}}}),
                                                NotesReviewed({{"first", {2, 4}},
                                                               {"kept", {0, 1, 3, 8}},
                                                               {"last", {5}}})}
            << NotesReviewed({{"first", {2, 4}}, {"kept", {0, 1, 3, 8}}, {"last", {5}}});
    }
    void itemsMetAgainGetTheirWholeHistory()
    {
        QFETCH(std::vector<fixture::Collection>, steps);
        QFETCH(fixture::Collection, whole);
        for (std::size_t i = 0; i < steps.size(); ++i)
            QCOMPARE(Import(fixture::Package(steps[i], 2), u"step%1.apkg"_s.arg(i)).Problem,
                     ImportProblem::None);
        const QStringList stepwise = StoredMemory(m_store);
        QVERIFY(!stepwise.isEmpty());
        m_store = m_dir->filePath(u"whole.sqlite"_s);
        QCOMPARE(Import(fixture::Package(whole, 2), u"whole.apkg"_s).Problem, ImportProblem::None);
        QCOMPARE(stepwise, StoredMemory(m_store));
    }

    // A log larger than the store's goes in without the indexes and the
    // trigger that counts reviews per quarter hour, which are made again
    // after it: the store keeps them as they were, and its reviews, and its
    // counts are those of its whole log, the quarter hours it had already
    // too, so that the study record's days are the log's days.
    void largeImportKeepsTheStoresSchemaAndCounts_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin");
        QTest::newRow("America/New_York") << QByteArray("America/New_York");
        QTest::newRow("Asia/Kolkata") << QByteArray("Asia/Kolkata");
    }
    void largeImportKeepsTheStoresSchemaAndCounts()
    {
        QFETCH(QByteArray, zone);
        QCOMPARE(Import(fixture::Package(SmallCollection(), 2)).Reviews, 3);
        const QStringList schema = StoredSchema(m_store);
        QVERIFY(schema.join(u'\n').contains(u"review_quarter_insert"_s));
        QCOMPARE(Import(fixture::Package(LargeCollection(), 2), u"large.apkg"_s).Reviews, 12'000);
        QCOMPARE(StoredRatings(m_store).size(), 12'003);
        QCOMPARE(StoredSchema(m_store), schema);
        // Written straight into the file, the store has its log again.
        QCOMPARE(StoredRows(m_store, u"PRAGMA journal_mode"_s), QStringList{u"wal"_s});
        const QStringList quarters = StoredQuarters(m_store);
        QVERIFY(quarters.size() > 90);
        QCOMPARE(quarters, CountedQuarters(m_store));

        // The days of the study record, in a time zone, against the log
        // counted day by day there.
        const QTimeZone local(zone);
        const QDateTime now(QDate(2023, 11, 20), QTime(9, 0), local);
        std::map<QDate, DayReviews> logDays;
        for (const QString &row :
             StoredRows(m_store, u"SELECT reviewed_ms, rating FROM review"_s)) {
            const QStringList values = row.split(u' ');
            DayReviews &day =
                logDays[QDateTime::fromMSecsSinceEpoch(values[0].toLongLong(), local).date()];
            (values[1] == u"1"_s ? day.again : day.good) += 1;
        }
        QVERIFY(logDays.size() >= 2);
        ReviewStore store(m_store);
        QVERIFY(store.Open());
        ReviewStatistics statistics(store.ConnectionName());
        constexpr int Days = 14;
        const std::optional<std::vector<DayReviews>> days = statistics.ReviewsPerDay(now, Days);
        QVERIFY(days);
        for (int i = 0; i < Days; ++i) {
            const QDate date = now.date().addDays(i + 1 - Days);
            const auto logged = logDays.find(date);
            QCOMPARE((*days)[static_cast<std::size_t>(i)],
                     logged == logDays.end() ? DayReviews{} : logged->second);
        }
    }

    // With the store open on another connection (the study window's), a
    // large import goes through the store's log, without waiting for that
    // connection, which reads what it wrote.
    void largeImportBesideAnOpenStore()
    {
        QCOMPARE(Import(fixture::Package(SmallCollection(), 2)).Reviews, 3);
        ReviewStore open(m_store);
        QVERIFY(open.Open());
        const QString deck = QDir(m_folder).filePath(u"Default (2).txt"_s);
        QCOMPARE(open.CountDue(ReviewStore::DeckPathKey(deck), 1), std::optional<int>(0));
        const ImportOutcome outcome =
            Import(fixture::Package(LargeCollection(), 2), u"large.apkg"_s);
        QCOMPARE(outcome.Problem, ImportProblem::None);
        QCOMPARE(outcome.Files, QStringList{deck});
        QCOMPARE(outcome.Reviews, 12'000);
        QCOMPARE(open.CountDue(ReviewStore::DeckPathKey(deck), std::numeric_limits<qint64>::max()),
                 std::optional<int>(2'000));
        QCOMPARE(StoredQuarters(m_store), CountedQuarters(m_store));
        QCOMPARE(StoredRows(m_store, u"PRAGMA journal_mode"_s), QStringList{u"wal"_s});
    }

    void tabSeparatedFileImports()
    {
        const ImportOutcome outcome = Import("front\tback\n犬\tいぬ\n猫\n", u"animals.txt"_s);
        QCOMPARE(outcome.Problem, ImportProblem::None);
        QCOMPARE(outcome.Files, QStringList{QDir(m_folder).filePath(u"animals.txt"_s)});
        QCOMPARE(LinesOf(outcome.Files.value(0)), QList<QByteArray>{"犬 「いぬ」"});
        QCOMPARE(outcome.Refused.size(), std::size_t{1});
        QCOMPARE(outcome.Refused[0].NoteId, 3); // its line number
    }

    // What a package is made of is never a path: members named to climb
    // out of the folder are read as names and written nowhere.
    void memberNamesAreNoPaths()
    {
        const QString outside = m_dir->filePath(u"escape.txt"_s);
        const std::string package =
            fixture::Zip({{"collection.anki21", fixture::CollectionFile(SmallCollection(), 2)},
                          {"../escape.txt", "x"},
                          {"decks/../../escape.txt", "x"},
                          {outside.toStdString(), "x"}});
        const ImportOutcome outcome = Import(package);
        QCOMPARE(outcome.Problem, ImportProblem::None);
        QVERIFY(!QFile::exists(outside));
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void badPackagesLeaveNothing_data()
    {
        QTest::addColumn<std::string>("package");
        QTest::addColumn<ImportProblem>("problem");
        QTest::addColumn<PackageProblem>("packageProblem");
        QTest::addColumn<CollectionProblem>("collectionProblem");
        const std::string collection = fixture::CollectionFile(SmallCollection(), 2);
        const auto none = PackageProblem::None;
        const auto fine = CollectionProblem::None;
        QTest::newRow("not a zip") << std::string("just text") << ImportProblem::Package
                                   << PackageProblem::NotAZip << fine;
        QTest::newRow("a cut zip") << fixture::Package(SmallCollection(), 2).substr(0, 200)
                                   << ImportProblem::Package << PackageProblem::NotAZip << fine;
        QTest::newRow("zip bomb: inflates past the bound")
            << fixture::Zip({{"collection.anki21", std::string(64 << 20, '\0')}})
            << ImportProblem::Package << PackageProblem::TooLarge << fine;
        QTest::newRow("zstd bomb")
            << fixture::Zip(
                   {{"collection.anki21b", fixture::Compressed(std::string(64 << 20, '\0'))},
                    {"meta", fixture::Meta(3)}})
            << ImportProblem::Package << PackageProblem::TooLarge << fine;
        QTest::newRow("encrypted") << fixture::Zip({{"collection.anki21", collection}}, "secret")
                                   << ImportProblem::Package << PackageProblem::Encrypted << fine;
        QTest::newRow("no collection") << fixture::Zip({{"media", "{}"}}) << ImportProblem::Package
                                       << PackageProblem::NoCollection << fine;
        QTest::newRow("unknown package version")
            << fixture::Zip({{"collection.anki21", collection}, {"meta", fixture::Meta(9)}})
            << ImportProblem::Package << PackageProblem::UnknownVersion << fine;
        QTest::newRow("damaged database")
            << fixture::Zip({{"collection.anki21", std::string(4096, 'x')}})
            << ImportProblem::Collection << none << CollectionProblem::Damaged;
        QTest::newRow("damaged zstd")
            << fixture::Zip({{"collection.anki21b", "not zstd"}, {"meta", fixture::Meta(3)}})
            << ImportProblem::Package << PackageProblem::Damaged << fine;
        fixture::Collection unknown = SmallCollection();
        unknown.Schema = 99;
        QTest::newRow("unknown schema") << fixture::Package(unknown, 2) << ImportProblem::Collection
                                        << none << CollectionProblem::UnknownSchema;
        fixture::Collection empty = SmallCollection();
        empty.TypeWithoutFields = true;
        QTest::newRow("note type without fields, schema 11")
            << fixture::Package(empty, 1) << ImportProblem::Collection << none
            << CollectionProblem::NoFields;
        QTest::newRow("note type without fields, schema 18")
            << fixture::Package(empty, 3) << ImportProblem::Collection << none
            << CollectionProblem::NoFields;
        fixture::Collection many;
        for (int i = 1; i <= 20; ++i)
            many.Notes.push_back({i, BasicType,
                                  "a\x1f"
                                  "b"});
        QTest::newRow("more notes than the bound")
            << fixture::Package(many, 2) << ImportProblem::Collection << none
            << CollectionProblem::TooManyNotes;
    }
    void badPackagesLeaveNothing()
    {
        QFETCH(std::string, package);
        ImportOptions options;
        options.Limits.MaximumMemberBytes = 32 << 20;
        options.MaximumNotes = 10;
        const ImportOutcome outcome = Import(package, u"bad.apkg"_s, options);
        QTEST(outcome.Problem, "problem");
        QTEST(outcome.Package, "packageProblem");
        QTEST(outcome.Collection, "collectionProblem");
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(!QFile::exists(m_store));
    }
};

QTEST_GUILESS_MAIN(PackageImportTest)
#include "PackageImportTest.moc"
