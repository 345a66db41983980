// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/SyncFolder.h"
#include "reviewstore/MachineId.h"
#include "reviewstore/ReviewLogExport.h"
#include "reviewstore/ReviewStore.h"
#include "reviewstore/StoreFileIdentity.h"
#include "reviewstore/SyncLogLine.h"
#include "reviewstore/WriteTurn.h"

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
#include <thread>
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

// A line of a kind, checked as machine's, without its line end.
QByteArray KindLine(const QString &machine, qint64 seq, const QByteArray &kind)
{
    QByteArray line = QByteArray::number(seq) + '\t' + kind + "\tsome\tfields\t";
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray(machine.toUtf8() + '\t' + line));
    return line + hash.result().toHex().left(8);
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

    // A withdrawal is a line of its own kind: never read as a review, by
    // this program nor by one that knows no kinds (it finds its fields
    // wrong); a kind a later version writes is told apart from damage.
    void linesOfOtherKinds()
    {
        const LoggedWithdrawal withdrawal{9, u"m-0"_s, 7};
        const QByteArray line = synclog::WithdrawalLine(u"m"_s, withdrawal).chopped(1);
        const LoggedLine parsed = synclog::ParseLine(u"m"_s, line);
        QCOMPARE(parsed.What, LoggedLine::Kind::Withdrawal);
        QCOMPARE(parsed.Withdrawal, withdrawal);
        QVERIFY(!synclog::ParseReview(u"m"_s, line));
        QCOMPARE(synclog::ParseLine(u"n"_s, line).What, LoggedLine::Kind::Damaged);
        QCOMPARE(synclog::ParseLine(u"m"_s, KindLine(u"m"_s, 10, "someday")).What,
                 LoggedLine::Kind::Unknown);
        QCOMPARE(synclog::ParseLine(u"m"_s, KindLine(u"m"_s, 0, "someday")).What,
                 LoggedLine::Kind::Damaged);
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

    // A review taken back on A after it went to A's log leaves every
    // machine: B takes it out of its store, however the lines reach it, and
    // comes to A's memory of the item (worked out from the reviews left, or
    // gone with the only one).
    void takenBackReviewLeavesEveryMachine_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("read, then withdrawn") << u"read first"_s;
        QTest::newRow("withdrawn before it was read") << u"withdrawn first"_s;
        QTest::newRow("read twice") << u"twice"_s;
        QTest::newRow("a conflict copy holds the withdrawal") << u"conflict copy"_s;
        QTest::newRow("the withdrawal comes before the review") << u"older copy after"_s;
    }
    void takenBackReviewLeavesEveryMachine()
    {
        QFETCH(QString, order);
        using review::Rating;
        Review(m_a, {{1, Rating::Good, Day(0, 9)}, {2, Rating::Good, Day(0, 9)}});
        // The study's run: a review of a known item, one of a new item.
        ReviewStore study(m_a.store());
        const auto record = [&](int item, Rating rating, RecordedReview &recorded) {
            QVERIFY(study.Record({ItemOf(item), ReviewStore::DeckPathKey(m_a.deck()), 0}, rating,
                                 Day(1, 10), m_scheduler, &recorded));
        };
        RecordedReview again;
        RecordedReview fresh;
        record(2, Rating::Again, again);
        record(3, Rating::Good, fresh);
        SyncFolder a(m_a.store(), m_folder, u"a"_s, m_scheduler);
        SyncFolder b(m_b.store(), m_folder, u"b"_s, m_scheduler);
        QVERIFY(a.WriteOwnReviews());
        const QString log = a.OwnLogPath();
        const QByteArray reviewsOnly = ReadAll(log);
        if (order != u"withdrawn first"_s && order != u"older copy after"_s) {
            QCOMPARE(b.ImportOthers(), 4);
            QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM item"_s), 3);
        }
        // Ctrl+Z twice, the newest first; the withdrawals go in line order.
        QVERIFY(study.TakeBack(fresh));
        QVERIFY(study.TakeBack(again));
        QVERIFY(a.WriteOwnReviews());
        const QList<QByteArray> lines = ReadAll(log).split('\n');
        QCOMPARE(lines.size(), 8); // header, four reviews, two withdrawals, after the last end
        for (const auto &[line, seq] : {std::pair{5, 3}, std::pair{6, 4}}) {
            const LoggedLine withdrawal = synclog::ParseLine(a.MachineId(), lines[line]);
            QCOMPARE(withdrawal.What, LoggedLine::Kind::Withdrawal);
            QCOMPARE(withdrawal.Withdrawal, (LoggedWithdrawal{line, a.MachineId(), seq}));
        }
        // Nothing twice at the next write.
        QVERIFY(a.WriteOwnReviews());
        QCOMPARE(ReadAll(log).count('\n'), 7);
        const QString copy =
            m_folder + u"/reviews-%1.sync-conflict-20260302-1.log"_s.arg(a.MachineId());
        if (order == u"conflict copy"_s)
            QVERIFY(QFile::copy(log, copy));
        if (order == u"older copy after"_s) {
            // A's log cut short and written again from its store: the
            // withdrawals without the reviews they take back. The copy
            // from before them comes after.
            QVERIFY(WriteAll(log, lines[0] + '\n'));
            QVERIFY(a.WriteOwnReviews());
            QCOMPARE(ReadAll(log).count('\n'), 5);
            QCOMPARE(b.ImportOthers(), 2);
            QVERIFY(WriteAll(copy, reviewsOnly));
        }
        QCOMPARE(b.ImportOthers(), order == u"withdrawn first"_s ? 4 : 0);
        // The study reads its due items again; none were there to go.
        QCOMPARE(b.TakeWithdrawn(), order != u"older copy after"_s);
        if (order == u"twice"_s) {
            QVERIFY(RowsOf(m_b.store(), u"DELETE FROM sync_read"_s).isEmpty());
            QCOMPARE(b.ImportOthers(), 0);
        }
        QCOMPARE(b.TakeNotices(), std::vector<SyncNotice>{});
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM review"_s), 2);
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM review_origin"_s), 2);
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM sync_replay"_s), 0);
        QVERIFY(!MemoriesOf(m_b.store()).contains({ItemOf(3).Length, qint64(ItemOf(3).Hash)}));
        ExpectSameMemory();
    }

    // A review taken back before its line was written writes nothing; the
    // next review, which takes the row the one taken back had, is written.
    void reviewTakenBackBeforeItsLineWritesNothing_data()
    {
        QTest::addColumn<bool>("logged"); // the review was in the log when taken back
        QTest::newRow("not in the log yet") << false;
        QTest::newRow("in the log") << true;
    }
    void reviewTakenBackBeforeItsLineWritesNothing()
    {
        QFETCH(bool, logged);
        using review::Rating;
        ReviewStore study(m_a.store());
        SyncFolder a(m_a.store(), m_folder, u"a"_s, m_scheduler);
        const auto record = [&](int item, RecordedReview *recorded) {
            QVERIFY(study.Record({ItemOf(item), ReviewStore::DeckPathKey(m_a.deck()), 0},
                                 Rating::Good, Day(0, 9 + item), m_scheduler, recorded));
        };
        record(1, nullptr);
        QVERIFY(a.WriteOwnReviews());
        RecordedReview taken;
        record(2, &taken);
        if (logged)
            QVERIFY(a.WriteOwnReviews());
        QVERIFY(study.TakeBack(taken));
        record(3, nullptr);
        QVERIFY(a.WriteOwnReviews());
        QList<QByteArray> lines = ReadAll(a.OwnLogPath()).split('\n');
        lines.removeLast();
        QCOMPARE(lines.size(), logged ? 5 : 3);
        const LoggedLine last = synclog::ParseLine(a.MachineId(), lines.back());
        QCOMPARE(last.What, LoggedLine::Kind::Review);
        QCOMPARE(last.Review.Item, ItemOf(3));
        QCOMPARE(last.Review.Seq, lines.size() - 1);
        if (logged)
            QCOMPARE(synclog::ParseLine(a.MachineId(), lines[3]).What,
                     LoggedLine::Kind::Withdrawal);
        QCOMPARE(SyncFolder(m_b.store(), m_folder, u"b"_s, m_scheduler).ImportOthers(),
                 logged ? 3 : 2);
        ExpectSameMemory();
    }

    // A copy of the program from before withdrawals skipped one as a
    // damaged line and read past it: once brought up to date, this machine
    // reads the logs again and takes the review out.
    void aWithdrawalAnOlderCopySkippedIsAppliedAfterTheUpdate()
    {
        ReviewStore study(m_a.store());
        RecordedReview taken;
        QVERIFY(study.Record({ItemOf(1), ReviewStore::DeckPathKey(m_a.deck()), 0},
                             review::Rating::Good, Day(0, 9), m_scheduler, &taken));
        SyncFolder a(m_a.store(), m_folder, u"a"_s, m_scheduler);
        QVERIFY(a.WriteOwnReviews());
        QCOMPARE(SyncFolder(m_b.store(), m_folder, u"b"_s, m_scheduler).ImportOthers(), 1);
        QVERIFY(study.TakeBack(taken));
        QVERIFY(a.WriteOwnReviews());
        const QByteArray log = ReadAll(a.OwnLogPath());
        const QByteArray lastLine = log.chopped(1).sliced(log.chopped(1).lastIndexOf('\n') + 1);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"older-copy"_s);
            db.setDatabaseName(m_b.store());
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.prepare(u"UPDATE sync_read SET bytes = ?, last_line = ?"_s));
            query.addBindValue(log.size());
            query.addBindValue(lastLine);
            QVERIFY(query.exec());
            QVERIFY(query.exec(u"DROP TABLE sync_withdrawn"_s));
            QVERIFY(query.exec(u"PRAGMA user_version = 3"_s));
        }
        QSqlDatabase::removeDatabase(u"older-copy"_s);
        QCOMPARE(SyncFolder(m_b.store(), m_folder, u"b"_s, m_scheduler).ImportOthers(), 0);
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM review"_s), 0);
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM item"_s), 0);
    }

    // Ctrl+Z takes back this machine's own reviews only: once a review of
    // the item from another machine is in, it is refused, and that review
    // stays, here and in the logs.
    void anotherMachinesReviewIsNotTakenBack()
    {
        using review::Rating;
        ReviewStore study(m_a.store());
        RecordedReview own;
        QVERIFY(study.Record({ItemOf(1), ReviewStore::DeckPathKey(m_a.deck()), 0}, Rating::Good,
                             Day(0, 9), m_scheduler, &own));
        SyncFolder a(m_a.store(), m_folder, u"a"_s, m_scheduler);
        QVERIFY(a.WriteOwnReviews());
        QVERIFY(SyncFolder(m_b.store(), m_folder, u"b"_s, m_scheduler).ImportOthers());
        Review(m_b, {{1, Rating::Again, Day(1, 9)}});
        QVERIFY(SyncFolder(m_b.store(), m_folder, u"b"_s, m_scheduler).WriteOwnReviews());
        QCOMPARE(a.ImportOthers(), 1);
        QVERIFY(!study.TakeBack(own));
        QCOMPARE(study.Failure().Problem, ReviewStoreProblem::None);
        QVERIFY(a.WriteOwnReviews());
        QCOMPARE(ReadAll(a.OwnLogPath()).count('\n'), 2);
        QCOMPARE(CountOf(m_a.store(), u"SELECT count(*) FROM review"_s), 2);
        ExpectSameMemory();
    }

    // The study takes a review back while its line is on its way to the
    // log (written, not yet noted in the store): the withdrawal follows it.
    void reviewTakenBackWhileItsLineIsWritten()
    {
        ReviewStore study(m_a.store());
        RecordedReview taken;
        QVERIFY(study.Record({ItemOf(1), ReviewStore::DeckPathKey(m_a.deck()), 0},
                             review::Rating::Good, Day(0, 9), m_scheduler, &taken));
        const QString log = m_folder + u"/reviews-%1.log"_s.arg(machineid::Load(m_a.store()));
        bool wrote = false;
        std::optional<writeturn::StudyTurn> turn;
        turn.emplace(); // the sync folder waits for its turn to note the line
        std::thread writer([&] {
            SyncFolder a(m_a.store(), m_folder, u"a"_s, m_scheduler);
            wrote = a.WriteOwnReviews();
        });
        QTRY_COMPARE(ReadAll(log).count('\n'), 2);
        const bool takenBack = study.TakeBack(taken);
        turn.reset();
        writer.join();
        QVERIFY(takenBack);
        QVERIFY(wrote);
        const QList<QByteArray> lines = ReadAll(log).split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(synclog::ParseLine(machineid::Load(m_a.store()), lines[2]).Withdrawal,
                 (LoggedWithdrawal{2, machineid::Load(m_a.store()), 1}));
        QCOMPARE(SyncFolder(m_b.store(), m_folder, u"b"_s, m_scheduler).ImportOthers(), 1);
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM review"_s), 0);
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM item"_s), 0);
    }

    // A log line of a kind a later version writes is skipped, told once
    // for the log however many more come; the reviews around it are read.
    void linesOfALaterVersionAreSkipped()
    {
        const auto reviewLine = [this](qint64 seq, int item) {
            return synclog::ReviewLine(
                u"m"_s, {seq, Day(0, 9).toMSecsSinceEpoch(), 60, 3, ItemOf(item), DeckName});
        };
        const QString log = m_folder + u"/reviews-m.log"_s;
        QVERIFY(WriteAll(log, synclog::HeaderLine(u"m"_s, u"later"_s) + reviewLine(1, 1) +
                                  KindLine(u"m"_s, 2, "someday") + '\n' + reviewLine(3, 2)));
        SyncFolder b(m_b.store(), m_folder, u"b"_s, m_scheduler);
        QCOMPARE(b.ImportOthers(), 2);
        QCOMPARE(b.TakeNotices(),
                 (std::vector<SyncNotice>{{SyncNotice::Kind::UnknownLines, log, {}, 1}}));
        QVERIFY(WriteAll(log, KindLine(u"m"_s, 4, "someday") + '\n' + reviewLine(5, 3),
                         QIODevice::Append));
        QCOMPARE(b.ImportOthers(), 1);
        QCOMPARE(b.TakeNotices(), std::vector<SyncNotice>{});
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM review"_s), 3);
    }

    // A log of more new lines than the store holds reviews goes in as one
    // transaction, its indexes made afresh: every review once (also over
    // lines read before, the log read again from its start), the memory
    // that working every item out from all its reviews gives, the counts
    // of the log, and the indexes as before.
    void aLargeLogGoesInAtOnce_data()
    {
        QTest::addColumn<int>("readBefore"); // lines of the log imported before
        QTest::newRow("into an empty store") << 0;
        QTest::newRow("over lines read before") << 1000;
    }
    void aLargeLogGoesInAtOnce()
    {
        QFETCH(int, readBefore);
        constexpr int Reviews = 60000;
        const QString file = m_b.store();
        QVERIFY(ReviewStore(file).Open());
        const QList<QVariantList> indexesBefore =
            RowsOf(file, u"SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"_s);
        if (readBefore > 0) {
            WriteLargeLog(readBefore);
            QCOMPARE(SyncFolder(file, m_folder, u"b"_s, m_scheduler).ImportOthers(), readBefore);
            QCOMPARE(CountOf(file, u"DELETE FROM sync_read RETURNING 1"_s), 1);
        }
        WriteLargeLog(Reviews);
        QCOMPARE(SyncFolder(file, m_folder, u"b"_s, m_scheduler).ImportOthers(),
                 Reviews - readBefore);
        QCOMPARE(CountOf(file, u"SELECT count(*) FROM review"_s), Reviews);
        QCOMPARE(CountOf(file, u"SELECT count(DISTINCT seq) FROM review_origin"_s), Reviews);
        QCOMPARE(CountOf(file, u"SELECT count(*) FROM item"_s), 5000);
        QCOMPARE(CountOf(file, u"SELECT count(*) FROM sync_replay"_s), 0);
        QCOMPARE(RowsOf(file, u"SELECT name FROM sqlite_master WHERE type = 'index'"
                              " ORDER BY name"_s),
                 indexesBefore);
        QCOMPARE(CountOf(file, u"SELECT count(*) FROM review INDEXED BY review_item"
                               " WHERE item_id > 0"_s),
                 Reviews);
        QCOMPARE(QuarterCounts(file), QuartersOfTheLog(file));
        // Every item worked out again from all its reviews.
        const auto imported = MemoriesOf(file);
        const QList<QVariantList> log = RowsOf(
            file, u"SELECT id, item_id, state, elapsed_days, stability, difficulty FROM review"
                  " ORDER BY id"_s);
        QCOMPARE(CountOf(file, u"UPDATE item SET stability = 0, difficulty = 0, reps = 0"
                               " RETURNING 1"_s),
                 1);
        QCOMPARE(CountOf(file, u"INSERT INTO sync_replay SELECT id FROM item RETURNING 1"_s), 1);
        QCOMPARE(SyncFolder(file, m_folder, u"b"_s, m_scheduler).ImportOthers(), 0);
        QCOMPARE(MemoriesOf(file), imported);
        QCOMPARE(RowsOf(file, u"SELECT id, item_id, state, elapsed_days, stability, difficulty"
                              " FROM review ORDER BY id"_s),
                 log);
    }

    // While an import holds the store for one long transaction, the study
    // does not wait for it: its review is refused at once, nothing of it
    // written, and taken once the import let go of the store.
    void theStudyDoesNotWaitForALongHold()
    {
        ReviewStore study(m_b.store());
        QVERIFY(study.Open());
        const ReviewedItem item{ItemOf(1), ReviewStore::DeckPathKey(m_b.deck()), 0};
        writeturn::LongHoldBegins();
        const bool refused = !study.Record(item, review::Rating::Good, Day(1, 9), m_scheduler);
        const ReviewStoreProblem problem = study.Failure().Problem;
        writeturn::LongHoldEnds();
        QVERIFY(refused);
        QCOMPARE(problem, ReviewStoreProblem::HeldLong);
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM review"_s), 0);
        QVERIFY(study.Record(item, review::Rating::Good, Day(1, 9), m_scheduler));
        QCOMPARE(CountOf(m_b.store(), u"SELECT count(*) FROM review"_s), 1);
    }
};

QTEST_GUILESS_MAIN(SyncFolderTest)
#include "SyncFolderTest.moc"
