// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/FirstDueCache.h"
#include "reviewstore/FirstDueRead.h"
#include "reviewstore/ReviewStore.h"
#include "support/LocalTimeZone.h"
#include "support/ReviewStoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using review::Rating;

namespace {

const QString Deck = u"/d/a.txt"_s;

QDateTime At(int year, int month, int day, int hour = 9)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

qint64 StartOf(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0)).toMSecsSinceEpoch();
}

// How a store's files may change after the cache was kept.
enum class Change
{
    Reviewed,      // a review through another store
    WrittenByHand, // another program's write, the size unchanged
    TimePutBack,   // the same, its modified time put back as it was
    Replaced,      // a copy of the file put in its place
    LogOpen,       // another program holds it open (its log beside it)
    CacheDamaged,  // one byte of the cache flipped
    CacheCut,      // the cache cut short
};

} // namespace

Q_DECLARE_METATYPE(Change)

class FirstDueCacheTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
    review::Scheduler m_scheduler;

    // Items of the deck failed on the days of March given (due the next
    // day), and one of another deck; the deck's first item read last.
    void Fill(const QList<int> &days)
    {
        ReviewStore store(m_file);
        std::uint32_t length = 1;
        for (const int day : days) {
            QVERIFY(store.Record({{length, length}, Deck, 10 * length}, Rating::Again,
                                 At(2024, 3, day), m_scheduler));
            ++length;
        }
        QVERIFY(store.Record({{99, 99}, u"/d/other.txt"_s, 0}, Rating::Again, At(2024, 2, 1),
                             m_scheduler));
        QVERIFY(store.DueItems(Deck, StartOf(2024, 3, 1), 1));
    }

    // What the store, opened, gives as its first due item.
    std::optional<std::vector<DueItem>> StoresOwn(qint64 dueBeforeMs)
    {
        ReviewStore open(m_file);
        return open.DueItems(Deck, dueBeforeMs, 1);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_file = m_dir->filePath(u"data/reviews.sqlite"_s);
    }

    // The store kept its deck's first item at its close; a start finds the
    // same first due item in the cache as read from the store, whatever
    // time is asked for.
    void theCachedAnswerIsTheStoresOwn_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QList<int>>("days");   // the days of March the items were failed
        QTest::addColumn<QString>("statement"); // run on the store before it is kept
        for (const QByteArray &zone : {"Europe/Berlin"_ba, "Asia/Tokyo"_ba}) {
            const auto row = [&zone](const char *name) -> QTestData & {
                return QTest::newRow(QByteArray(zone + ": " + name).constData()) << zone;
            };
            row("no item of the deck") << QList<int>{} << QString();
            row("none due yet") << QList<int>{20, 25} << QString();
            row("one due") << QList<int>{3, 20} << QString();
            row("filed under its bare name")
                << QList<int>{5, 6, 20}
                << u"UPDATE item SET deck_path = 'a.txt', due_ms = due_ms - 3 * 86400000"
                   " WHERE length = 3"_s;
            row("ties on the due time") << QList<int>{3, 3, 20}
                                        << u"UPDATE item SET due_ms = 1709600000000"
                                           " WHERE deck_path = '/d/a.txt'"_s;
        }
    }
    void theCachedAnswerIsTheStoresOwn()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QList<int>, days);
        QFETCH(QString, statement);
        const LocalTimeZone local(zone);
        Fill(days);
        if (!statement.isEmpty())
            QVERIFY(RunOnReviewStore(m_file, {statement}));
        QVERIFY(WriteFirstDueCache(m_file, Deck));
        for (const qint64 dueBefore :
             {StartOf(2024, 3, 1), StartOf(2024, 3, 5), StartOf(2024, 3, 7), StartOf(2025, 1, 1),
              qint64(1709600000001)}) {
            const auto cached = CachedFirstDueItem(m_file, Deck, dueBefore);
            QVERIFY(cached);
            QCOMPARE(*cached, ReadFirstDueItem(m_file, Deck, dueBefore));
            QCOMPARE(*cached, StoresOwn(dueBefore));
            // The store kept its answer again at its close.
            QVERIFY(CachedFirstDueItem(m_file, Deck, dueBefore));
        }
    }

    // Kept by the store itself when it closes, for the deck it read last;
    // the next store answers from it without opening anything.
    void theStoreKeepsItAtItsClose()
    {
        Fill({3, 4});
        const qint64 endOfFourth = StartOf(2024, 3, 5);
        QVERIFY(QFile::exists(FirstDueCachePath(m_file)));
        ReviewStore reading(m_file);
        reading.ReadFirstDueAhead(Deck, endOfFourth);
        const auto first = reading.DueItems(Deck, endOfFourth, 1);
        QVERIFY(!reading.IsOpen());
        QVERIFY(first && first->size() == 1);
        QCOMPARE(first, StoresOwn(endOfFourth));
        // Another deck is not answered from it.
        QVERIFY(!CachedFirstDueItem(m_file, u"/d/other.txt"_s, endOfFourth));
    }

    // Any change of the store's files since the cache was kept, and a cache
    // that cannot be read, make the start read the store as it would
    // without one; what it shows is the store's own first due item.
    void anyChangeSinceFallsBackToTheStore_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("linked"); // the store's path a link to it
        QTest::newRow("a review written") << Change::Reviewed << false;
        QTest::newRow("a review written, behind a link") << Change::Reviewed << true;
        QTest::newRow("written by another program") << Change::WrittenByHand << false;
        QTest::newRow("written, its time put back") << Change::TimePutBack << false;
        QTest::newRow("the file replaced by a copy") << Change::Replaced << false;
        QTest::newRow("written, still in the log") << Change::LogOpen << false;
        QTest::newRow("written, still in the log, behind a link") << Change::LogOpen << true;
        QTest::newRow("a damaged cache") << Change::CacheDamaged << false;
        QTest::newRow("a cache cut short") << Change::CacheCut << false;
    }
    void anyChangeSinceFallsBackToTheStore()
    {
        QFETCH(Change, change);
        QFETCH(bool, linked);
        if (linked) {
            const QString real = m_dir->filePath(u"elsewhere/reviews.sqlite"_s);
            QVERIFY(QDir().mkpath(QFileInfo(real).absolutePath()));
            QVERIFY(QDir().mkpath(QFileInfo(m_file).absolutePath()));
            QVERIFY(QFile::link(real, m_file));
        }
        Fill({3, 4});
        const qint64 endOfFourth = StartOf(2024, 3, 5);
        QVERIFY(CachedFirstDueItem(m_file, Deck, endOfFourth));
        const QString cache = FirstDueCachePath(m_file);
        struct stat before
        {};
        QCOMPARE(::stat(QFile::encodeName(m_file).constData(), &before), 0);

        std::unique_ptr<QSqlDatabase> holder;
        switch (change) {
        case Change::Reviewed: {
            // Within the same second: the cache cannot tell by the second.
            ReviewStore other(m_file);
            QVERIFY(other.Record({{1, 1}, Deck, 10}, Rating::Easy, At(2024, 3, 4), m_scheduler));
            break;
        }
        case Change::WrittenByHand:
        case Change::TimePutBack: {
            QVERIFY(RunOnReviewStore(
                m_file, {u"PRAGMA journal_mode = DELETE"_s,
                         u"UPDATE item SET due_ms = due_ms + 5 * 86400000 WHERE length = 1"_s}));
            if (change == Change::TimePutBack) {
                const struct timespec times[2] = {before.st_atim, before.st_mtim};
                QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(m_file).constData(), times, 0), 0);
            }
            break;
        }
        case Change::Replaced: {
            const QString copy = m_file + u".copy"_s;
            QVERIFY(QFile::copy(m_file, copy));
            QVERIFY(RunOnReviewStore(copy, {u"UPDATE item SET due_ms = due_ms + 5 * 86400000"
                                            " WHERE length = 1"_s}));
            QVERIFY(::rename(QFile::encodeName(copy).constData(),
                             QFile::encodeName(m_file).constData()) == 0);
            break;
        }
        case Change::LogOpen: {
            holder = std::make_unique<QSqlDatabase>(
                QSqlDatabase::addDatabase(u"QSQLITE"_s, u"holder"_s));
            holder->setDatabaseName(m_file);
            QVERIFY(holder->open());
            QSqlQuery query(*holder);
            QVERIFY(query.exec(u"UPDATE item SET due_ms = due_ms + 5 * 86400000"
                               " WHERE length = 1"_s));
            QVERIFY(QFile::exists(QFileInfo(m_file).canonicalFilePath() + u"-wal"_s));
            break;
        }
        case Change::CacheDamaged:
        case Change::CacheCut: {
            QFile file(cache);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            if (change == Change::CacheDamaged)
                bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
            else
                bytes.chop(9);
            QVERIFY(file.resize(0) && file.seek(0));
            QCOMPARE(file.write(bytes), bytes.size());
            break;
        }
        }
        QVERIFY(!CachedFirstDueItem(m_file, Deck, endOfFourth));
        // The start reads what the store holds.
        const auto own = StoresOwn(endOfFourth);
        QVERIFY(own);
        {
            ReviewStore reading(m_file);
            reading.ReadFirstDueAhead(Deck, endOfFourth);
            QCOMPARE(reading.DueItems(Deck, endOfFourth, 1), own);
        }
        if (holder) {
            holder->close();
            holder.reset();
            QSqlDatabase::removeDatabase(u"holder"_s);
        }
    }

    // A store of another version than this one writes is not kept.
    void anotherVersionIsNotKept()
    {
        Fill({3});
        QVERIFY(QFile::exists(FirstDueCachePath(m_file)));
        QVERIFY(RunOnReviewStore(m_file, {u"PRAGMA user_version = 1"_s}));
        QVERIFY(!WriteFirstDueCache(m_file, Deck));
        QVERIFY(!QFile::exists(FirstDueCachePath(m_file)));
        QVERIFY(!CachedFirstDueItem(m_file, Deck, StartOf(2024, 3, 5)));
    }
};

QTEST_GUILESS_MAIN(FirstDueCacheTest)
#include "FirstDueCacheTest.moc"
