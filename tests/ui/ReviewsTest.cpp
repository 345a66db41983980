// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"

#include "reviewstore/MachineId.h"
#include "reviewstore/ReviewStore.h"
#include "reviewstore/SyncLogLine.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/RandomOrder.h"
#include "support/LocalTimeZone.h"
#include "support/ReviewStoreFile.h"
#include "support/ScratchFileSystem.h"
#include "support/SmallMount.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Fact n as the reader reads it: its CR dropped.
QByteArray Item(int n)
{
    return FactItem(n);
}

} // namespace

// What the learner's moves record in the review store, and items due for
// review coming first.
class ReviewsTest : public CardWindowFixture
{
    Q_OBJECT

    QString StoreFile() const { return ReviewStore::DefaultFilePath(); }

    QList<QVariant> Column(const QString &statement) const
    {
        return ReviewStoreColumn(StoreFile(), statement);
    }
    QList<int> Ratings() const { return ReviewStoreRatings(StoreFile()); }

    QByteArray Shown() const { return QByteArray::fromStdString(m_card->Item().Raw); }
    QString DueTip() const
    {
        return qobject_cast<QLabel *>(m_card->Control(Id::ItemNumber))->toolTip();
    }

    // Day 1 with due items first: the deck of facts 1 to 5 studied, facts 2
    // and 4 failed.
    void StudyFiveFactsFailingTwoAndFour()
    {
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(5));
        StoreDeck(Path("deck.txt"));
        StudyDay(Day(1), u"N>NB>N>NB>N>Q"_s);
    }

    // The learner chooses deck.txt again in the window open.
    void ChooseTheDeckAgain()
    {
        m_platform->queueOpenFile(Path("deck.txt"));
        m_card->OnOK();
    }

