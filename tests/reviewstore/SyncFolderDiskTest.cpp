// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewStore.h"
#include "reviewstore/SyncFolder.h"
#include "reviewstore/SyncLogLine.h"

#include "support/ScratchFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <set>

using namespace Qt::StringLiterals;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The sync folder on a disk of its own that fills up, or is made read-only,
// while the study goes on: the reviews are recorded here all along, the
// learner is told once, and the log catches up once it can be written.
class SyncFolderDiskTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aFolderThatCannotBeWrittenCatchesUp_data()
    {
        QTest::addColumn<bool>("full"); // else read-only
        QTest::addColumn<int>("reason");
        QTest::newRow("full") << true << ENOSPC;
        QTest::newRow("read-only") << false << EROFS;
    }
    void aFolderThatCannotBeWrittenCatchesUp()
    {
        QFETCH(bool, full);
        QFETCH(int, reason);
        QTemporaryDir dir;
        const QString store = dir.filePath(u"a/reviews.sqlite"_s);
        const QString folder = dir.filePath(u"sync"_s);
        QVERIFY(QDir().mkpath(folder));
        ScratchFileSystem disk(folder.toStdString(), 256 << 10);
        if (!disk.Mounted())
            QSKIP("this system refuses to mount a small file system");

        ReviewStore study(store);
        const review::Scheduler scheduler;
        int reviews = 0;
        const auto review = [&] {
            ++reviews;
            const QDateTime when(QDate(2026, 3, 1), QTime(9, 0).addSecs(reviews * 60));
            const deck::ItemFingerprint item =
                deck::LineFingerprintOf(u"item %1"_s.arg(reviews).toStdString());
            return study
                .Record({item, ReviewStore::DeckPathKey(dir.filePath(u"words.txt"_s)), 0},
                        review::Rating::Good, when, scheduler)
                .has_value();
        };
        SyncFolder a(store, folder, u"a"_s, scheduler);
        QVERIFY(review());
        QVERIFY(a.WriteOwnReviews());
        const QString log = a.OwnLogPath();

        QVERIFY(full ? disk.FillLeaving("filler", 0) : disk.MakeReadOnly());
        // More than the log's last page holds: a line is cut at the disk's end.
        constexpr int WhileFull = 100;
        int refused = 0;
        std::vector<SyncNotice> notices;
        for (int n = 0; n < WhileFull; ++n) {
            QVERIFY2(review(), qPrintable(study.Failure().Detail));
            refused += a.WriteOwnReviews() ? 0 : 1;
            // What the others read meanwhile ends with a whole line.
            QVERIFY(ReadAll(log).endsWith('\n'));
            QVERIFY(a.ImportOthers());
            for (SyncNotice &notice : a.TakeNotices())
                notices.push_back(std::move(notice));
        }
        QVERIFY(refused > 0);
        QCOMPARE(notices.size(), 1u);
        QCOMPARE(notices[0].What, SyncNotice::Kind::FileUnusable);
        QCOMPARE(notices[0].Path, log);
        QCOMPARE(notices[0].Reason, QString::fromLocal8Bit(std::strerror(reason)));

        QVERIFY(full ? QFile::remove(QDir(folder).filePath(u"filler"_s)) : disk.MakeWritable());
        QVERIFY(a.WriteOwnReviews());
        QCOMPARE(a.TakeNotices(), std::vector<SyncNotice>{});
        // Every review once, in order, each line whole.
        const QByteArray text = ReadAll(log);
        QVERIFY(text.endsWith('\n'));
        QList<QByteArray> lines = text.split('\n');
        lines.removeLast();
        QCOMPARE(lines.size(), reviews + 1);
        QVERIFY(synclog::ParseHeader(lines[0]));
        for (qsizetype n = 1; n < lines.size(); ++n) {
            const std::optional<LoggedReview> line = synclog::ParseReview(a.MachineId(), lines[n]);
            QVERIFY2(line, lines[n].constData());
            QCOMPARE(line->Seq, n);
        }
    }
};

QTEST_GUILESS_MAIN(SyncFolderDiskTest)
#include "SyncFolderDiskTest.moc"
