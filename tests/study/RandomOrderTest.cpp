// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionFixture.h"

#include "settings/FileNameBytes.h"
#include "study/RandomOrder.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <algorithm>

using namespace Qt::StringLiterals;

// Random order alone: the deck indexed behind the event loop, then passes.
class RandomOrderTest : public SessionFixture
{
    Q_OBJECT

private Q_SLOTS:
    void theIndexHoldsEveryItemOnce_data()
    {
        QTest::addColumn<QByteArray>("deck");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("ready");
        // Without items the index still completes, but the order does not become ready.
        QTest::newRow("empty") << QByteArray() << 0 << false;
        QTest::newRow("comments only") << Comment + Comment << 0 << false;
        QTest::newRow("one item") << Fact(1) << 1 << true;
        QTest::newRow("items between comments") << Facts(5) + Comment << 5 << true;
        // More than one slice of the deck.
        QByteArray large;
        // The size is taken from SliceBytes, so the deck needs more than one slice whatever that
        // constant is.
        while (large.size() < qsizetype(RandomOrder::SliceBytes) * 2)
            large += Facts(50);
        // Counted in the finished text, as the number of rounds above depends on SliceBytes.
        const int facts = int(large.count("fact "));
        QTest::newRow("several slices") << large << facts << true;
    }

    void theIndexHoldsEveryItemOnce()
    {
        QFETCH(QByteArray, deck);
        QFETCH(int, count);
        QFETCH(bool, ready);
        WriteFile(u"deck.txt"_s, deck);
        RandomOrder order;
        // Set up before Start, so that no signal can be missed.
        QSignalSpy complete(&order, &RandomOrder::IndexComplete);
        order.Start(FileSystemPath(Path("deck.txt")));
        // Start only sets the work going: even for an empty deck the index is still being built
        // when it returns.
        QVERIFY(order.Building());
        QVERIFY(!order.Ready());
        QTRY_COMPARE(complete.size(), 1);
        QVERIFY(!order.Building());
        QCOMPARE(int(order.Index().Count()), count);
        // Each offset must lead to the first byte of a fact, and so never to a comment line.
        for (std::size_t item = 0; item < order.Index().Count(); ++item)
            QCOMPARE(deck.mid(qsizetype(order.Index().OffsetOf(item)), 5), QByteArray("fact "));
        // The order is begun by its user; an empty deck has none.
        if (count > 0)
            order.Order().BeginBefore(order.Index().Count(), 7);
        // A complete index alone does not make a deck without items ready: no order was begun for
        // it above.
        QCOMPARE(order.Ready(), ready);
    }

    void aPassTakesEveryItemOnce()
    {
        WriteFile(u"deck.txt"_s, Facts(9));
        RandomOrder order;
        order.Start(FileSystemPath(Path("deck.txt")));
        QTRY_VERIFY(!order.Building());
        // The last argument is the item the pass must open with, checked below as its front.
        order.Order().BeginWith(order.Index().Count(), 11, 4);
        // The current item is the first of the nine, so eight calls of Next complete the pass.
        QList<std::size_t> pass{order.Order().Current()};
        for (int i = 0; i < 8; ++i)
            pass.append(order.Order().Next().item);
        QCOMPARE(pass.front(), std::size_t(4));
        // Sorted only after the front was checked. Equal to 0 to 8, the list has no item twice and
        // none left out.
        std::sort(pass.begin(), pass.end());
        QCOMPARE(pass, (QList<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    }

    void stopForgetsTheIndex()
    {
        WriteFile(u"deck.txt"_s, Facts(3));
        RandomOrder order;
        QSignalSpy complete(&order, &RandomOrder::IndexComplete);
        order.Start(FileSystemPath(Path("deck.txt")));
        // Stopped before the event loop has had a turn, so the index is dropped while it is still
        // being built.
        order.Stop();
        QVERIFY(!order.Building());
        QCOMPARE(order.Index().Count(), std::size_t(0));
        for (int turn = 0; turn < 10; ++turn) // turns of the event loop where slices would run
            QCoreApplication::processEvents();
        // A slice still waiting when Stop was called must not report a complete index afterwards.
        QCOMPARE(complete.size(), 0);
    }
};

QTEST_GUILESS_MAIN(RandomOrderTest)
#include "RandomOrderTest.moc"
