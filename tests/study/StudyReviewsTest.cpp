// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionFixture.h"

#include "deck/DeckReader.h"
#include "settings/FileNameBytes.h"
#include "strings/StringId.h"
#include "study/StudyReviews.h"
#include "support/LocalTimeZone.h"

#include <QDir>

using namespace Qt::StringLiterals;

// What is kept of reviews, without a session: which moves make a review,
// its rating, the day's end in the local time zone, and the one message of
// a store that cannot be used.
class StudyReviewsTest : public SessionFixture
{
    Q_OBJECT

    std::unique_ptr<StudyReviews> MakeReviews()
    {
        m_settings = std::make_unique<Settings>();
        m_settings->DueFirst = 1;
        return std::make_unique<StudyReviews>(
            *m_settings, *m_platform,
            [this](const StudyNotice &notice) { m_notices.append(notice); });
    }

private Q_SLOTS:
    // Rating 3 stands for known, 1 for not known. Uncovering makes the review and marking only
    // lowers its rating, in whichever order the two come.
    void aReviewIsRecordedWhenTheItemIsLeft_data()
    {
        QTest::addColumn<QString>("moves"); // U uncovered, M marked
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<QList<int>>("ratings");
        QTest::newRow("uncovered: known") << u"U"_s << true << QList<int>{3};
        QTest::newRow("uncovered and marked: not known") << u"UM"_s << true << QList<int>{1};
        QTest::newRow("marked, then uncovered") << u"MU"_s << true << QList<int>{1};
        QTest::newRow("marked only: no review") << u"M"_s << false << QList<int>{};
        QTest::newRow("only looked at") << u""_s << false << QList<int>{};
    }

    void aReviewIsRecordedWhenTheItemIsLeft()
    {
        QFETCH(QString, moves);
        QFETCH(bool, recorded);
        QFETCH(QList<int>, ratings);
        WriteFile(u"deck.txt"_s, Facts(2));
        deck::DeckReader reader;
        // Opened for the deck's identity alone; the item is handed to Show directly.
        reader.Open(FileSystemPath(Path("deck.txt")), false, 0, std::nullopt);
        QVERIFY(reader.IsOpen());
        m_platform->setNow(Day(1));
        const std::unique_ptr<StudyReviews> reviews = MakeReviews();
        reviews->SetDeck(Path("deck.txt"), reader.Identity());
        // Fact 1 begins right behind the comment that opens the deck, so the comment's size is its
        // offset.
        reviews->Show(FactItem(1).toStdString(), Comment.size());
        for (const QChar move : moves)
            move == u'U' ? reviews->Uncovered() : reviews->Marked();
        QCOMPARE(reviews->Leave(), recorded);
        QVERIFY(!reviews->Leave()); // once left, the item is no review again
        // Read from the store's file while the reviews object still exists: the review must be
        // written by the time Leave returns.
        QCOMPARE(Ratings(), ratings);
    }

    void todayEndsAtLocalMidnight_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now"); // UTC
        QTest::addColumn<QDateTime>("end"); // UTC
        const auto utc = [](int day, int hour) {
            return QDateTime(QDate(2025, 3, day), QTime(hour, 0), Qt::UTC);
        };
        // Berlin is one hour ahead of UTC on this date, so its midnight is 23:00 UTC. The next row
        // asks an hour before that and must get the same end.
        QTest::newRow("Berlin, morning")
            << QByteArray("Europe/Berlin") << utc(10, 8) << utc(10, 23);
        QTest::newRow("Berlin, just before midnight")
            << QByteArray("Europe/Berlin") << utc(10, 22) << utc(10, 23);
        // New York is four hours behind, with daylight saving time already in force: 20:00 UTC is
        // 16:00 there, and the day ends at 04:00 UTC on the 11th.
        QTest::newRow("New York, evening UTC is afternoon there")
            << QByteArray("America/New_York") << utc(10, 20) << utc(11, 4);
        // Tokyo is nine hours ahead: 16:00 UTC is already 01:00 on the 11th there, so the day ends
        // at 15:00 UTC on the 11th and not on the 10th.
        QTest::newRow("Tokyo, after midnight there")
            << QByteArray("Asia/Tokyo") << utc(10, 16) << utc(11, 15);
    }

    void todayEndsAtLocalMidnight()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, end);
        // Needs its name: a temporary would be gone again before EndOfToday asks for the local
        // time.
        const LocalTimeZone local(zone);
        m_platform->setNow(now);
        const std::unique_ptr<StudyReviews> reviews = MakeReviews();
        QCOMPARE(reviews->EndOfToday(), end.toMSecsSinceEpoch());
    }

    void aStoreThatCannotBeUsedIsToldOnceARun()
    {
        // The data folder is a file: no store can be made in it.
        WriteFile(u"blocked"_s, "not a folder");
        // Qt takes the data folder from this variable on Linux, so it must be set before the store
        // works out its path.
        qputenv("XDG_DATA_HOME", Path("blocked").toLocal8Bit());
        const std::unique_ptr<StudyReviews> reviews = MakeReviews();
        // The failed opening comes first, so that there is a failure for the two reports to tell.
        QVERIFY(!reviews->Store().Open());
        reviews->ReportFailure();
        reviews->ReportFailure();
        // The second report adds nothing, so a learner is not told again at each review that
        // fails.
        QCOMPARE(m_notices.size(), 1);
        QCOMPARE(m_notices.front().StringId, res::StringId::ReviewStoreUnusable);
        // The message names the store's file, written with the platform's separators, and then the
        // reason.
        QCOMPARE(m_notices.front().Arguments.value(0),
                 QDir::toNativeSeparators(reviews->Store().FilePath()));
        QCOMPARE(m_notices.front().Arguments.value(1), reviews->FailureReason());
    }
};

QTEST_GUILESS_MAIN(StudyReviewsTest)
#include "StudyReviewsTest.moc"
