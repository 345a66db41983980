// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewLogExport.h"
#include "review/FsrsScheduler.h"
#include "reviewstore/ReviewLogExportJob.h"
#include "reviewstore/ReviewStore.h"
#include "support/ReviewDatabase.h"
#include "support/ScratchFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace Qt::StringLiterals;

// The review log as the optimizer's CSV, byte for byte, and the ways writing
// it fails without harming a file that was there.
class ReviewLogExportTest : public QObject
{
    Q_OBJECT

private:
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool Write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // count reviews of 97 items, a minute apart.
    bool AddReviews(int count)
    {
        if (!m_db->database().transaction())
            return false;
        for (int i = 0; i < count; ++i) {
            if (!m_db->addReview(1 + i % 97, 1767225600000 + qint64(i) * 60000, 1 + 2 * (i % 2),
                                 i < 97 ? 0 : 2))
                return false;
        }
        return m_db->database().commit();
    }

    std::unique_ptr<ReviewDatabase> m_db;

private Q_SLOTS:
    void init()
    {
        m_db = std::make_unique<ReviewDatabase>();
        QVERIFY2(m_db->isValid(), qPrintable(m_db->lastError()));
    }
    void cleanup() { m_db.reset(); }

    void reviewsInTheOrderOfTime()
    {
        // Written out of order, as a clock set back would leave them; two
        // in the same millisecond keep the order they were written in.
        QVERIFY(m_db->addReview(2, 1767312000000, 3, 0));
        QVERIFY(m_db->addReview(17, 1767225600123, 1, 0));
        QVERIFY(m_db->addReview(17, 1767312000000, 3, 1));
        QVERIFY(m_db->addReview(2, 1769990400000, 4, 2));
        QVERIFY(m_db->addReview(17, 1769990399999, 1, 2));
        QVERIFY(m_db->addReview(17, 1770076800000, 3, 3));

        const QString path = m_db->folder() + u"/revlog.csv"_s;
        const ReviewLogExport written = ExportReviewLog(m_db->connectionName(), path);
        QVERIFY2(written.Written(), qPrintable(written.error));
        QCOMPARE(written.reviews, qint64(6));
        QCOMPARE(Read(path), "card_id,review_time,review_rating,review_state,review_duration\n"
                             "17,1767225600123,1,0,0\n"
                             "2,1767312000000,3,0,0\n"
                             "17,1767312000000,3,1,0\n"
                             "17,1769990399999,1,2,0\n"
                             "2,1769990400000,4,2,0\n"
                             "17,1770076800000,3,3,0\n"_ba);
    }

    void emptyLogIsTheHeaderAlone()
    {
        const QString path = m_db->folder() + u"/revlog.csv"_s;
        QVERIFY(Write(path, "an older export, longer than the new one\n"_ba));
        const ReviewLogExport written = ExportReviewLog(m_db->connectionName(), path);
        QVERIFY2(written.Written(), qPrintable(written.error));
        QCOMPARE(written.reviews, qint64(0));
        QCOMPARE(Read(path), "card_id,review_time,review_rating,review_state,review_duration\n"_ba);
    }

    void largeLogIsWrittenWhole()
    {
        const int reviews = 6000; // pieces of the writer's buffer, and a part of one
        QVERIFY(AddReviews(reviews));

        const QString path = m_db->folder() + u"/revlog.csv"_s;
        const ReviewLogExport written = ExportReviewLog(m_db->connectionName(), path);
        QVERIFY2(written.Written(), qPrintable(written.error));
        QCOMPARE(written.reviews, qint64(reviews));
        const QList<QByteArray> lines = Read(path).split('\n');
        QCOMPARE(lines.size(), reviews + 2); // the header, and nothing after the last LF
        QCOMPARE(lines.at(1), "1,1767225600000,1,0,0"_ba);
        QCOMPARE(lines.at(reviews), "83,1767585540000,3,2,0"_ba);
        QVERIFY(lines.last().isEmpty());
    }

