// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"

#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/Mnemonic.h"
#include "ui/ItemNumberPainter.h"
#include "ui/ModeIndicator.h"

#include <QAccessible>
#include <QDir>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolTip>

// Drives the card window the way a learner does, with clicks, keys and stored options, and checks
// what it shows and what it leaves in the settings store. The tests share one shape: options and a
// deck are put into the temporary folder, the window is opened on them, a few steps are taken, and
// then text, number, button states or stored values are compared. The order matters, since the
// window takes up its deck and options when it opens, and answers for the scripted platform have
// to be queued before the click that uses them. Slots ending in _data supply the rows for the test
// of the same name. The declaration here lets a language travel through such a row.
Q_DECLARE_METATYPE(res::Language)

class CardDlgTest : public CardWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void startStates_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("deckExists");
        QTest::addColumn<int>("dispMode");
        // Compared for equality, so a row has to name the full set: a button disabled without
        // being listed fails the test just as one wrongly enabled does.
        QTest::addColumn<std::set<int>>("disabled");
        QTest::addColumn<QString>("text");

        // One □ stands for each hidden character, so 東京 gives two. The brackets around the word go
        // away with it, and the line end arrives as a bare LF although the deck has CR LF.
        const QString masked = Sjis(Capital + Square + Square + "\n");
        const QString asItIs = Sjis(Capital + Open + Tokyo + Close + "\n");
        QTest::newRow("deck opened")
            << "deck.txt" << true << 0 << std::set<int>{Id::Previous, Id::Redisplay} << masked;
        QTest::newRow("deck missing")
            << "missing.txt" << false << 0
            << std::set<int>{Id::Next,           Id::Previous, Id::First,     Id::ShowOriginal,
                             Id::AddToCheckFile, Id::EditDeck, Id::Redisplay, Id::AutoManual}
            << res::LoadString(res::StringId::FileNotFound);
        // A deck that is named like a check file, here in lower case, differs from an ordinary one
        // in a single point: its items cannot be added to the check file.
        QTest::newRow("check file")
            << "ck980512.txt" << true << 0
            << std::set<int>{Id::Previous, Id::Redisplay, Id::AddToCheckFile} << masked;
        // With DispMode 1 the hidden words stand in the text from the start, brackets included, so
        // there is nothing left for ShowOriginal to reveal and it is off.
        QTest::newRow("shown as it is")
            << "deck.txt" << true << 1
            << std::set<int>{Id::Previous, Id::Redisplay, Id::ShowOriginal} << asItIs;
    }

    void startStates()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, deckExists);
        QFETCH(int, dispMode);
        QFETCH(std::set<int>, disabled);
        QFETCH(QString, text);

        // Options and deck go into place before ShowCard, because the window is opened on what it
        // finds there.
        Store(QStringLiteral("DispMode"), dispMode);
        // In the missing row the path is stored all the same, but no file is written for it.
        if (deckExists)
            WriteFile(fileName, ThreeItems());
        Store(QStringLiteral("FileName"), Path(fileName));
        ShowCard();

        QCOMPARE(DisabledButtons(), disabled);
        QCOMPARE(Text(Id::ItemText), text);
        QCOMPARE(Text(Id::DeckPath),
                 deckExists ? QDir::toNativeSeparators(Path(fileName)) : QString());
        // The number is padded to three places, which is why 1 has two more spaces in front.
        // Without a deck both path and number stay blank.
        QCOMPARE(Number(), deckExists ? QStringLiteral(" No.  1 ") : QString());
        QCOMPARE(m_card->DeckMissing(), !deckExists);
        QCOMPARE(m_card->windowTitle(), QStringLiteral("アンキフダ"));
        QCOMPARE(Button(Id::AutoManual)->isChecked(), false);
        QCOMPARE(Button(Id::AutoShowsOriginal)->isChecked(), false);
        // A disabled button cannot hold the keyboard focus, so the rule that the window starts on
        // Next is checked just where Next is enabled.
        if (Button(Id::Next)->isEnabled())
            QCOMPARE(QApplication::focusWidget(), Button(Id::Next));
    }

    void everyButtonShowsAnIconAndATipButNoCaption()
    {
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        for (const int id : AllButtons()) {
            // The id is printed on failure, as the loop alone would not tell which button has no
            // icon.
            QVERIFY2(!Button(id)->icon().isNull(), qPrintable(QString::number(id)));
            QVERIFY(Button(id)->text().isEmpty());
            QVERIFY(!Button(id)->toolTip().isEmpty());
        }
        // Each names its key; the tick also what marking means for a review.
        QCOMPARE(Button(Id::AutoManual)->toolTip(), QStringLiteral("自動手動の切替 (J)"));
        QCOMPARE(Button(Id::Next)->toolTip(), QStringLiteral("次の項目の表示 (>)"));
        QCOMPARE(Button(Id::AddToCheckFile)->toolTip(),
                 QStringLiteral("表示項目をチェックファイルに追加 (B)\n"
                                "復習では「忘れた」の印になります。Ctrl+Z で取り消せます。"));
        QVERIFY(m_card->Control(Id::ItemText)->toolTip().isEmpty());
    }

    // A screen reader names every button by its tooltip and its key, and
    // reads the card as shown with a hidden word as hidden, never its text.
    void aScreenReaderNamesTheButtonsAndReadsTheCardWithoutItsHiddenWords()
    {
        // Asks Qt's accessibility layer for the name, which is what a screen reader gets to hear.
        const auto spoken = [](QWidget *widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        // Two blanks in one item give a state in between, with one word uncovered and the other
        // still hidden. A single blank could not show that the words are spoken independently.
        const QByteArray twoBlanks = Open + Tokyo + Close + Capital + Open + Osaka + Close + "\r\n";
        OpenCard(QStringLiteral("deck.txt"), twoBlanks + ThreeItems());
        for (const int id : AllButtons()) {
            // The buttons carry no text of their own, so the key is worked out from the caption
            // kept as a property.
            const QString key = res::MnemonicOf(Button(id)->property("caption").toString());
            QVERIFY(spoken(Button(id)).endsWith(QStringLiteral(" (") + key + u')'));
            // Starts with, not equals: a tooltip may go on after the name, as the one of
            // AddToCheckFile does with its second line.
            QVERIFY(Button(id)->toolTip().startsWith(spoken(Button(id))));
        }
        QCOMPARE(spoken(Button(Id::Next)), res::LoadString(res::StringId::TipNext) + u" (>)");

        QWidget *card = m_card->Control(Id::ItemText);
        const QString hidden = res::LoadString(res::StringId::HiddenWord);
        // A blank is spoken as one hidden word however many □ it is drawn with, so the length of
        // the answer is not given away either.
        QCOMPARE(spoken(card), hidden + u' ' + Sjis(Capital) + u' ' + hidden);
        QTest::keyClick(m_card.get(), Qt::Key_Period); // the first blank uncovered
        QCOMPARE(spoken(card), Sjis(Tokyo + Capital) + u' ' + hidden);
        Click(Id::ShowOriginal);
        QCOMPARE(spoken(card), Sjis(Tokyo + Capital + Osaka));
        Click(Id::Next);
        QCOMPARE(spoken(card), Sjis(Capital) + u' ' + hidden);
        // A message of the program's own is read as it stands.
        StoreDeck(Path(QStringLiteral("missing.txt")));
        // Opens the window again, now on the missing deck. The text control is looked up anew
        // below, since `card` was taken from the window opened before.
        ShowCard();
        QCOMPARE(spoken(m_card->Control(Id::ItemText)),
                 res::LoadString(res::StringId::FileNotFound));
    }

    // The display-mode picture says the mode in words: in its tooltip and
    // to a screen reader.
    void theModePictureSaysTheModeInWords()
    {
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        auto *indicator = m_card->findChild<ModeIndicator *>();
        QVERIFY(indicator);
        // A failed check in here returns from the lambda and not from the test, so the steps after
        // it still run; the test is counted as failed nevertheless.
        const auto saysInWords = [indicator](int stringId) {
            const QString text = res::LoadString(stringId);
            QTest::mouseMove(indicator);
            // The help event is sent directly, which asks for the tooltip without resting the
            // mouse on the picture for the usual delay.
            QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), indicator->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(indicator, &help);
            // Retried for a while, because the tooltip's text need not have changed by the time
            // the event returns.
            QTRY_COMPARE(QToolTip::text(), text);
            QCOMPARE(QAccessible::queryAccessibleInterface(indicator)->text(QAccessible::Name),
                     text);
        };
        saysInWords(res::StringId::ManualDisplayIndicator);
        // The answer to the timer request is queued first, as the click below switches to
        // automatic display and needs a timer.
        m_platform->queueStartTimer(true);
        Click(Id::AutoManual);
        saysInWords(res::StringId::AutomaticDisplayIndicator);
        Click(Id::AutoManual);
        saysInWords(res::StringId::ManualDisplayIndicator);
    }

    void resumesAtTheStoredPositionAndNumbersItFirst()
    {
        const QByteArray deck = ThreeItems();
        // A byte offset into the deck, not an item number: FilePos is stored in the same unit.
        const int osakaLine = deck.indexOf(QByteArray(Open + Osaka));
        Store(QStringLiteral("StartUp"), 1);
        Store(QStringLiteral("FilePos"), osakaLine);
        OpenCard(QStringLiteral("deck.txt"), deck);

        // Numbers count from where the run began, so the deck's second item is No. 1 here.
        QCOMPARE(Number(), QStringLiteral(" No.  1 "));
        QCOMPARE(Text(Id::ItemText), Sjis(Square + Square + "\n"));
        QCOMPARE(m_card->Reader().CurrentItemOffset(), osakaLine);
    }

    void resumedBehindAnEndMarkShowsTheItemFirstAndEndsTheDeckThereOnceChecked()
    {
        const QByteArray deck = ThreeItems() + "\x1A" + Kyoto + "\r\n";
        // The stored position lies just past the 0x1A byte, in a part of the file that a run from
        // the start would not reach.
        const int behindTheMark = deck.indexOf('\x1A') + 1;
        Store(QStringLiteral("StartUp"), 1);
        Store(QStringLiteral("FilePos"), behindTheMark);
        OpenCard(QStringLiteral("deck.txt"), deck);

        QCOMPARE(Number(), QStringLiteral(" No.  1 "));
        QCOMPARE(m_card->Reader().CurrentItemOffset(), behindTheMark);
        // The item is shown before the part of the deck in front of it has been checked. Waiting
        // here lets that check come to its end, and with it the end mark is known.
        QTRY_VERIFY(!m_card->Reader().FrontUnchecked());

        // The step now leads back to the start of the deck, where numbering begins again at 1. The
        // offset is 0 and not that of the item's own line, because the comment line in front is
        // read as part of the item.
        Click(Id::Next);
        QCOMPARE(Number(), QStringLiteral(" No.  1 "));
        QCOMPARE(Text(Id::ItemText), Sjis(Capital + Square + Square + "\n"));
        QCOMPARE(m_card->Reader().CurrentItemOffset(), 0);
    }

    void nextWrapsAfterTheLastItem()
    {
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());

        struct Step
        {
            const char *number;
            bool previousEnabled;
        };
        // Two steps reach item 3 and the third wraps to item 1, where Previous is disabled again
        // just as after opening.
        const Step steps[] = {{" No.  2 ", true}, {" No.  3 ", true}, {" No.  1 ", false}};
        for (const Step &step : steps) {
            Click(Id::Next);
            QCOMPARE(Number(), QString::fromLatin1(step.number));
            QCOMPARE(Button(Id::Previous)->isEnabled(), step.previousEnabled);
        }
        // Having come round once, the reader knows that it has seen the whole deck and how many
        // items it holds.
        QVERIFY(m_card->Reader().AllItemsSeen());
        QCOMPARE(m_card->Reader().Count(), 3);
    }

    void previousAndFirstStepBack()
    {
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        Click(Id::Next);
        Click(Id::Next);
        // From item 3 this goes back to item 2, which is masked afresh and still has an item
        // before it. The next step back reaches item 1 and disables the button.
        Click(Id::Previous);
        QCOMPARE(Number(), QStringLiteral(" No.  2 "));
        QCOMPARE(Text(Id::ItemText), Sjis(Square + Square + "\n"));
        QVERIFY(Button(Id::Previous)->isEnabled());

        Click(Id::Previous);
        QCOMPARE(Number(), QStringLiteral(" No.  1 "));
        QVERIFY(!Button(Id::Previous)->isEnabled());

        Click(Id::Next);
        Click(Id::First);
        QCOMPARE(Number(), QStringLiteral(" No.  1 "));
        QCOMPARE(Text(Id::ItemText), Sjis(Capital + Square + Square + "\n"));
        QVERIFY(!Button(Id::Previous)->isEnabled());
    }

    void showOriginalRevealsTheShownItemOnly()
    {
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        Click(Id::ShowOriginal);
        // The revealed text comes without its brackets, unlike the text shown as it is with
        // DispMode 1.
        QCOMPARE(Text(Id::ItemText), Sjis(Capital + Tokyo + "\n"));
        QCOMPARE(Number(), QStringLiteral(" No.  1 "));

        Click(Id::Next);
        // Revealing does not carry over: the next item starts with its word hidden.
        QCOMPARE(Text(Id::ItemText), Sjis(Square + Square + "\n"));
    }

    void automaticStepsLeaveThePreviousButtonAlone()
    {
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        // Takes the automatic step directly, without a timer. The number moves to 2 as with a
        // click on Next, but Previous stays as it was, here disabled.
        m_card->AdvanceItem();
        QCOMPARE(Number(), QStringLiteral(" No.  2 "));
        QVERIFY(!Button(Id::Previous)->isEnabled());
    }

    void numberFormat_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("number");
        // The window opens on item 1, so item n takes n - 1 steps. 7 is padded to three places,
        // 120 fills them, and 1001 widens the text instead of being cut.
        QTest::newRow("item 7") << 6 << QStringLiteral(" No.  7 ");
        QTest::newRow("item 120") << 119 << QStringLiteral(" No.120 ");
        QTest::newRow("item 1001") << 1000 << QStringLiteral(" No.1001 ");
    }

    void numberFormat()
    {
        QFETCH(int, steps);
        QFETCH(QString, number);
        QByteArray deck;
        // 1001 items are just enough for the longest row: 1000 steps end on the last item without
        // wrapping.
        for (int i = 1; i <= 1001; ++i)
            deck += "item " + QByteArray::number(i) + "\r\n";
        OpenCard(QStringLiteral("deck.txt"), deck);
        // Calls the handler itself, which spares up to 1000 simulated clicks.
        for (int i = 0; i < steps; ++i)
            m_card->OnNext();
        QCOMPARE(Number(), number);
    }

    void withTextShownAsItIsEveryStepRewritesAllThree()
    {
        Store(QStringLiteral("DispMode"), 1);
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        Click(Id::Next);
        // The three are the item text, the number and the deck path. The brackets around 大阪 stay,
        // as nothing is hidden in this mode.
        QCOMPARE(Text(Id::ItemText), Sjis(Open + Osaka + Close + "\n"));
        QCOMPARE(Number(), QStringLiteral(" No.  2 "));
        QCOMPARE(Text(Id::DeckPath), QDir::toNativeSeparators(Path(QStringLiteral("deck.txt"))));
    }

    void progressFollowsTheFilePosition()
    {
        const QByteArray deck = ThreeItems();
        OpenCard(QStringLiteral("deck.txt"), deck);
        auto *progress = qobject_cast<QProgressBar *>(m_card->Control(Id::Progress));
        QCOMPARE(progress->minimum(), 0);
        QCOMPARE(progress->maximum(), deck.size());
        // The search starts behind the leading comment line, so the CR LF found is the one ending
        // item 1, and 2 more bytes step over it. The bar thus shows where reading has got to, not
        // where the shown item starts.
        QCOMPARE(progress->value(), deck.indexOf("\r\n", Comment.size()) + 2); // past item 1
        Click(Id::Next);
        Click(Id::Next);
        QCOMPARE(progress->value(), deck.size());
    }

    void coloursOfTheCard()
    {
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        const QImage image = m_card->grab().toImage();
        const auto pixelsOf = [&image](QWidget *control) {
            QList<QColor> colours;
            // A control's geometry is relative to its parent, so it fits the picture for controls
            // placed directly in the window. Cutting it to the picture keeps pixelColor within
            // valid coordinates.
            const QRect area = control->geometry() & image.rect();
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    colours.append(image.pixelColor(x, y));
            return colours;
        };
        const QList<QColor> number = pixelsOf(m_card->Control(Id::ItemNumber));
        // It is enough that the exact colour occurs somewhere in the area; the blended pixels at
        // the edges of letters do not matter.
        QVERIFY(number.contains(ItemNumberPainter::Band));
        QVERIFY(number.contains(ItemNumberPainter::Text));
        QVERIFY(number.contains(ItemNumberPainter::Field));
        const QList<QColor> path = pixelsOf(m_card->Control(Id::DeckPath));
        QVERIFY(path.contains(CCardDlg::PathColour));
        QVERIFY(path.contains(CCardDlg::CardColour));
        const QList<QColor> text = pixelsOf(m_card->Control(Id::ItemText));
        QVERIFY(text.contains(CCardDlg::TextColour));
        QVERIFY(text.contains(CCardDlg::CardColour));
    }

    void aBrokenDeckEndsTheProgramAndForgetsIt()
    {
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        Click(Id::Next);
        // Armed while item 2 is shown. The first click after this still reads item 3, and the
        // second has to return to the start of the deck, which is what fails.
        m_reader->armed = true;
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        Click(Id::Next);
        Click(Id::Next); // the end of the deck: the return to its start fails

        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text, res::LoadString(res::StringId::DeckBroken));
        QCOMPARE(m_platform->quitCode(), std::optional<int>(0));
        // The stored deck falls back to the default name and the position to 0, so the next run
        // does not open the broken deck again.
        QCOMPARE(Stored(QStringLiteral("FileName")).toString(), QStringLiteral("define.txt"));
        QCOMPARE(Stored(QStringLiteral("FilePos")).toInt(), 0);
        QCOMPARE(Number(), QStringLiteral(" No.  3 "));                   // not refreshed any more
        QVERIFY(m_platform->callsOf(FakePlatform::Kind::Help).isEmpty()); // no exit sequence
    }

    void quittingStoresThePositionAndTheDeck_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("quit button") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }

    void quittingStoresThePositionAndTheDeck()
    {
        QFETCH(int, how);
        const QByteArray deck = ThreeItems();
        OpenCard(QStringLiteral("deck.txt"), deck);
        Click(Id::Next);
        Click(Id::Next);
        QSignalSpy rejected(m_card.get(), &QDialog::rejected);

        // Three ways out, one result: whichever is taken, the dialog is rejected once and the same
        // values are stored.
        if (how == 0)
            Click(Id::Quit);
        else if (how == 1)
            QTest::keyClick(m_card.get(), Qt::Key_Escape);
        else
            m_card->close();

        QCOMPARE(rejected.size(), 1);
        QVERIFY(!m_card->isVisible());
        // Item 3 is read from the start of the comment line in front of it.
        QCOMPARE(Stored(QStringLiteral("FilePos")).toInt(), deck.lastIndexOf(Comment));
        QCOMPARE(Stored(QStringLiteral("FileName")).toString(), Path(QStringLiteral("deck.txt")));
        const auto help = m_platform->callsOf(FakePlatform::Kind::Help);
        // Exactly one call, which asks for the help to be closed along with the program.
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.front().helpCommand, HelpCommand::Quit);
        QCOMPARE(help.front().text, HelpFilePath(Path(QStringLiteral("ankifuda"))));
    }

    void quittingWithoutADeckStoresOnlyItsPath()
    {
        Store(QStringLiteral("FileName"), Path(QStringLiteral("missing.txt")));
        ShowCard();
        QTest::keyClick(m_card.get(), Qt::Key_Escape);
        QCOMPARE(Stored(QStringLiteral("FileName")).toString(),
                 Path(QStringLiteral("missing.txt")));
        // An invalid value means that the entry was never written. A stored 0 would be valid and
        // would fail here.
        QVERIFY(!Stored(QStringLiteral("FilePos")).isValid());
    }

    // A first start of an installed program in a folder without the default
    // deck: the sample deck from the program's data folder, until the learner
    // chooses a deck or the default deck is there.
    void aFirstStartWithoutTheDefaultDeckShowsTheSampleDeck_data()
    {
        QTest::addColumn<QString>("storedDeck");
        QTest::addColumn<bool>("defaultDeckHere");
        QTest::addColumn<bool>("sampleShown");
        QTest::newRow("default deck not found") << QStringLiteral("define.txt") << false << true;
        QTest::newRow("default deck found") << QStringLiteral("define.txt") << true << false;
        // The sample stands in for the default deck alone: a deck of another name that is not
        // found is reported as missing.
        QTest::newRow("a deck of the learner's") << QStringLiteral("words.txt") << false << false;
    }

    void aFirstStartWithoutTheDefaultDeckShowsTheSampleDeck()
    {
        QFETCH(QString, storedDeck);
        QFETCH(bool, defaultDeckHere);
        QFETCH(bool, sampleShown);

        // The layout of an installed program: the binary in bin, its data in share/ankifuda next
        // to it, and a third folder from which it is started.
        QVERIFY(QDir().mkpath(Path("bin")) && QDir().mkpath(Path("share/ankifuda")) &&
                QDir().mkpath(Path("here")));
        m_platform->setProgramFilePath(Path("bin/ankifuda"));
        WriteFile(QStringLiteral("share/ankifuda/define.txt"), ThreeItems());
        // Another text than the sample's, so that the two decks named define.txt differ in content
        // as well as in place.
        if (defaultDeckHere)
            WriteFile(QStringLiteral("here/define.txt"), Open + Kyoto + Close + "\r\n");
        const QString before = QDir::currentPath();
        // The current folder belongs to the whole process. The guard puts it back even when a
        // failed check leaves the test early, so later tests do not start in a folder that is
        // gone.
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        QVERIFY(QDir::setCurrent(Path("here")));
        Store(QStringLiteral("FileName"), storedDeck);
        ShowCard();

        // Row by row: the sample is shown, so not missing; the default deck is found, so not
        // missing; neither holds for words.txt, so missing.
        QCOMPARE(m_card->DeckMissing(), !sampleShown && !defaultDeckHere);
        if (sampleShown) {
            QCOMPARE(Text(Id::ItemText), Sjis(Capital + Square + Square + "\n"));
            QCOMPARE(Text(Id::DeckPath),
                     QDir::toNativeSeparators(Path("share/ankifuda/define.txt")));
        }
        Click(Id::Quit);
        // The stored deck stays the one specified.
        QCOMPARE(Stored(QStringLiteral("FileName")).toString(), storedDeck);
    }

    void mnemonicsClickTheirButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");

        QTest::newRow("> typed with Shift")
            << int(Qt::Key_Greater) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << QStringLiteral(">") << QStringLiteral(" No.  3 ");
        QTest::newRow("Alt+>") << int(Qt::Key_Greater)
                               << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier)
                               << QStringLiteral(">") << QStringLiteral(" No.  3 ");
        QTest::newRow("< alone") << int(Qt::Key_Less) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << QStringLiteral("<") << QStringLiteral(" No.  1 ");
        QTest::newRow("m alone") << int(Qt::Key_M) << Qt::KeyboardModifiers() << QStringLiteral("m")
                                 << QStringLiteral(" No.  1 ");
        QTest::newRow("Alt+M") << int(Qt::Key_M) << Qt::KeyboardModifiers(Qt::AltModifier)
                               << QString() << QStringLiteral(" No.  1 ");
        // Plain, Shift and Alt presses count as mnemonics, while Ctrl leaves the number at 2.
        QTest::newRow("Ctrl+M is no mnemonic")
            << int(Qt::Key_M) << Qt::KeyboardModifiers(Qt::ControlModifier) << QString()
            << QStringLiteral(" No.  2 ");
    }

    void mnemonicsClickTheirButtons()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, number);

        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        // Starting from item 2 keeps the outcomes apart: a step on gives 3, a step back gives 1,
        // and no action leaves 2.
        Click(Id::Next);
        Button(Id::Next)->setFocus();
        // Key, modifiers and typed text are set separately, so that a row can describe a press
        // that types nothing, such as Alt+M.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QTRY_COMPARE(Number(), number);
    }

    void enterClicksTheFocusedPushButtonElseNext_data()
    {
        QTest::addColumn<int>("focus");
        QTest::addColumn<QString>("number");
        QTest::newRow("on next") << int(Id::Next) << QStringLiteral(" No.  3 ");
        QTest::newRow("on first") << int(Id::First) << QStringLiteral(" No.  1 ");
        // A push-like check box looks like a button but does not take Enter: the press goes to
        // Next, hence No. 3, and the box stays unchecked.
        QTest::newRow("on a push-like check box")
            << int(Id::AutoShowsOriginal) << QStringLiteral(" No.  3 ");
    }

    void enterClicksTheFocusedPushButtonElseNext()
    {
        QFETCH(int, focus);
        QFETCH(QString, number);
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        QCOMPARE(QApplication::focusWidget(), Button(Id::Next));
        // The first Enter is pressed with the focus where the window put it and moves to item 2.
        // From there the second press tells Next (3) from First (1).
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Number(), QStringLiteral(" No.  2 "));

        Button(focus)->setFocus();
        QTest::keyClick(Button(focus), Qt::Key_Return);
        QCOMPARE(Number(), number);
        QVERIFY(!Button(Id::AutoShowsOriginal)->isChecked());
    }

    void aDeckWithoutItemsSaysSoAndOffersOnlyWhatMakesSense_data()
    {
        QTest::addColumn<QByteArray>("deck");
        QTest::newRow("empty file") << QByteArray();
        // Besides the comment and the blank line, the lines that begin with a space or a tab yield
        // no item, even though a letter follows, and it makes no difference whether a line ends in
        // CR LF or LF.
        QTest::newRow("comments and blank lines") << QByteArray(";a\r\n\r\n \tb\r\n\tc\n");
    }

    void aDeckWithoutItemsSaysSoAndOffersOnlyWhatMakesSense()
    {
        QFETCH(QByteArray, deck);
        OpenCard(QStringLiteral("deck.txt"), deck);
        QCOMPARE(Text(Id::ItemText), res::LoadString(res::StringId::DeckHasNoItem));
        QVERIFY(m_card->DeckEmpty());
        // The extra parentheses around the set are needed: the preprocessor would otherwise split
        // the macro's arguments at the commas within the braces.
        QCOMPARE(DisabledButtons(), (std::set<int>{Id::Next, Id::Previous, Id::First,
                                                   Id::ShowOriginal, Id::AddToCheckFile,
                                                   Id::Redisplay, Id::AutoManual, Id::GoToNumber}));
        QVERIFY(Button(Id::ChangeDeck)->isEnabled());
        QVERIFY(Button(Id::EditDeck)->isEnabled());
    }

    void addToCheckFileWritesBesideTheProgram_data()
    {
        QTest::addColumn<res::Language>("language");
        QTest::newRow("Japanese") << res::Language::Japanese;
        QTest::newRow("English") << res::Language::English; // check files are data: the same
    }

    void addToCheckFileWritesBesideTheProgram()
    {
        QFETCH(res::Language, language);
        // The language is shared by the whole process, so the guard below sets it back to Japanese
        // however the test ends; other tests compare Japanese texts.
        res::SetLanguage(language);
        const auto japaneseAgain = qScopeGuard([] { res::SetLanguage(res::Language::Japanese); });
        // The fixed clock decides both the file's name and its heading: 12 May 1998 gives
        // CK980512.TXT, and that day was a Tuesday.
        m_platform->setNow(QDateTime(QDate(1998, 5, 12), QTime(14, 5, 9)));
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        Click(Id::AddToCheckFile);

        QFile check(Path(QStringLiteral("CK980512.TXT")));
        QVERIFY(check.open(QIODevice::ReadOnly));
        const QByteArray content = check.readAll();
        QVERIFY(content.startsWith("----- 1998"));
        // The weekday is expected in English for both languages, as the file must not depend on
        // the language of the window.
        QVERIFY(content.contains("(Tue) 14"));
        // The item is written as it stands in the deck, with its brackets, the hidden word and CR
        // LF, and a blank line closes the entry.
        QVERIFY(content.endsWith(QByteArray(Capital + Open + Tokyo + Close + "\r\n\r\n")));
        // Marking an item does not move on to the next one.
        QCOMPARE(Number(), QStringLiteral(" No.  1 "));
    }
};

// Supplies a main with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(CardDlgTest)
#include "CardDlgTest.moc"
