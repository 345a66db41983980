// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionFixture.h"

#include "deck/DeckReader.h"
#include "settings/FileNameBytes.h"
#include "study/DueQueue.h"
#include "study/StudyReviews.h"

using namespace Qt::StringLiterals;

// The queue of items due alone: their order, the way back, and items that
// moved in the deck or left it.
class DueQueueTest : public SessionFixture
{
    Q_OBJECT

    std::unique_ptr<StudyReviews> m_reviews;
    // Serves two ends: ReviewAll walks the deck with it and closes it, while Begin opens it again
    // just for the deck's identity. The queue is handed the file's path, not this reader.
    deck::DeckReader m_reader;

    // Opens the deck file and files its reviews under it.
    void OpenDeckFile()
    {
        m_reader.Open(FileSystemPath(Path("deck.txt")), false, 0, std::nullopt);
        QVERIFY(m_reader.IsOpen());
        m_settings = std::make_unique<Settings>();
        m_settings->DueFirst = 1;
        m_reviews =
            std::make_unique<StudyReviews>(*m_settings, *m_platform, [](const StudyNotice &) {});
        m_reviews->SetDeck(Path("deck.txt"), m_reader.Identity());
    }

    // Day 1: every fact of the deck reviewed in order; those in failed
    // not known.
    void ReviewAll(const QList<int> &failed)
    {
        m_platform->setNow(Day(1));
        OpenDeckFile();
        const deck::ReadResult *result = &m_reader.First();
        // Next comes round to the first item after the last one, with Wrapped set; without that
        // test the loop would not end.
        while (result->HasItem() && !result->Wrapped) {
            const QByteArray text = QByteArray::fromStdString(result->Text);
            m_reviews->Leave(); // the one before, as the session leaves it
            m_reviews->Show(result->Text, m_reader.CurrentItemOffset());
            m_reviews->Uncovered();
            // The item's text starts with "fact ", so its number is the one character at index 5.
            // This works for facts 1 to 9; fact 12 would be taken for fact 1.
            if (failed.contains(text.mid(5, 1).toInt()))
                m_reviews->Marked();
            result = &m_reader.Next();
        }
        // The loop leaves an item only when the next one shows, so the last is still on show here.
        // It was uncovered, so leaving it must record a review.
        QVERIFY(m_reviews->Leave());
        m_reader.Close();
    }

    // Starts the queue as on the given day. The clock is set first because EndOfToday, the limit
    // for what is due, follows from it. The result is true even when nothing is due, as
    // nothingIsDueTheSameDay shows.
    bool Begin(DueQueue &queue, int day)
    {
        m_platform->setNow(Day(day));
        OpenDeckFile();
        return queue.Begin(m_reviews->Store(), m_reviews->DeckKey(),
                           FileSystemPath(Path("deck.txt")), m_reader.Identity(),
                           m_reviews->EndOfToday());
    }

    // Gives "none" for a null result, so that the end of the queue can be compared like an item.
    static QByteArray Text(const deck::ReadResult *result)
    {
        return result ? QByteArray::fromStdString(result->Text) : QByteArray("none");
    }

private Q_SLOTS:
    void itemsComeMostOverdueFirstAndTheWayBackFollows()
    {
        WriteFile(u"deck.txt"_s, Facts(5));
        ReviewAll({2, 4});
        DueQueue queue;
        QVERIFY(Begin(queue, 2));
        QVERIFY(!queue.CanGoBack());
        QCOMPARE(Text(queue.Next()), FactItem(2));
        // The offset counts bytes from the start of the deck file, the comment in front included.
        QCOMPARE(queue.Offset(), Facts(5).indexOf(Fact(2)));
        QCOMPARE(Text(queue.Next()), FactItem(4));
        QVERIFY(queue.CanGoBack());
        QCOMPARE(Text(queue.Previous()), FactItem(2));
        QVERIFY(!queue.CanGoBack());
        // Going back moved only the place in the queue: from fact 2 the next one is fact 4 once
        // more, and after it the queue is at its end.
        QCOMPARE(Text(queue.Next()), FactItem(4)); // shown already: again
        QCOMPARE(Text(queue.Next()), QByteArray("none"));
    }

    void nothingIsDueTheSameDay()
    {
        WriteFile(u"deck.txt"_s, Facts(3));
        ReviewAll({1});
        DueQueue queue;
        // Fact 1 failed on day 1 but falls due only after that day's end, so the queue begins well
        // and has nothing to give.
        QVERIFY(Begin(queue, 1));
        QCOMPARE(Text(queue.Next()), QByteArray("none"));
    }

    void anItemIsFoundWhereverItMovedAndSkippedWhenGone_data()
    {
        QTest::addColumn<QByteArray>("edited");
        QTest::addColumn<QList<QByteArray>>("due");
        // Facts(5) begins with Comment, which is cut off here so that it stands only once. Fact 9
        // then shifts every reviewed item by its own length.
        QTest::newRow("a line added in front") << Comment + Fact(9) + Facts(5).mid(Comment.size())
                                               << QList<QByteArray>{FactItem(2), FactItem(4)};
        // Fact 2 now stands behind fact 4 and a line of 300,000 semicolons. It is still expected
        // first, as the queue keeps the order of the reviews and not that of the file.
        QTest::newRow("moved far behind") << Comment + Fact(1) + Fact(3) + Fact(4) + Fact(5) +
                                                 QByteArray(300000, ';') + "\r\n" + Fact(2)
                                          << QList<QByteArray>{FactItem(2), FactItem(4)};
        QTest::newRow("one gone") << Comment + Fact(1) + Fact(3) + Fact(4) + Fact(5)
                                  << QList<QByteArray>{FactItem(4)};
    }

    void anItemIsFoundWhereverItMovedAndSkippedWhenGone()
    {
        QFETCH(QByteArray, edited);
        QFETCH(QList<QByteArray>, due);
        WriteFile(u"deck.txt"_s, Facts(5));
        ReviewAll({2, 4});
        // The reviews were stored against the first text; the queue begun below has to find their
        // items in this one.
        WriteFile(u"deck.txt"_s, edited);
        DueQueue queue;
        QVERIFY(Begin(queue, 2));
        QList<QByteArray> shown;
        // An item that moved far is shown once the search behind the
        // window has found it.
        for (const deck::ReadResult *result = queue.Next(); result || queue.Searching();
             result = queue.Next()) {
            // Null has two meanings here: with a search running the item may still come, so the
            // loop waits and asks again; with none running the loop condition has already ended
            // it.
            if (result)
                shown.append(Text(result));
            else
                QTRY_VERIFY(!queue.Searching());
        }
        QCOMPARE(shown, due);
    }
};

QTEST_GUILESS_MAIN(DueQueueTest)
#include "DueQueueTest.moc"
