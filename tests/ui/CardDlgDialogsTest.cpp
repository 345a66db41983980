// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/DeleteFileDialogTemplate.h"
#include "templates/ItemNumberDialogTemplate.h"
#include "templates/OptionDialogTemplate.h"

#include <QLineEdit>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A reader that notes every position it moves the file to.
class SeekRecordingReader : public deck::DeckReader
{
public:
    // The offsets asked for, oldest first. A seek is noted before it is tried, so a failed one
    // counts as well.
    std::vector<std::int64_t> seeks;

protected:
    bool SeekTo(std::int64_t offset) override
    {
        seeks.push_back(offset);
        return deck::DeckReader::SeekTo(offset);
    }
};

// The comment line in front is no item, so item 1 starts at byte 8 and not at 0. This lets a test
// tell the first item's offset from the start of the file.
QByteArray Deck(int items)
{
    QByteArray deck = ";words\r\n";
    // "ab" stands in a literal of its own because a hex escape takes in all the hex digits that
    // follow it: joined to \x75, the letters a and b would become part of the escape.
    for (int i = 1; i <= items; ++i)
        deck += "item " + QByteArray::number(i) +
                " \x81\x75"
                "ab"
                "\x81\x76\r\n"; // item n 「ab」
    return deck;
}

// The dialogs name each control by its number in decimal, and that name is looked up among the
// direct children. The result is null when no child has that number and type T; the callers use it
// unchecked, so both must match the dialog's template.
template<class T>
T *ControlOf(const QWidget &dialog, int id)
{
    return dialog.findChild<T *>(QString::number(id), Qt::FindDirectChildrenOnly);
}

} // namespace

// The card window's buttons that open the secondary dialogs, run through the
// scripted platform.
class CardDlgDialogsTest : public CardWindowFixture
{
    Q_OBJECT

private:
    // Borrowed: the reader itself is handed on when the window is opened, so this is valid only as
    // long as that reader lives.
    SeekRecordingReader *m_seeks = nullptr;

    QString DeckPath() const { return Path(u"deck.txt"_s); }

    // Opens the card window on a deck of items items, read by a reader that
    // notes its seeks in m_seeks.
    void OpenCard(int items)
    {
        auto reader = std::make_unique<SeekRecordingReader>();
        // Taken before the move below, which leaves the local pointer empty.
        m_seeks = reader.get();
        CardWindowFixture::OpenCard(u"deck.txt"_s, Deck(items), std::move(reader));
    }

    // Steps once for each item, which ends on item 1 again: with 3 items the way is 1, 2, 3, 1.
    // Going to a number is refused until such a pass is complete.
    void PassThroughDeck(int items)
    {
        for (int i = 0; i < items; ++i)
            m_card->OnNext();
        QVERIFY(m_card->Reader().AllItemsSeen());
    }

    // Queues a run of the item-number dialog that types text and presses OK.
    void QueueItemNumber(const QString &text, QString *label = nullptr)
    {
        // The function runs later, when the dialog opens, so text and label are captured by value.
        // What label points to must still exist then.
        m_platform->queueRunModal([text, label](QDialog &dialog) {
            if (label)
                *label = ControlOf<QLabel>(dialog, res::ItemNumberControl::Range)->text();
            ControlOf<QLineEdit>(dialog, res::ItemNumberControl::Number)->setText(text);
            ControlOf<QAbstractButton>(dialog, res::IdOk)->click();
            return dialog.result();
        });
    }

private Q_SLOTS:
    // Runs after each test. An answer still queued means that a dialog or message the test
    // prepared for never came up, which fails the test even if its own checks passed.
    void cleanup()
    {
        CardWindowFixture::cleanup();
        QCOMPARE(m_platform->pendingAnswers(), 0);
    }

    void confirmedOptionsSetShowOriginalAtOnce_data()
    {
        QTest::addColumn<int>("radio");
        QTest::addColumn<int>("button"); // OK or Cancel
        QTest::addColumn<bool>("showOriginal");

        QTest::newRow("text as it is") << res::OptionControl::ShowAsItIs << res::IdOk << false;
        QTest::newRow("masked") << res::OptionControl::MaskBrackets << res::IdOk << true;
        // The choice is made but then cancelled, so the masked mode and with it Show Original must
        // stay as they were.
        QTest::newRow("cancelled") << res::OptionControl::ShowAsItIs << res::IdCancel << true;
    }

