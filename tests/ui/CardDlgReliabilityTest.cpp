// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "support/SpecialFiles.h"

#include <QSignalSpy>

Q_DECLARE_METATYPE(SpecialKind)

// The card window under pressure: key presses faster than any animation, and
// decks that are not files one can read.
class CardDlgReliabilityTest : public CardWindowFixture
{
    Q_OBJECT

private:
    // Opens the card window on the deck at deckPath.
    void ShowCard(const QString &deckPath)
    {
        StoreDeck(deckPath);
        CardWindowFixture::ShowCard();
    }

    // A deck of 64 items, more than a burst of presses steps through, so
    // that the number shows how far the presses went.
    QString WriteLongDeck()
    {
        QByteArray deck;
        for (int i = 1; i <= 64; ++i)
            deck += "mark item " + QByteArray::number(i) + "\r\n";
        WriteFile(QStringLiteral("deck.txt"), deck);
        return Path(QStringLiteral("deck.txt"));
    }

    // How many items went to today's check file.
    int MarkedItems() const
    {
        QFile check(Path(QStringLiteral("CK980512.TXT")));
        return check.open(QIODevice::ReadOnly) ? int(check.readAll().count("mark item")) : 0;
    }

private Q_SLOTS:
    void init()
    {
        CardWindowFixture::init();
        m_platform->setNow(QDateTime(QDate(1998, 5, 12), QTime(14, 5, 9)));
    }

    void everyPressOfABurstActsOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("stepsFirst");
        QTest::addColumn<int>("marked");
        QTest::addColumn<int>("number");

        const auto none = Qt::KeyboardModifiers();
        const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
        const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("b marks") << "b" << int(Qt::Key_B) << none << false << 0 << 50 << 1;
        QTest::newRow("b held") << "b" << int(Qt::Key_B) << none << true << 0 << 50 << 1;
        QTest::newRow("Alt+B marks") << QString() << int(Qt::Key_B) << alt << false << 0 << 50 << 1;
        QTest::newRow("> moves") << ">" << int(Qt::Key_Greater) << shift << false << 0 << 0 << 51;
        QTest::newRow("> held") << ">" << int(Qt::Key_Greater) << shift << true << 0 << 0 << 51;
        QTest::newRow("< moves back") << "<" << int(Qt::Key_Less) << shift << false << 55 << 0 << 6;
    }

    // Fifty presses queued at once, as a fast typist or a held key (its
    // auto-repeats) leaves them, each act once.
    void everyPressOfABurstActsOnce()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, held);
        QFETCH(int, stepsFirst);
        QFETCH(int, marked);
        QFETCH(int, number);

        ShowCard(WriteLongDeck());
        for (int i = 0; i < stepsFirst; ++i)
            m_card->OnNext();
        QWidget *focus = QApplication::focusWidget();
        QCOMPARE(focus, Button(Id::Next));

        for (int i = 0; i < 50; ++i) {
            const bool repeat = held && i > 0;
            QCoreApplication::postEvent(
                focus, new QKeyEvent(QEvent::KeyPress, key, modifiers, text, repeat));
        }
        QCoreApplication::processEvents();

        QCOMPARE(MarkedItems(), marked);
        QCOMPARE(m_card->Reader().Index() + 1, number);
    }

    // The Alt+letter shortcuts of the icon buttons: each use clicks once.
    void everyUseOfAShortcutActsOnce()
    {
        ShowCard(WriteLongDeck());
        for (int i = 0; i < 50; ++i)
            QTest::keyClick(m_card.get(), Qt::Key_B, Qt::AltModifier);
        QCOMPARE(MarkedItems(), 50);
        // The last press still shows; the look goes after a moment.
        QVERIFY(Button(Id::AddToCheckFile)->isDown());
        QTRY_VERIFY(!Button(Id::AddToCheckFile)->isDown());
    }

    // Escape right after a press, while the pressed button still looks
    // pressed and has the focus, closes the window: the look never swallows
    // a key.
    void escapeWhileAPressStillShowsClosesTheWindow()
    {
        ShowCard(WriteLongDeck());
        QWidget *focus = QApplication::focusWidget();
        QCOMPARE(focus, Button(Id::Next));
        QSignalSpy rejected(m_card.get(), &QDialog::rejected);

        QTest::keyClick(focus, Qt::Key_Greater, Qt::ShiftModifier);
        QVERIFY(Button(Id::Next)->isDown());
        QTest::keyClick(focus, Qt::Key_Escape);

        QCOMPARE(rejected.size(), 1);
        QVERIFY(!m_card->isVisible());
    }

    void aDeckThatIsNoRegularFileIsAMissingDeck_data()
    {
        QTest::addColumn<SpecialKind>("kind");
        for (const SpecialKind kind :
             {SpecialKind::Fifo, SpecialKind::Socket, SpecialKind::CharacterDevice,
              SpecialKind::BlockDevice, SpecialKind::Directory, SpecialKind::LinkToFifo})
            QTest::newRow(NameOf(kind)) << kind;
    }

    // The window comes up, says the deck is not found and offers another.
    void aDeckThatIsNoRegularFileIsAMissingDeck()
    {
        QFETCH(SpecialKind, kind);
        const std::filesystem::path path =
            MakeSpecialFile(kind, m_dir->path().toStdString(), "deck.txt");
        if (path.empty())
            QSKIP("none of that kind on this system");

        ShowCard(QString::fromStdString(path.string()));
        QVERIFY(m_card->DeckMissing());
        QVERIFY(!m_card->Reader().IsOpen());
        QCOMPARE(Text(Id::ItemText), res::LoadString(res::StringId::FileNotFound));
        QVERIFY(Button(Id::ChangeDeck)->isEnabled());
        QVERIFY(!Button(Id::Next)->isEnabled());
    }
};

QTEST_MAIN(CardDlgReliabilityTest)
#include "CardDlgReliabilityTest.moc"