private Q_SLOTS:
    // Ctrl+Z takes the last review back and draws its item again, covered.
    void ctrlZTakesTheLastReviewBack()
    {
        OpenCard(u"deck.txt"_s, Facts(3));
        const QString covered = Text(Id::ItemText);
        Do(u"NB>"_s);
        QCOMPARE(Ratings(), QList<int>{1});
        QTest::keyClick(m_card.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Ratings(), QList<int>());
        QCOMPARE(Shown(), Item(1));
        QCOMPARE(Text(Id::ItemText), covered);
        QVERIFY(!Button(Id::AddToCheckFile)->isChecked());
        QVERIFY(!Button(Id::Previous)->isEnabled());
        Do(u">"_s);
        QCOMPARE(Shown(), Item(2));
        Do(u"Q"_s);
    }

    // B shows at once that the item on show is marked: the tick is drawn
    // pressed until another item is shown.
    void theTickIsDrawnPressedWhileTheMarkedItemIsShown()
    {
        OpenCard(u"deck.txt"_s, Facts(3));
        const QImage unmarked = Button(Id::AddToCheckFile)->grab().toImage();
        QTest::keyClick(m_card.get(), Qt::Key_B, Qt::AltModifier);
        QVERIFY(Button(Id::AddToCheckFile)->isChecked());
        QVERIFY(Button(Id::AddToCheckFile)->grab().toImage() != unmarked);
        Do(u"B"_s); // marked twice: still marked
        QVERIFY(Button(Id::AddToCheckFile)->isChecked());
        Do(u">"_s);
        QVERIFY(!Button(Id::AddToCheckFile)->isChecked());
        QCOMPARE(Button(Id::AddToCheckFile)->grab().toImage(), unmarked);
    }

    // A new learner on a fresh machine reviews a few items; the next day the
    // window opens on the items due, says once why, and shows how many
    // there are under the deck's path, without hovering or any dialog.
    void aNewLearnerSeesTheNextDayHowManyAreDue()
    {
        ForgetStoredOptions();
        WriteFile(u"deck.txt"_s, Facts(5));
        StoreDeck(Path("deck.txt"));
        StudyDay(Day(1), u"N>NB>N>NB>Q"_s); // facts 2 and 4 failed
        const QString deckPath = QDir::toNativeSeparators(Path("deck.txt"));
        QCOMPARE(Text(Id::DeckPath), deckPath);

        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        StudyDay(Day(2), QString());
        QCOMPARE(Shown(), Item(2));
        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text, res::LoadString(res::StringId::DueFirstIntroduced));
        const QString dueTwo = res::LoadString(res::StringId::DueCountInPath).arg(2);
        QVERIFY2(Text(Id::DeckPath).startsWith(deckPath) && Text(Id::DeckPath).endsWith(dueTwo),
                 qPrintable(Text(Id::DeckPath)));
        QCOMPARE(Number(), res::LoadString(res::StringId::DueItemNumber));
        // Both known now: the line under the path says today's reviews are
        // done, with no message to close, until the deck is opened again.
        Do(u"N>"_s);
        QVERIFY(Text(Id::DeckPath).endsWith(res::LoadString(res::StringId::DueCountInPath).arg(1)));
        Do(u"N>"_s);
        const QString done = deckPath + u'\n' + res::LoadString(res::StringId::DueItemsDone);
        QCOMPARE(Text(Id::DeckPath), done);
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::MessageBox).size(), 1);
        Do(u">"_s);
        QCOMPARE(Text(Id::DeckPath), done);
        Do(u"Q"_s);
    }

    // Another machine's reviews in the sync folder are read behind the
    // window once it has shown, never before: the count follows, the next
    // opening of the deck shows its failed items first, and this machine's
    // reviews go to its own log.
    void anotherMachinesReviewsArriveAfterTheWindowShows()
    {
        Store(u"DueFirst"_s, 1);
        const QString folder = Path("sync");
        Store(u"SyncFolder"_s, folder);
        QVERIFY(QDir().mkpath(folder));
        QByteArray log = synclog::HeaderLine(u"other"_s, u"laptop"_s);
        int seq = 0;
        for (const int fact : {5, 3, 1}) {
            LoggedReview review;
            review.Seq = ++seq;
            review.UtcMs = Day(1, 10 + seq).toMSecsSinceEpoch();
            review.OffsetMinutes = Day(1).offsetFromUtc() / 60;
            review.Rating = fact == 1 ? 3 : 1;
            review.Item = deck::LineFingerprintOf(Item(fact).toStdString());
            review.DeckName = u"deck.txt"_s;
            log += synclog::ReviewLine(u"other"_s, review);
        }
        WriteFile(u"sync/reviews-other.log"_s, log);
        WriteFile(u"deck.txt"_s, Facts(5));
        StoreDeck(Path("deck.txt"));
        m_platform->setNow(Day(2));

        m_settings = std::make_unique<Settings>();
        m_store = std::make_unique<SettingsStore>();
        m_card = std::make_unique<CCardDlg>(*m_settings, *m_store, *m_platform);
        m_card->PaintFirstCardFirst(); // as the program starts it
        QTest::qWait(200);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"reviews-other.log"_s});
        QVERIFY(Ratings().isEmpty());

        m_card->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_card.get()));
        QTRY_COMPARE(Ratings(), (QList<int>{1, 1, 3}));
        QTRY_COMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(2));
        ChooseTheDeckAgain();
        QCOMPARE(Shown(), Item(5));
        Do(u"N>"_s);
        QCOMPARE(Shown(), Item(3));
        const QString ownLog =
            QDir(folder).filePath(u"reviews-%1.log"_s.arg(machineid::Load(StoreFile())));
        const auto ownLines = [&ownLog] {
            QFile file(ownLog);
            return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
        };
        QTRY_COMPARE(ownLines(), 2); // the header and the review
    }

    // Facts 2, 3 and 4 are due; an edit takes fact 4 out and leaves the
    // others where they were. The count leaves it out as soon as the deck
    // opens, long before the learner comes to where it was.
    void theDueCountLeavesOutWhatAnEditRemoved_data()
    {
        QTest::addColumn<bool>("inTheWindow");
        QTest::addColumn<int>("moved"); // bytes added in front of the facts
        QTest::newRow("edited between two runs") << false << 0;
        QTest::newRow("edited between two runs, the rest moved a line") << false << 60;
        QTest::newRow("edited while the window is open (C, then X)") << true << 0;
    }

    void theDueCountLeavesOutWhatAnEditRemoved()
    {
        QFETCH(bool, inTheWindow);
        QFETCH(int, moved);
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(5));
        StoreDeck(Path("deck.txt"));
        StudyDay(Day(1), u">NB>NB>NB>Q"_s); // facts 2, 3 and 4 failed
        const QByteArray edited = Comment + Filler(moved) + Fact(1) + Fact(2) + Fact(3) + Fact(5);

        m_platform->setNow(Day(2));
        if (inTheWindow) {
            ShowCard();
            QCOMPARE(Shown(), Item(2));
            QTRY_COMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(3));
            m_platform->queueOpenDocument(true);
            Click(Id::EditDeck);
            WriteFile(u"deck.txt"_s, edited);
            Click(Id::Redisplay);
        } else {
            WriteFile(u"deck.txt"_s, edited);
            ShowCard();
        }
        QCOMPARE(Shown(), Item(2));
        QTRY_COMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(2));
        QCOMPARE(Shown(), Item(2));
        Do(u">"_s);
        QCOMPARE(Shown(), Item(3));
        Do(u">"_s);
        QCOMPARE(Shown(), Item(1)); // the deck's own order
    }

    void aStoreThatCannotBeUsedNeverStopsTheStudy_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("dueFirst");
        QTest::addColumn<int>("reason");
        // The learner is told once, whatever the option: reviews are kept.
        QTest::newRow("damaged, due items first")
            << u"damaged"_s << 1 << res::StringId::ReviewStoreDamaged;
        QTest::newRow("damaged, the option off")
            << u"damaged"_s << 0 << res::StringId::ReviewStoreDamaged;
        QTest::newRow("a folder that cannot be written, due items first")
            << u"read-only"_s << 1 << res::StringId::ReviewStoreCannotWrite;
        QTest::newRow("a folder that cannot be written, the option off")
            << u"read-only"_s << 0 << res::StringId::ReviewStoreCannotWrite;
    }

    void aStoreThatCannotBeUsedNeverStopsTheStudy()
    {
        QFETCH(QString, store);
        QFETCH(int, dueFirst);
        QFETCH(int, reason);
        const QString folder = QFileInfo(StoreFile()).path();
        QVERIFY(QDir().mkpath(folder));
        std::unique_ptr<SmallMount> mount;
        if (store == u"damaged"_s) {
            WriteFile(QDir(m_dir->path()).relativeFilePath(StoreFile()), QByteArray(4096, '\x42'));
        } else {
            mount = std::make_unique<SmallMount>(folder.toStdString(), "1m");
            if (!mount->Mounted() || !mount->MakeReadOnly())
                QSKIP("this system refuses to mount a folder that cannot be written");
        }
        const QByteArray before = QFile::exists(StoreFile()) ? [&] {
            QFile file(StoreFile());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }()
                                                             : QByteArray();
        Store(u"DueFirst"_s, dueFirst);
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        m_platform->queueStartTimer(true); // to write the kept reviews
        OpenCard(u"deck.txt"_s, Facts(3));
        // The deck in its own order, and the study goes on.
        QCOMPARE(Shown(), Item(1));
        Do(u"N>NB>N>"_s);
        QCOMPARE(Shown(), Item(1));

        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text,
                 res::LoadString(res::StringId::ReviewStoreUnusable)
                     .arg(QDir::toNativeSeparators(StoreFile()), res::LoadString(reason)));
        // Over the card window, once that is on screen.
        QCOMPARE(boxes.front().owner, m_card.get());
        QVERIFY(boxes.front().ownerOnScreen);
        // Marked items reach the check file all the same, and the store is
        // as it was.
        QVERIFY(!QDir(m_card->CheckFileFolder()).entryList({u"CK*"_s}).isEmpty());
        if (!before.isEmpty()) {
            QFile file(StoreFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
        m_card.reset();
    }

    // A full disk is called full wherever the store meets it: making the
    // store, opening one there at start, recording a review.
    void aFullDiskIsCalledFull_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("no store yet") << u"no store yet"_s;
        QTest::newRow("a store there, at start") << u"at start"_s;
        QTest::newRow("during study") << u"during study"_s;
    }

    void aFullDiskIsCalledFull()
    {
        QFETCH(QString, when);
        const QString folder = QFileInfo(StoreFile()).path();
        QVERIFY(QDir().mkpath(folder));
        ScratchFileSystem disk(folder.toStdString(), 1 << 20);
        if (!disk.Mounted())
            QSKIP("this system refuses to mount a small file system");
        if (when == u"no store yet"_s) {
            Store(u"DueFirst"_s, 1);
            WriteFile(u"deck.txt"_s, Facts(5));
            StoreDeck(Path("deck.txt"));
        } else {
            StudyFiveFactsFailingTwoAndFour();
            m_card.reset(); // the program ends, and the store is closed
        }
        if (when != u"during study"_s)
            QVERIFY(disk.FillLeaving("filler", 0));
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        m_platform->queueStartTimer(true); // to write the kept reviews
        m_platform->setNow(Day(2));
        ShowCard();
        if (when == u"during study"_s)
            QVERIFY(disk.FillLeaving("filler", 0));
        Do(u"N>N>N>"_s);

        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text, res::LoadString(res::StringId::ReviewStoreUnusable)
                                         .arg(QDir::toNativeSeparators(StoreFile()),
                                              res::LoadString(res::StringId::ReviewStoreDiskFull)));
        m_card.reset();
    }

    // Reviews the store cannot take are kept, and written once it can take
    // them: at a tick of the timer, or at the end at the latest.
    void reviewsTheStoreCannotTakeAreKeptAndWrittenLater_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("dueFirst");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("reason");
        QTest::newRow("held by another program, the option off, written at a tick")
            << u"held"_s << 0 << true << res::StringId::ReviewStoreBusy;
        QTest::newRow("held by another program, due items first, written at a tick")
            << u"held"_s << 1 << true << res::StringId::ReviewStoreBusy;
        QTest::newRow("held by another program, written at the end")
            << u"held"_s << 0 << false << res::StringId::ReviewStoreBusy;
        // A copy kept elsewhere put in its place: the reviews from then on
        // go into the copy, none into the file that was open.
        QTest::newRow("a copy put in its place, written at a tick")
            << u"replaced"_s << 0 << true << res::StringId::ReviewStoreReplaced;
        QTest::newRow("a copy put in its place, written at the end")
            << u"replaced"_s << 1 << false << res::StringId::ReviewStoreReplaced;
    }

    void reviewsTheStoreCannotTakeAreKeptAndWrittenLater()
    {
        QFETCH(QString, store);
        QFETCH(int, dueFirst);
        QFETCH(bool, tick);
        QFETCH(int, reason);
        Store(u"DueFirst"_s, dueFirst);
        const QString copy = m_dir->filePath(u"copy.sqlite"_s);
        {
            // Two reviews of the learner, one in the copy.
            ReviewStore before(StoreFile());
            QVERIFY(before.Record({{7, 7}, u"/d/old.txt"_s, 0}, review::Rating::Again, Day(1),
                                  review::Scheduler()));
            ReviewStore kept(copy);
            QVERIFY(kept.Record({{8, 8}, u"/d/old.txt"_s, 0}, review::Rating::Again, Day(1),
                                review::Scheduler()));
        }
        m_platform->setNow(Day(2));
        OpenCard(u"deck.txt"_s, Facts(4));
        Do(u"N>"_s); // written

        QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"other"_s);
        QSqlQuery hold;
        if (store == u"held"_s) {
            other.setDatabaseName(StoreFile());
            QVERIFY(other.open());
            hold = QSqlQuery(other);
            QVERIFY(hold.exec(u"BEGIN EXCLUSIVE"_s));
        } else {
            QVERIFY(::rename(QFile::encodeName(copy).constData(),
                             QFile::encodeName(StoreFile()).constData()) == 0);
        }
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        m_platform->queueStartTimer(true);
        Do(u"NB>N>"_s); // kept: 2 again, 3 good

        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text,
                 res::LoadString(res::StringId::ReviewStoreUnusable)
                     .arg(QDir::toNativeSeparators(StoreFile()), res::LoadString(reason)));
        if (store == u"held"_s) {
            hold.exec(u"ROLLBACK"_s);
            hold = QSqlQuery();
            other.close();
        }
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"other"_s);
        QList<int> expected = store == u"held"_s ? QList<int>{1, 3, 1, 3} : QList<int>{1, 1, 3};
        if (tick) {
            m_platform->tickTimers();
            QCOMPARE(Ratings(), expected);
            Do(u"N>"_s); // written at once, no box
            expected.append(3);
        }
        m_card.reset();
        QCOMPARE(Ratings(), expected);
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::MessageBox).size(), 1);
        QCOMPARE(Column(u"PRAGMA integrity_check"_s).value(0).toString(), u"ok"_s);
    }
};

QTEST_MAIN(ReviewsTest)
#include "ReviewsTest.moc"
