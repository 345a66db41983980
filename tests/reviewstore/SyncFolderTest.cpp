// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/SyncFolder.h"
#include "reviewstore/MachineId.h"
#include "reviewstore/ReviewLogExport.h"
#include "reviewstore/ReviewStore.h"
#include "reviewstore/StoreFileIdentity.h"
#include "reviewstore/SyncLogLine.h"

#include "support/LocalTimeZone.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const QString DeckName = u"words.txt"_s;

// One machine: its data folder (the review store and the machine id) and
// the deck it studies, in a folder of its own.
struct Machine
{
    QString data;
    QString store() const { return QDir(data).filePath(u"reviews.sqlite"_s); }
    QString deck() const { return QDir(data).filePath(DeckName); }
};

// An item's memory as the store keeps it.
using Memory = std::tuple<double, double, int, qint64, qint64, qint64, qint64>;

std::map<std::pair<qint64, qint64>, Memory> MemoriesOf(const QString &storePath)
{
    static int connections = 0;
    const QString name = u"sync-test-%1"_s.arg(++connections);
    std::map<std::pair<qint64, qint64>, Memory> memories;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(storePath);
        if (db.open()) {
            QSqlQuery query(u"SELECT length, hash, stability, difficulty, state, due_ms, last_ms,"
                            " reps, lapses FROM item"_s,
                            db);
            while (query.next())
                memories[{query.value(0).toLongLong(), query.value(1).toLongLong()}] = {
                    query.value(2).toDouble(),   query.value(3).toDouble(),
                    query.value(4).toInt(),      query.value(5).toLongLong(),
                    query.value(6).toLongLong(), query.value(7).toLongLong(),
                    query.value(8).toLongLong()};
        }
    }
    QSqlDatabase::removeDatabase(name);
    return memories;
}

