// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/DeckReader.h"
#include "dialogs/CItemNumberDlg.h"
#include "platform/FakePlatform.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/ItemNumberDialogTemplate.h"

#include "DialogControls.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
namespace Id = res::ItemNumberControl;

// The dialog over a deck of 12 items that has been passed through once.
class ItemNumberDlgTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the reader, so it is destroyed after it and the deck's file outlasts the
    // reader.
    QTemporaryDir m_dir;
    // Read through once in initTestCase and then lent to the dialog of each test, so its 12 items
    // are the upper bound throughout.
    deck::DeckReader m_reader;

private Q_SLOTS:
    void initTestCase()
    {
        QFile deck(m_dir.filePath(u"deck.txt"_s));
        QVERIFY(deck.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 12; ++i)
            deck.write("item " + QByteArray::number(i) + "\r\n");
        // Closing flushes the buffered lines to disk; the reader opens the file by its path and
        // would otherwise miss them.
        deck.close();
        QVERIFY(m_reader.Open(QFileInfo(deck).filesystemFilePath(), false, 0).HasItem());
        // Open already yields an item, so the twelfth call of Next asks for one more than the deck
        // holds, which completes the pass.
        for (int i = 0; i < 12; ++i)
            m_reader.Next();
        QVERIFY(m_reader.AllItemsSeen());
        QCOMPARE(m_reader.Count(), 12);
    }

    void theLabelNamesTheRange()
    {
        FakePlatform platform;
        CItemNumberDlg dialog(m_reader, platform);
        dialog.SetLabelText(u"1 から 12 までの範囲"_s);
        QCOMPARE(ControlOf<QLabel>(dialog, Id::Range)->text(), u"1 から 12 までの範囲"_s);
        QCOMPARE(dialog.LabelText(), u"1 から 12 までの範囲"_s);
        QCOMPARE(dialog.windowTitle(), u"項目番号指定"_s);
        QCOMPARE(dialog.Number(), 0u);
    }

    // The number is compared in refused rows too, so they show how the text was read: 13 is read
    // as 13 and then refused for exceeding 12.
    void bounds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<quint32>("number");

        QTest::newRow("1") << u"1"_s << true << 1u;
        QTest::newRow("the count") << u"12"_s << true << 12u;
        QTest::newRow("space then 7") << u" 7"_s << true << 7u;
        QTest::newRow("digits then other text") << u"7番"_s << true << 7u;
        QTest::newRow("0") << u"0"_s << false << 0u;
        QTest::newRow("count + 1") << u"13"_s << false << 13u;
        // Read as signed and kept as unsigned: -3 becomes 4294967293, far above the count.
        QTest::newRow("-3") << u"-3"_s << false << quint32(-3);
        QTest::newRow("abc") << u"abc"_s << false << 0u;
        QTest::newRow("empty") << QString() << false << 0u;
        QTest::newRow("plus sign") << u"+7"_s << false << 0u;
        // This is 2 to the power of 32, plus 1. Cut to 32 bits it would become 1 and be accepted,
        // so an overflow has to give 0 instead.
        QTest::newRow("beyond 32 bits") << u"4294967297"_s << false << 0u;
        QTest::newRow("smallest 32-bit") << u"-2147483648"_s << false << 2147483648u;
    }

    void bounds()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(quint32, number);
        FakePlatform platform;
        // Queued for every row; accepted ones show no box and leave it unused.
        platform.queueMessageAnswer(MessageAnswer::Ok);
        CItemNumberDlg dialog(m_reader, platform);
        Type(dialog, Id::Number, typed);
        Click(dialog, res::IdOk);

        QCOMPARE(dialog.Number(), number);
        QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : 0);
        const auto boxes = platform.callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), accepted ? 0 : 1);
        if (!accepted) {
            QCOMPARE(boxes.front().text, res::LoadString(res::StringId::NumberOutOfRange));
            // A refusal empties the field and returns the focus to it, ready for another number.
            QVERIFY(TextOf(dialog, Id::Number).isEmpty());
            QCOMPARE(dialog.focusWidget(), ControlOf<QWidget>(dialog, Id::Number));
        }
    }

    // The 5 would pass with OK. Cancel does not check it, so no box appears.
    void cancelEndsWithoutANumber()
    {
        FakePlatform platform;
        CItemNumberDlg dialog(m_reader, platform);
        Type(dialog, Id::Number, u"5"_s);
        Click(dialog, res::IdCancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(platform.calls().isEmpty());
    }
};

QTEST_MAIN(ItemNumberDlgTest)
#include "ItemNumberDlgTest.moc"