    void confirmedOptionsSetShowOriginalAtOnce()
    {
        QFETCH(int, radio);
        QFETCH(int, button);
        QFETCH(bool, showOriginal);
        OpenCard(3);
        const QString shown = Text(Id::ItemText);
        // Capturing by reference is fine here: the dialog runs inside the mouse click below, while
        // the test's variables still exist.
        m_platform->queueRunModal([&](QDialog &dialog) {
            ControlOf<QAbstractButton>(dialog, radio)->click();
            ControlOf<QAbstractButton>(dialog, button)->click();
            return dialog.result();
        });
        QTest::mouseClick(Button(Id::Options), Qt::LeftButton);

        const auto runs = m_platform->callsOf(FakePlatform::Kind::RunModal);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.front().text, u"COptionDlg"_s);
        QCOMPARE(Button(Id::ShowOriginal)->isEnabled(), showOriginal);
        QCOMPARE(m_settings->DispMode, showOriginal ? 0 : 1);
        QCOMPARE(Text(Id::ItemText), shown); // the item on screen stays as it was
    }

    // Confirming the options in the masked mode turns Show Original on when an item is shown.
    // Without a deck it has to stay off, and the message about the missing file must remain.
    void optionsWithoutADeckLeaveShowOriginalOff()
    {
        StoreDeck(Path(u"missing.txt"_s));
        ShowCard();
        m_platform->queueRunModal([](QDialog &dialog) {
            ControlOf<QAbstractButton>(dialog, res::IdOk)->click();
            return dialog.result();
        });
        QTest::mouseClick(Button(Id::Options), Qt::LeftButton);
        QVERIFY(!Button(Id::ShowOriginal)->isEnabled());
        QCOMPARE(Text(Id::ItemText), res::LoadString(res::StringId::FileNotFound));
    }

    void deleteRefusesTheShownDeck()
    {
        OpenCard(3);
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        // The path is typed in another letter case, DECK.TXT for deck.txt, and must still be
        // recognised as the shown deck. The refusal leaves the dialog open, so the script has to
        // press Close to end it.
        m_platform->queueRunModal([this](QDialog &dialog) {
            ControlOf<QLineEdit>(dialog, res::DeleteFileControl::Path)
                ->setText(DeckPath().replace(u"deck.txt"_s, u"DECK.TXT"_s));
            ControlOf<QAbstractButton>(dialog, res::DeleteFileControl::Delete)->click();
            ControlOf<QAbstractButton>(dialog, res::DeleteFileControl::Close)->click();
            return dialog.result();
        });
        QTest::mouseClick(Button(Id::DeleteFile), Qt::LeftButton);

        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text, res::LoadString(res::StringId::IsShownDeck));
        QVERIFY(QFile::exists(DeckPath()));
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::RunModal).front().text,
                 u"CDeleteFileDlg"_s);
    }

    // One step in a deck of three has shown items 1 and 2 but not 3. The button then answers with
    // a message, the number dialog does not open, and item 2 stays.
    void goToNumberWaitsForAFullPass()
    {
        OpenCard(3);
        m_card->OnNext();
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        QTest::mouseClick(Button(Id::GoToNumber), Qt::LeftButton);
        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text, res::LoadString(res::StringId::OnlyAfterFullPass));
        QVERIFY(m_platform->callsOf(FakePlatform::Kind::RunModal).isEmpty());
        QCOMPARE(Text(Id::ItemNumber), u" No.  2 "_s);
    }

    void goToNumberMovesToTheItem()
    {
        OpenCard(3);
        PassThroughDeck(3); // back at item 1

        QString label;
        QueueItemNumber(u"3"_s, &label);
        QTest::mouseClick(Button(Id::GoToNumber), Qt::LeftButton);
        QCOMPARE(label, u"1 から 3 までの範囲"_s);
        QCOMPARE(Text(Id::ItemNumber), u" No.  3 "_s);
        QVERIFY(!Button(Id::Previous)->isEnabled()); // a jump from item 1 leaves it off

        // From item 3 the two steps lead to item 1 and then to item 2. That ordinary step turns
        // Previous on, so the jump to item 1 below has something to turn off.
        m_card->OnNext(); // the wrap back to item 1
        m_card->OnNext();
        QVERIFY(Button(Id::Previous)->isEnabled());
        QueueItemNumber(u"1"_s);
        QTest::mouseClick(Button(Id::GoToNumber), Qt::LeftButton);
        QCOMPARE(Text(Id::ItemNumber), u" No.  1 "_s);
        QVERIFY(!Button(Id::Previous)->isEnabled());

        // Queues a bare result in place of a script: the dialog counts as cancelled, and the item
        // must not change.
        m_platform->queueRunModal(int(QDialog::Rejected));
        QTest::mouseClick(Button(Id::GoToNumber), Qt::LeftButton);
        QCOMPARE(Text(Id::ItemNumber), u" No.  1 "_s);
    }

    void aJumpIsServedByTheTableNotByAPassFromTheStart()
    {
        OpenCard(200);
        PassThroughDeck(200);
        // Opening the deck and passing through it may seek as well; clearing leaves the jump's own
        // seeks.
        m_seeks->seeks.clear();

        QueueItemNumber(u"150"_s);
        QTest::mouseClick(Button(Id::GoToNumber), Qt::LeftButton);
        QCOMPARE(Text(Id::ItemNumber), u" No.150 "_s);
        QCOMPARE(Text(Id::ItemText), u"item 150 □\n"_s);
        // One seek, to the table's entry nearest below item 150.
        QCOMPARE(m_seeks->seeks.size(), 1u);
        QVERIFY(m_seeks->seeks.front() > 0);
        const QByteArray deck = Deck(200);
        // The space after each number keeps the search to that very item, as "item 15" would also
        // match "item 150". The seek must land after the start of item 100 and no later than item
        // 150, so the reader has fewer than fifty items left to read through.
        QVERIFY(m_seeks->seeks.front() > deck.indexOf("item 100 "));
        QVERIFY(m_seeks->seeks.front() <= deck.indexOf("item 150 "));
    }
};

QTEST_MAIN(CardDlgDialogsTest)
#include "CardDlgDialogsTest.moc"
