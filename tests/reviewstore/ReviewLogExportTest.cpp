// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewLogExport.h"
#include "support/ReviewDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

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
        const ReviewLogExport written = ExportReviewLog(m_db->database(), path);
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
        const ReviewLogExport written = ExportReviewLog(m_db->database(), path);
        QVERIFY2(written.Written(), qPrintable(written.error));
        QCOMPARE(written.reviews, qint64(0));
        QCOMPARE(Read(path), "card_id,review_time,review_rating,review_state,review_duration\n"_ba);
    }

    void largeLogIsWrittenWhole()
    {
        QVERIFY(m_db->database().transaction());
        const int reviews = 6000; // pieces of the writer's buffer, and a part of one
        for (int i = 0; i < reviews; ++i)
            QVERIFY(m_db->addReview(1 + i % 97, 1767225600000 + qint64(i) * 60000, 1 + 2 * (i % 2),
                                    i < 97 ? 0 : 2));
        QVERIFY(m_db->database().commit());

        const QString path = m_db->folder() + u"/revlog.csv"_s;
        const ReviewLogExport written = ExportReviewLog(m_db->database(), path);
        QVERIFY2(written.Written(), qPrintable(written.error));
        QCOMPARE(written.reviews, qint64(reviews));
        const QList<QByteArray> lines = Read(path).split('\n');
        QCOMPARE(lines.size(), reviews + 2); // the header, and nothing after the last LF
        QCOMPARE(lines.at(1), "1,1767225600000,1,0,0"_ba);
        QCOMPARE(lines.at(reviews), "83,1767585540000,3,2,0"_ba);
        QVERIFY(lines.last().isEmpty());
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
        QSqlDatabase database = m_db->database();
        if (closeDatabase)
            database.close();

        const ReviewLogExport written = ExportReviewLog(database, path);
        QVERIFY(!written.Written());
        QVERIFY(!written.error.isEmpty());
        if (closeDatabase)
            QCOMPARE(Read(path), before);
        else
            QVERIFY(!QFileInfo(path).isFile());
    }
};

QTEST_GUILESS_MAIN(ReviewLogExportTest)
#include "ReviewLogExportTest.moc"