// The rows a statement answers, each as a list of its columns.
QList<QVariantList> RowsOf(const QString &storePath, const QString &statement)
{
    static int connections = 0;
    const QString name = u"sync-rows-%1"_s.arg(++connections);
    QList<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(storePath);
        if (db.open()) {
            QSqlQuery query(statement, db);
            while (query.next()) {
                QVariantList row;
                for (int column = 0; column < query.record().count(); ++column)
                    row.append(query.value(column).toLongLong());
                rows.append(row);
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// The first column of the first row a statement answers; -1 for none.
qint64 CountOf(const QString &storePath, const QString &statement)
{
    const QList<QVariantList> rows = RowsOf(storePath, statement);
    return rows.isEmpty() ? -1 : rows.front().front().toLongLong();
}

// The store's counts per quarter hour, as its triggers kept them while the
// import wrote reviews and the replay rewrote them, and as the log counted
// afresh gives them.
QList<QVariantList> QuarterCounts(const QString &storePath)
{
    return RowsOf(storePath, u"SELECT start_ms, reviews, again, seen, seen_again"
                             " FROM review_quarter ORDER BY start_ms"_s);
}
QList<QVariantList> QuartersOfTheLog(const QString &storePath)
{
    return RowsOf(storePath,
                  u"SELECT reviewed_ms - (reviewed_ms % 900000 + 900000) % 900000 AS quarter,"
                  " count(*), sum(rating = 1), sum(state != 0), sum(state != 0 AND rating = 1)"
                  " FROM review GROUP BY quarter ORDER BY quarter"_s);
}

deck::ItemFingerprint ItemOf(int n)
{
    return deck::LineFingerprintOf(u"item %1"_s.arg(n).toStdString());
}

// Records reviews of the given items at the given times in machine's store.
void Review(const Machine &machine,
            const std::vector<std::tuple<int, review::Rating, QDateTime>> &reviews)
{
    ReviewStore store(machine.store());
    const review::Scheduler scheduler;
    for (const auto &[item, rating, when] : reviews)
        QVERIFY(store.Record({ItemOf(item), ReviewStore::DeckPathKey(machine.deck()), 0}, rating,
                             when, scheduler));
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString &path, const QByteArray &text,
              QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    return file.open(mode) && file.write(text) == text.size();
}

} // namespace

class SyncFolderTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    Machine m_a;
    Machine m_b;
    QString m_folder;
    const review::Scheduler m_scheduler;

    QDateTime Day(int day, int hour) const
    {
        return QDateTime(QDate(2026, 3, 1).addDays(day), QTime(hour, 0));
    }

    // Both machines write their logs and read the others' until nothing new
    // comes: as any sync tool eventually leaves the folder.
    void Exchange(const Machine &one, const Machine &other)
    {
        SyncFolder first(one.store(), m_folder, u"one"_s, m_scheduler);
        SyncFolder second(other.store(), m_folder, u"other"_s, m_scheduler);
        QVERIFY(first.WriteOwnReviews());
        QVERIFY(second.WriteOwnReviews());
        QVERIFY(first.ImportOthers());
        QVERIFY(second.ImportOthers());
        QCOMPARE(first.TakeNotices(), std::vector<SyncNotice>{});
        QCOMPARE(second.TakeNotices(), std::vector<SyncNotice>{});
    }

    // Machine a's log of `reviews` reviews of 5,000 items in the folder:
    // enough that their import folds the store's log into its file.
    void WriteLargeLog(int reviews)
    {
        QByteArray log = synclog::HeaderLine(u"a"_s, u"laptop"_s);
        for (int n = 0; n < reviews; ++n) {
            LoggedReview review;
            review.Seq = n + 1;
            review.UtcMs = Day(0, 8).toMSecsSinceEpoch() + n;
            review.OffsetMinutes = 60;
            review.Rating = 3;
            review.Item = ItemOf(100 + n % 5000);
            review.DeckName = DeckName;
            log += synclog::ReviewLine(u"a"_s, review);
        }
        QVERIFY(WriteAll(QDir(m_folder).filePath(u"reviews-a.log"_s), log));
    }

    void ExpectSameMemory()
    {
        const auto a = MemoriesOf(m_a.store());
        const auto b = MemoriesOf(m_b.store());
        QVERIFY(!a.empty());
        QCOMPARE(a.size(), b.size());
        for (const auto &[key, memory] : a) {
            QVERIFY(b.contains(key));
            const Memory &other = b.at(key);
            // Due times are read on each machine's clock: one zone here.
            QCOMPARE(memory, other);
        }
        QCOMPARE(CountOf(m_a.store(), u"SELECT count(*) FROM review"_s),
                 CountOf(m_b.store(), u"SELECT count(*) FROM review"_s));
        ExpectCountsOfTheLog();
    }

    // The study record's counts follow the reviews the import wrote and
    // the replay rewrote.
    void ExpectCountsOfTheLog()
    {
        for (const Machine *machine : {&m_a, &m_b}) {
            const QList<QVariantList> log = QuartersOfTheLog(machine->store());
            QVERIFY(!log.isEmpty());
            QCOMPARE(QuarterCounts(machine->store()), log);
        }
    }

private Q_SLOTS:
    void init()
    {
        static int runs = 0;
        const QString base = m_dir.filePath(QString::number(++runs));
        m_a.data = base + u"/a"_s;
        m_b.data = base + u"/b"_s;
        m_folder = base + u"/sync"_s;
        QVERIFY(QDir().mkpath(m_a.data) && QDir().mkpath(m_b.data) && QDir().mkpath(m_folder));
    }

    void linesRoundTrip()
    {
        const LoggedReview review{7, 1'770'000'000'123, -300, 1, ItemOf(3), u"単語 50%.txt"_s};
        const QByteArray line = synclog::ReviewLine(u"m"_s, review);
        QVERIFY(line.endsWith('\n'));
        QCOMPARE(synclog::ParseReview(u"m"_s, line.chopped(1)), review);
        // Another machine's id, one byte changed: the check tells.
        QVERIFY(!synclog::ParseReview(u"n"_s, line.chopped(1)));
        QByteArray altered = line.chopped(1);
        altered[1] = altered[1] == '\t' ? 'x' : '\t';
        QVERIFY(!synclog::ParseReview(u"m"_s, altered));
        const auto header =
            synclog::ParseHeader(synclog::HeaderLine(u"m-1"_s, u"desk"_s).chopped(1));
        QVERIFY(header);
        QCOMPARE(header->Machine, u"m-1"_s);
        QCOMPARE(header->Name, u"desk"_s);
    }

    // Two machines that studied apart come to the same memory of every
    // item and hold every review once, in whichever order they exchange.
    void machinesConverge_data()
    {
        QTest::addColumn<bool>("twice");
        QTest::addColumn<bool>("conflictCopy");
        QTest::newRow("once") << false << false;
        QTest::newRow("read twice") << true << false;
        QTest::newRow("with a conflict copy") << false << true;
    }
    void machinesConverge()
    {
        QFETCH(bool, twice);
        QFETCH(bool, conflictCopy);
        using review::Rating;
        Review(m_a, {{1, Rating::Good, Day(0, 9)},
                     {2, Rating::Again, Day(0, 9)},
                     {1, Rating::Good, Day(3, 23)}});
        Review(m_b, {{2, Rating::Good, Day(1, 7)},
                     {3, Rating::Again, Day(1, 8)},
                     {1, Rating::Again, Day(2, 22)}});
        Exchange(m_a, m_b);
        if (conflictCopy) {
            const QString log = m_folder + u"/reviews-%1.log"_s.arg(machineid::Load(m_a.store()));
            // The tool's copy, of a name of its own, beside the log.
            const QString copy = m_folder + u"/reviews-a.sync-conflict-20260301-1.log"_s;
            QVERIFY(QFile::copy(log, copy));
        }
        if (twice)
            Exchange(m_b, m_a);
        Exchange(m_a, m_b);
        ExpectSameMemory();
        QCOMPARE(CountOf(m_a.store(), u"SELECT count(*) FROM review"_s), 6);
        // Item 1: good, (B) again two days on, good a day later: a lapse.
        QCOMPARE(CountOf(m_a.store(), u"SELECT lapses FROM item WHERE reps = 3"_s), 1);
    }

    // Machines in zones far apart count days each on its reviewer's
    // calendar: a review after midnight in Tokyo (the evening before in
    // Berlin) and one that evening in Berlin fall on one day on both
    // machines, and the memory
    // (not the due time, which each machine reads on its own clock) agrees.
    void machinesInOtherZonesConverge()
    {
        using review::Rating;
        const auto at = [](const char *zone, int day, int hour) {
            return QDateTime(QDate(2026, 3, 1).addDays(day), QTime(hour, 30),
                             QTimeZone(QByteArray(zone)));
        };
        {
            const LocalTimeZone tokyo("Asia/Tokyo");
            Review(m_a, {{1, Rating::Good, at("Asia/Tokyo", 1, 1)},
                         {2, Rating::Again, at("Asia/Tokyo", 0, 23)}});
            QVERIFY(SyncFolder(m_a.store(), m_folder, u"a"_s, m_scheduler).WriteOwnReviews());
        }
        {
            const LocalTimeZone berlin("Europe/Berlin");
            QVERIFY(SyncFolder(m_b.store(), m_folder, u"b"_s, m_scheduler).ImportOthers());
            Review(m_b, {{1, Rating::Again, at("Europe/Berlin", 1, 20)},
                         {2, Rating::Good, at("Europe/Berlin", 1, 21)}});
            QVERIFY(SyncFolder(m_b.store(), m_folder, u"b"_s, m_scheduler).WriteOwnReviews());
        }
        {
            const LocalTimeZone tokyo("Asia/Tokyo");
            QVERIFY(SyncFolder(m_a.store(), m_folder, u"a"_s, m_scheduler).ImportOthers());
        }
        auto a = MemoriesOf(m_a.store());
        auto b = MemoriesOf(m_b.store());
        for (auto *memories : {&a, &b})
            for (auto &[key, memory] : *memories)
                std::get<3>(memory) = 0; // the due time
        QCOMPARE(a.size(), 2u);
        QVERIFY(a == b);
        ExpectCountsOfTheLog();
    }

    // An import cut short (the program ended, or was killed) leaves the
    // items whose memory is still to be worked out in the store: the next
    // import works them out.
    void anImportCutShortFinishesAtTheNext()
    {
        Review(m_a, {{1, review::Rating::Good, Day(0, 9)}, {2, review::Rating::Again, Day(0, 9)}});
        Exchange(m_a, m_b);
        ExpectSameMemory();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"cut-short"_s);
            db.setDatabaseName(m_b.store());
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(u"UPDATE item SET stability = 0, difficulty = 0, reps = 0"_s));
            QVERIFY(query.exec(u"INSERT INTO sync_replay SELECT id FROM item"_s));
        }
        QSqlDatabase::removeDatabase(u"cut-short"_s);
        QCOMPARE(SyncFolder(m_b.store(), m_folder, u"b"_s, m_scheduler).ImportOthers(), 0);
        ExpectSameMemory();
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM sync_replay"_s), 0);
    }

    // Logs of two machines whose reviews of the same new items interleave
    // in time, read one after the other, give the memory that recording
    // every review here in time order gives.
    void interleavedLogsGiveTheMemoryOfTimeOrder()
    {
        using review::Rating;
        struct Reviewed
        {
            const char *machine;
            int item;
            Rating rating;
            QDateTime when;
        };
        const std::vector<Reviewed> reviews{
            {"m1", 2, Rating::Again, Day(0, 9)}, {"m2", 1, Rating::Again, Day(1, 10)},
            {"m2", 2, Rating::Good, Day(1, 11)}, {"m1", 1, Rating::Good, Day(2, 10)},
            {"m2", 2, Rating::Good, Day(3, 9)},  {"m1", 3, Rating::Good, Day(3, 9)}};
        std::map<QString, QByteArray> logs;
        std::map<QString, qint64> seqs;
        for (const Reviewed &r : reviews) {
            const QString machine = QString::fromLatin1(r.machine);
            if (!logs.contains(machine))
                logs[machine] = synclog::HeaderLine(machine, machine);
            logs[machine] += synclog::ReviewLine(
                machine, {++seqs[machine], r.when.toMSecsSinceEpoch(), r.when.offsetFromUtc() / 60,
                          static_cast<int>(r.rating), ItemOf(r.item), DeckName});
        }
        for (const auto &[machine, text] : logs)
            QVERIFY(WriteAll(m_folder + u"/reviews-"_s + machine + u".log"_s, text));
        QCOMPARE(SyncFolder(m_b.store(), m_folder, u"b"_s, m_scheduler).ImportOthers(), 6);
        std::vector<std::tuple<int, review::Rating, QDateTime>> inOrder;
        for (const Reviewed &r : reviews)
            inOrder.emplace_back(r.item, r.rating, r.when);
        Review(m_a, inOrder);
        auto a = MemoriesOf(m_a.store());
        QCOMPARE(a.size(), 3u);
        QVERIFY(a == MemoriesOf(m_b.store()));
    }

    // An import large enough to fold its log into the store's file leaves
    // the study's store taking that file as its own: the next review is
    // written into it, not refused as a file written over.
    void theStudyWritesOnAfterTheImportFoldedItsLog()
    {
        using review::Rating;
        ReviewStore study(m_b.store());
        Review(m_b, {{1, Rating::Good, Day(1, 9)}});
        QVERIFY(study.Record({ItemOf(2), ReviewStore::DeckPathKey(m_b.deck()), 0}, Rating::Good,
                             Day(1, 10), m_scheduler));
        constexpr int Reviews = 40000;
        WriteLargeLog(Reviews);
        const QString file = m_b.store();
        const auto before = StoreFileIdentity(file);
        QCOMPARE(SyncFolder(file, m_folder, u"b"_s, m_scheduler).ImportOthers(), Reviews);
        QVERIFY(StoreFileIdentity(file) != before); // the log was folded into it
        QVERIFY2(study.Record({ItemOf(3), ReviewStore::DeckPathKey(m_b.deck()), 0}, Rating::Good,
                              Day(1, 11), m_scheduler),
                 qPrintable(study.Failure().Detail));
    }

    // The import counts its reviews per quarter hour itself, its triggers
    // off; every other writer of the file is counted by the store's
    // triggers still: the study, and a program of its own that writes the
    // table.
    void otherWritersAreCountedAfterAnImport()
    {
        using review::Rating;
        Review(m_a, {{1, Rating::Good, Day(0, 9)}, {2, Rating::Again, Day(0, 9)}});
        Review(m_b, {{3, Rating::Good, Day(0, 10)}});
        Exchange(m_a, m_b);
        Review(m_b, {{1, Rating::Again, Day(1, 9)}});
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"other-writer"_s);
            db.setDatabaseName(m_b.store());
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(u"INSERT INTO review (item_id, reviewed_ms, rating, state,"
                               " elapsed_days, stability, difficulty)"
                               " SELECT id, %1, 1, 2, 1, 1.0, 5.0 FROM item"_s.arg(
                                   Day(2, 9).toMSecsSinceEpoch())));
        }
        QSqlDatabase::removeDatabase(u"other-writer"_s);
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM review"_s), 7);
        ExpectCountsOfTheLog();
    }

    // Once an import folded the store's log, this machine's reviews written
    // to its own log one at a time fold it again once at most: a fold
    // waits until the log has grown by as much again.
    void reviewsWrittenAfterAFoldSeldomFold()
    {
        using review::Rating;
        WriteLargeLog(40000);
        const QString file = m_b.store();
        ReviewStore study(file);
        SyncFolder sync(file, m_folder, u"b"_s, m_scheduler);
        const auto before = StoreFileIdentity(file);
        QCOMPARE(sync.ImportOthers(), 40000);
        QVERIFY(StoreFileIdentity(file) != before);
        int folds = 0;
        for (int n = 0; n < 20; ++n) {
            QVERIFY(study.Record({ItemOf(n), ReviewStore::DeckPathKey(m_b.deck()), 0}, Rating::Good,
                                 Day(1, 9).addSecs(n), m_scheduler));
            const auto recorded = StoreFileIdentity(file);
            QVERIFY(sync.WriteOwnReviews());
            folds += StoreFileIdentity(file) != recorded;
        }
        QVERIFY(folds <= 1);
        QCOMPARE(CountOf(file, u"SELECT count(*) FROM review_origin WHERE machine != 'a'"_s), 20);
    }

    // What one machine did before sync is in its log at the first write.
    void firstWriteHoldsTheWholeHistory()
    {
        Review(m_a, {{1, review::Rating::Good, Day(0, 9)}, {2, review::Rating::Again, Day(0, 10)}});
        SyncFolder a(m_a.store(), m_folder, u"a"_s, m_scheduler);
        QVERIFY(a.WriteOwnReviews());
        const QList<QByteArray> lines = ReadAll(a.OwnLogPath()).split('\n');
        QCOMPARE(lines.size(), 4); // header, two reviews, and after the last line end
        QVERIFY(synclog::ParseHeader(lines[0]));
        QCOMPARE(synclog::ParseHeader(lines[0])->Machine, a.MachineId());
        QCOMPARE(synclog::ParseReview(a.MachineId(), lines[2])->Rating, 1);
        // Nothing twice at the next write.
        QVERIFY(a.WriteOwnReviews());
        QCOMPARE(ReadAll(a.OwnLogPath()).count('\n'), 3);
    }

    // A line caught mid-sync waits; a damaged one is skipped and told once.
    // A line whose check holds is read only when every field is as the
    // format has it.
    void linesOfTheWrongShapeAreRefused_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("read");
        QTest::newRow("sound") << "7\t1770000000123\t-300\t1\t12:00000000000000ab\tw.txt\t"_ba
                               << true;
        QTest::newRow("a field short")
            << "7\t1770000000123\t-300\t1\t12:00000000000000ab\t"_ba << false;
        QTest::newRow("a field more")
            << "7\t1770000000123\t-300\t1\t12:00000000000000ab\tw.txt\tx\t"_ba << false;
        QTest::newRow("rating 5") << "7\t1770000000123\t-300\t5\t12:00000000000000ab\tw.txt\t"_ba
                                  << false;
        QTest::newRow("line 0") << "0\t1770000000123\t-300\t1\t12:00000000000000ab\tw.txt\t"_ba
                                << false;
        QTest::newRow("a sign") << "+7\t1770000000123\t-300\t1\t12:00000000000000ab\tw.txt\t"_ba
                                << false;
        QTest::newRow("15 hash digits")
            << "7\t1770000000123\t-300\t1\t12:0000000000000ab\tw.txt\t"_ba << false;
        QTest::newRow("offset past a day")
            << "7\t1770000000123\t-1441\t1\t12:00000000000000ab\tw.txt\t"_ba << false;
        QTest::newRow("no length")
            << "7\t1770000000123\t-300\t1\t:00000000000000ab\tw.txt\t"_ba << false;
    }
    void linesOfTheWrongShapeAreRefused()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, read);
        const QByteArray check =
            QCryptographicHash::hash(QByteArray("m\t"_ba + fields), QCryptographicHash::Sha256)
                .toHex()
                .left(8);
        const auto review = synclog::ParseReview(u"m"_s, QByteArray(fields + check));
        QCOMPARE(review.has_value(), read);
        if (read)
            QCOMPARE(*review,
                     (LoggedReview{7, 1'770'000'000'123, -300, 1, {12, 0xab}, u"w.txt"_s}));
    }

    void tornAndDamagedLines()
    {
        Review(m_a, {{1, review::Rating::Good, Day(0, 9)},
                     {2, review::Rating::Again, Day(0, 10)},
                     {3, review::Rating::Good, Day(0, 11)}});
        QString log;
        {
            SyncFolder a(m_a.store(), m_folder, u"a"_s, m_scheduler);
            QVERIFY(a.WriteOwnReviews());
            log = a.OwnLogPath();
        }
        const QByteArray whole = ReadAll(log);
        QList<QByteArray> lines = whole.split('\n');
        lines[1][0] = '9'; // the first review's number: its check fails
        const QByteArray damaged = lines.join('\n');
        const QString copy = m_folder + u"/copy-of-a.log"_s;
        QVERIFY(WriteAll(copy, damaged.chopped(6))); // the last line without its end
        QFile::remove(log);
        SyncFolder b(m_b.store(), m_folder, u"b"_s, m_scheduler);
        QCOMPARE(b.ImportOthers(), 1); // the second review only
        const std::vector<SyncNotice> notices = b.TakeNotices();
        QCOMPARE(notices.size(), 1u);
        QCOMPARE(notices[0].What, SyncNotice::Kind::DamagedLines);
        QCOMPARE(notices[0].Path, copy);
        QCOMPARE(notices[0].Lines, 1);
        // The rest of the line arrives: its review is read, the damaged one
        // is not told again.
        QVERIFY(WriteAll(copy, damaged.right(6), QIODevice::Append));
        QCOMPARE(b.ImportOthers(), 1);
        QCOMPARE(b.TakeNotices(), std::vector<SyncNotice>{});
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM review"_s), 2);
    }

    // A log cut short and grown again, or an older copy restored, neither
    // doubles nor drops a review; this machine writes its own again whole.
    void truncatedAndRestoredLogs()
    {
        Review(m_a, {{1, review::Rating::Good, Day(0, 9)}, {2, review::Rating::Again, Day(0, 10)}});
        QString log;
        {
            SyncFolder a(m_a.store(), m_folder, u"a"_s, m_scheduler);
            QVERIFY(a.WriteOwnReviews());
            log = a.OwnLogPath();
        }
        const QByteArray two = ReadAll(log);
        Review(m_b, {});
        QCOMPARE(SyncFolder(m_b.store(), m_folder, u"b"_s, m_scheduler).ImportOthers(), 2);
        // A restored backup with only the header: A writes its log whole again.
        QVERIFY(WriteAll(log, two.left(two.indexOf('\n') + 1)));
        Review(m_a, {{3, review::Rating::Good, Day(1, 9)}});
        {
            SyncFolder a(m_a.store(), m_folder, u"a"_s, m_scheduler);
            QVERIFY(a.WriteOwnReviews());
            QCOMPARE(ReadAll(log).count('\n'), 4);
            QVERIFY(ReadAll(log).startsWith(two));
        }
        QCOMPARE(SyncFolder(m_b.store(), m_folder, u"b"_s, m_scheduler).ImportOthers(), 1);
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM review"_s), 3);
        ExpectSameMemory();
    }

    // A data folder copied to a second machine brings the first one's id:
    // the copy notices lines it did not write and takes an id of its own.
    void copiedDataFolderTakesANewId()
    {
        Review(m_a, {{1, review::Rating::Good, Day(0, 9)}});
        QString firstId;
        {
            SyncFolder a(m_a.store(), m_folder, u"a"_s, m_scheduler);
            QVERIFY(a.WriteOwnReviews());
            firstId = a.MachineId();
        }
        for (const QString &name : QDir(m_a.data).entryList(QDir::Files))
            QVERIFY(QFile::copy(QDir(m_a.data).filePath(name), QDir(m_b.data).filePath(name)));
        QCOMPARE(machineid::Load(m_b.store()), firstId);
        Review(m_a, {{2, review::Rating::Good, Day(1, 9)}});
        Review(m_b, {{3, review::Rating::Again, Day(1, 10)}});
        SyncFolder a(m_a.store(), m_folder, u"a"_s, m_scheduler);
        QVERIFY(a.WriteOwnReviews());
        SyncFolder b(m_b.store(), m_folder, u"b"_s, m_scheduler);
        QVERIFY(b.WriteOwnReviews());
        QVERIFY(b.MachineId() != firstId);
        QCOMPARE(machineid::Load(m_b.store()), b.MachineId());
        // A's log holds A's lines only.
        const QList<QByteArray> lines = ReadAll(a.OwnLogPath()).split('\n');
        QCOMPARE(lines.size(), 4);
        for (int i = 1; i < 3; ++i)
            QVERIFY(synclog::ParseReview(firstId, lines[i]));
        QVERIFY(a.ImportOthers());
        QVERIFY(b.ImportOthers());
        ExpectSameMemory();
        QCOMPARE(CountOf(m_a.store(), u"SELECT count(*) FROM review"_s), 3);
    }

    // An item only the other machine has seen is due in the deck of its
    // name here, A's failed item first.
    void othersItemsAreDueInTheDeckOfTheirName()
    {
        Review(m_a, {{1, review::Rating::Good, Day(0, 9)}, {2, review::Rating::Again, Day(0, 10)}});
        QVERIFY(SyncFolder(m_a.store(), m_folder, u"a"_s, m_scheduler).WriteOwnReviews());
        QCOMPARE(SyncFolder(m_b.store(), m_folder, u"b"_s, m_scheduler).ImportOthers(), 2);
        QVERIFY(WriteAll(m_b.deck(), "item 1\nitem 2\n"));
        ReviewStore store(m_b.store());
        const qint64 tomorrowEnds = Day(2, 0).toMSecsSinceEpoch();
        const auto due = store.DueItems(ReviewStore::DeckPathKey(m_b.deck()), tomorrowEnds, 10);
        QVERIFY(due);
        QCOMPARE(due->size(), 1u); // the failed one; the good one comes back later
        QCOMPARE(due->front().Fingerprint, ItemOf(2));
        QCOMPARE(store.CountDue(ReviewStore::DeckPathKey(m_b.deck()), tomorrowEnds), 1);
        // The optimizer's export holds them too.
        QVERIFY(store.Open());
        const ReviewLogExport exported =
            ExportReviewLog(store.ConnectionName(), m_b.data + u"/export.csv"_s);
        QVERIFY(exported.Written());
        QCOMPARE(exported.reviews, 2);
    }

    // A folder or log that cannot be used is told once, naming it; the
    // store goes on, and the next write that can catches up.
    void faultsAreToldAndLoseNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("missing folder") << u"missing"_s;
        QTest::newRow("log is a folder") << u"folder"_s;
        QTest::newRow("log links to /dev/zero") << u"zero"_s;
        QTest::newRow("garbage named as a log") << u"garbage"_s;
        QTest::newRow("a log's first line still on its way") << u"arriving"_s;
    }
    void faultsAreToldAndLoseNothing()
    {
        QFETCH(QString, fault);
        Review(m_a, {{1, review::Rating::Good, Day(0, 9)}});
        SyncFolder a(m_a.store(), m_folder, u"a"_s, m_scheduler);
        QVERIFY(a.WriteOwnReviews());
        const QString log = a.OwnLogPath();
        const QString other = m_folder + u"/reviews-other.log"_s;
        QString named;
        if (fault == u"missing"_s) {
            QVERIFY(QDir(m_folder).removeRecursively());
            named = m_folder;
        } else if (fault == u"folder"_s) {
            QVERIFY(QFile::remove(log) && QDir().mkpath(log));
            named = log;
        } else if (fault == u"zero"_s) {
            QVERIFY(QFile::link(u"/dev/zero"_s, other));
            named = other;
        } else if (fault == u"arriving"_s) {
            QVERIFY(WriteAll(other, synclog::HeaderLine(u"other"_s, {}).first(20)));
        } else {
            QVERIFY(WriteAll(other, QByteArray(3 << 20, '\x7f')));
            named = other;
        }
        Review(m_a, {{2, review::Rating::Again, Day(0, 10)}});
        const bool wrote = a.WriteOwnReviews();
        QVERIFY(a.ImportOthers());
        std::vector<SyncNotice> notices = a.TakeNotices();
        if (named.isEmpty()) {
            QCOMPARE(notices, std::vector<SyncNotice>{}); // nothing to tell yet
            return;
        }
        QCOMPARE(notices.size(), 1u);
        QCOMPARE(notices[0].Path, named);
        QVERIFY(!notices[0].Reason.isEmpty());
        // Told once while it lasts.
        a.WriteOwnReviews();
        QVERIFY(a.ImportOthers());
        QCOMPARE(a.TakeNotices(), std::vector<SyncNotice>{});
        // Mended: the log catches up with every review.
        if (fault == u"missing"_s)
            QVERIFY(QDir().mkpath(m_folder));
        if (fault == u"folder"_s)
            QVERIFY(QDir(log).removeRecursively());
        QVERIFY(a.WriteOwnReviews() || wrote);
        QCOMPARE(ReadAll(log).count('\n'), 3);
    }
};

QTEST_GUILESS_MAIN(SyncFolderTest)
#include "SyncFolderTest.moc"