    // Progress comes in order and ends with every review written; a cancel,
    // at once or after the first progress, leaves the earlier file byte for
    // byte and no temporary file beside it.
    void progressAndCancel_data()
    {
        QTest::addColumn<int>("cancelAfter"); // progress calls before the cancel; -1: none
        QTest::newRow("no cancel") << -1;
        QTest::newRow("cancelled before the first line") << 0;
        QTest::newRow("cancelled after the first progress") << 1;
    }
    void progressAndCancel()
    {
        QFETCH(int, cancelAfter);
        const int reviews = 70000; // two progress steps and a part of one
        QVERIFY2(m_db->addReviews(reviews, 1767225600000, 60000), qPrintable(m_db->lastError()));
        const QString folder = m_db->folder() + u"/out"_s;
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + u"/revlog.csv"_s;
        const QByteArray earlier = "the earlier export\n"_ba;
        QVERIFY(Write(path, earlier));

        std::atomic<bool> cancel{cancelAfter == 0};
        QList<std::pair<qint64, qint64>> told;
        ReviewLogExportControl control;
        control.cancel = &cancel;
        control.progress = [&](qint64 written, qint64 total) {
            told.append({written, total});
            if (told.size() == cancelAfter)
                cancel = true;
        };
        const ReviewLogExport written = ExportReviewLog(m_db->connectionName(), path, control);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"revlog.csv"_s});
        if (cancelAfter >= 0) {
            QVERIFY(written.cancelled);
            QVERIFY(!written.Written());
            QCOMPARE(Read(path), earlier);
            QCOMPARE(told.size(), cancelAfter);
            return;
        }
        QVERIFY2(written.Written(), qPrintable(written.error));
        QCOMPARE(told.size(), 3);
        QCOMPARE(told.at(0), (std::pair<qint64, qint64>(32768, reviews)));
        QCOMPARE(told.at(1), (std::pair<qint64, qint64>(65536, reviews)));
        QCOMPARE(told.at(2), (std::pair<qint64, qint64>(reviews, reviews)));
        QCOMPARE(Read(path).count('\n'), reviews + 1);
    }

    // The job reads the file of a store in use by the program (its log
    // written ahead, a review in it not yet moved into the file) on a
    // connection of its own, read-only, and leaves the store as it was.
    void theJobReadsAStoreInUse()
    {
        const QString file = m_db->folder() + u"/in-use/reviews.sqlite"_s;
        ReviewStore store(file);
        ReviewedItem item;
        item.Fingerprint = {12, 34};
        item.DeckPath = u"/d/a.txt"_s;
        QVERIFY(store.Record(item, review::Rating::Good,
                             QDateTime::fromMSecsSinceEpoch(1767225600000), review::Scheduler()));
        const QString path = m_db->folder() + u"/revlog.csv"_s;
        ReviewLogExportJob job(store.ConnectionName(), path);
        QSignalSpy finished(&job, &ReviewLogExportJob::Finished);
        job.Start();
        QVERIFY(finished.wait(30000));
        QVERIFY2(job.Result().Written(), qPrintable(job.Result().error));
        QCOMPARE(Read(path), "card_id,review_time,review_rating,review_state,review_duration\n"
                             "1,1767225600000,3,0,0\n"_ba);
        QVERIFY(store.Record(item, review::Rating::Again,
                             QDateTime::fromMSecsSinceEpoch(1767312000000), review::Scheduler()));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("file"); // in the test's folder
        QTest::addColumn<bool>("closeDatabase");

        QTest::newRow("a folder that does not exist") << u"missing/revlog.csv"_s << false;
        QTest::newRow("a folder in the file's place") << u"taken"_s << false;
        QTest::newRow("a store that is not open") << u"revlog.csv"_s << true;
    }

    void failures()
    {
        QFETCH(QString, file);
        QFETCH(bool, closeDatabase);
        QVERIFY(m_db->addReview(1, 1767225600000, 3, 0));
        QVERIFY(QDir(m_db->folder()).mkdir(u"taken"_s));
        const QString path = m_db->folder() + u'/' + file;
        const QByteArray before = "an older export\n"_ba;
        if (closeDatabase)
            QVERIFY(Write(path, before));
        if (closeDatabase)
            m_db->database().close();

        const ReviewLogExport written = ExportReviewLog(m_db->connectionName(), path);
        QVERIFY(!written.Written());
        QVERIFY(!written.error.isEmpty());
        if (closeDatabase)
            QCOMPARE(Read(path), before);
        else
            QVERIFY(!QFileInfo(path).isFile());
    }

    // The disk is full before the export begins, or fills up as it is
    // written: the export before it stays as it was, and the reason is the
    // disk's.
    void aFullDiskKeepsTheEarlierExport_data()
    {
        QTest::addColumn<int>("reviews");
        QTest::addColumn<QString>("room"); // what fits of the new export

        QTest::newRow("nothing") << 5 << u"nothing"_s;
        QTest::newRow("half of it") << 3200 << u"half"_s;
        QTest::newRow("all but its end") << 3200 << u"all but its end"_s;
    }

    void aFullDiskKeepsTheEarlierExport()
    {
        QFETCH(int, reviews);
        QFETCH(QString, room);
        QVERIFY(AddReviews(reviews));
        const QString whole = m_db->folder() + u"/whole.csv"_s;
        QVERIFY(ExportReviewLog(m_db->connectionName(), whole).Written());
        const qint64 size = QFileInfo(whole).size();
        const qint64 page = 4096; // what the small disk gives a file at a time
        const qint64 bytes = room == u"nothing"_s ? 0
                             : room == u"half"_s  ? size / 2 / page * page
                                                  : (size - 1) / page * page;

        const QString folder = m_db->folder() + u"/disk"_s;
        QVERIFY(QDir().mkpath(folder));
        ScratchFileSystem disk(folder.toStdString(), 1 << 20);
        if (!disk.Mounted())
            QSKIP("this system refuses to mount a small file system");
        const QString path = folder + u"/old.csv"_s;
        const QByteArray before = "card_id,review_time,review_rating,review_state,review_duration\n"
                                  "7,1767225600000,3,0,0\n"_ba;
        QVERIFY(Write(path, before));
        QVERIFY(disk.FillLeaving("filler", static_cast<std::size_t>(bytes)));

        const ReviewLogExport written = ExportReviewLog(m_db->connectionName(), path);
        QVERIFY(!written.Written());
        QCOMPARE(written.error, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        QCOMPARE(Read(path), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
                 (QStringList{u"filler"_s, u"old.csv"_s}));
    }

    // Answering "replace" to a FIFO or a device would put a regular file in
    // its place: they are refused, and left as they were.
    void onlyARegularFileIsReplaced_data()
    {
        QTest::addColumn<bool>("device"); // what the chosen name is: a FIFO, or a device
        QTest::addColumn<bool>("throughALink");

        QTest::newRow("a FIFO") << false << false;
        QTest::newRow("a link to a FIFO") << false << true;
        QTest::newRow("a device") << true << false;
        QTest::newRow("a link to a device") << true << true;
    }

    void onlyARegularFileIsReplaced()
    {
        QFETCH(bool, device);
        QFETCH(bool, throughALink);
        QVERIFY(m_db->addReview(1, 1767225600000, 3, 0));
        // The test's own device (a second /dev/null), so that no export
        // ever reaches one of the system's.
        const QString target = m_db->folder() + u"/revlog.csv"_s;
        const QByteArray name = QFile::encodeName(target);
        if (device && ::mknod(name.constData(), S_IFCHR | 0644, ::makedev(1, 3)) != 0)
            QSKIP("making a device takes root");
        if (!device)
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        QString path = target;
        if (throughALink) {
            path = m_db->folder() + u"/link.csv"_s;
            QVERIFY(QFile::link(target, path));
        }
        struct stat before = {};
        QCOMPARE(::stat(name.constData(), &before), 0);

        const ReviewLogExport written = ExportReviewLog(m_db->connectionName(), path);
        QVERIFY(!written.Written());
        QVERIFY(written.notARegularFile);
        struct stat after = {};
        QCOMPARE(::stat(name.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        if (throughALink)
            QVERIFY(QFileInfo(path).isSymLink());
    }
};

QTEST_GUILESS_MAIN(ReviewLogExportTest)
#include "ReviewLogExportTest.moc"
