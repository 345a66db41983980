// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"
#include "KnownWordReadings.h"

#include "dialogs/DialogControls.h"
#include "reading/MecabAnalyser.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/OptionDialogTemplate.h"
#include "templates/StudyOptionDialogTemplate.h"
#include "ui/ItemTextPainter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QtMath>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Reads the words it knows wherever they stand, and remembers every text
// it was given.
class WordReader : public reading::ReadingAnalyser
{
public:
    // Keeps a reference, not a copy, so the list must outlive the reader. The tests pass a member
    // of the test object, which outlasts the cards they open.
    explicit WordReader(QStringList &asked)
        : m_asked(asked)
    {}

    // Logs the whole text before looking anything up, so a text without a known word is remembered
    // too. AskedAbout searches this log.
    std::vector<reading::KanjiReading> ReadingsOf(std::string_view text) override
    {
        // Entries such as 読 and 滑 give the reading of the kanji alone, so in 読む only 読 gets よ and
        // the kana after it stays bare.
        static const KnownWord Words[] = {
            {"首都", "しゅと"},     {"東京", "とうきょう"}, {"大阪", "おおさか"},
            {"紫陽花", "あじさい"}, {"読", "よ"},           {"京都", "きょうと"},
            {"橋", "はし"},         {"日本", "にっぽん"},   {"滑", "すべ"},
        };
        // A string_view need not end in a null byte, so the length is passed along with the
        // pointer.
        m_asked.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return ReadingsOfKnownWords(text, Words);
    }

private:
    QStringList &m_asked;
};

// Shift_JIS like the fixture's words it is joined to, two bytes to a character. The UTF-8 literals
// in this source go into utf8.txt instead.
const QByteArray Desu = "\x82\xc5\x82\xb7"; // です

} // namespace

// QTest::addColumn and QFETCH need these types known to Qt's meta-type system. The macro has to
// stand outside every namespace and before the first use.
Q_DECLARE_METATYPE(reading::LoadProblem)
Q_DECLARE_METATYPE(reading::DictionaryFault)

// Readings above the kanji of the card: where they are shown, that nothing
// of a hidden word shows through them, and when the analyser is missing.
class CardReadingsTest : public CardWindowFixture
{
    Q_OBJECT

    QStringList m_asked;
    // Counts calls of the loader, failed ones included, so a test can tell both that nothing was
    // loaded and that a failure was not tried again.
    int m_loads = 0;
    // Empty means the loader hands out a WordReader. The loader looks at it when it is called, so
    // a test must set it before the card first wants readings.
    std::optional<reading::LoadProblem> m_problem; // the analyser cannot be loaded
    // Reaches the card only when m_problem is set as well.
    reading::DictionaryCheck m_fault;              // what is wrong with its dictionary

    // Opens the deck with the fake analyser in an active window; as the
    // program's start does, with the first card painted first when asked.
    void OpenWithReader(const QByteArray &deck, const QString &name = u"deck.txt"_s,
                        const std::function<void()> &shown = {})
    {
        // The deck and its stored path come first, then new settings, store and card. A test that
        // wants other stored values must therefore call Store before this helper.
        WriteFile(name, deck);
        StoreDeck(Path(name));
        m_settings = std::make_unique<Settings>();
        m_store = std::make_unique<SettingsStore>();
        m_card = std::make_unique<CCardDlg>(*m_settings, *m_store, *m_platform);
        // The card gets a function, not an analyser, and decides itself when to call it. That is
        // what makes the moment and the number of loads visible in m_loads.
        m_card->UseReadingAnalyser([this] {
            ++m_loads;
            reading::LoadedAnalyser loaded;
            // On a problem Analyser is left unset, and the card has only the problem, the detail
            // and the fault to build its message from.
            if (m_problem) {
                loaded.Problem = *m_problem;
                loaded.Detail = "not here";
                loaded.Fault = m_fault;
                // Packages are named when the library or the dictionary is missing. An unusable
                // dictionary is explained by its fault or by Detail instead.
                if (*m_problem != reading::LoadProblem::DictionaryUnusable)
                    loaded.MissingPackages = {"libmecab2", "mecab-ipadic-utf8"};
            } else {
                // Each load makes a new reader, but all write to the same m_asked, so the log runs
                // on when a test opens a second card.
                loaded.Analyser = std::make_unique<WordReader>(m_asked);
            }
            return loaded;
        });
        // Has to be set before show(), as it governs what happens around the first paint.
        if (shown)
            m_card->PaintFirstCardFirst();
        m_card->show();
        // Runs between show() and the first wait. No events have been handled by the waits below
        // yet, so the callback sees the card before it is painted.
        if (shown)
            shown();
        QVERIFY(QTest::qWaitForWindowExposed(m_card.get()));
        // The tests send keys to the card, so the helper returns only once its window is active.
        m_card->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
    }

    ItemTextPainter &Painter() const { return m_card->TextPainter(); }
    QList<Ruby> Rubies() const { return Painter().Readings(); }

    // What the painted card shows of its text: size and readings.
    struct Painted
    {
        int height;
        int width;
        QList<QPointF> origins;
        QStringList kana;
        // Compares member by member. The origins use QPointF's own comparison, which tolerates
        // tiny rounding differences.
        bool operator==(const Painted &) const = default;
    };
    // Takes the painter's measurements at this moment without drawing anything. Entry i of origins
    // and entry i of kana belong to the same reading.
    Painted PaintedCard() const
    {
        Painted painted{Painter().TextHeight(), Painter().TextWidth(), {}, {}};
        for (const ItemTextPainter::PlacedRuby &ruby : Painter().PlacedReadings()) {
            painted.origins.append(ruby.Origin);
            painted.kana.append(ruby.Kana);
        }
        return painted;
    }

    // The card's text as painted, readings and all.
    QImage PaintedText() const { return m_card->Control(Id::ItemText)->grab().toImage(); }

    bool AskedAbout(const QString &word) const
    {
        // Looks for the word inside longer texts too. The log is emptied only in init(), so a
        // check that a word was never asked about must come before the word is uncovered.
        return std::any_of(m_asked.begin(), m_asked.end(),
                           [&](const QString &text) { return text.contains(word); });
    }

private Q_SLOTS:
    void init()
    {
        // This init() takes the place of the fixture's, so the fixture's has to be called by name.
        // QTest runs it before each test and each data row, and one test object serves them all;
        // without the resets a problem set in one row would reach the next.
        CardWindowFixture::init();
        m_asked.clear();
        m_loads = 0;
        m_problem.reset();
        m_fault = {};
    }

    void readingsAreOffByDefaultAndNothingIsLoaded()
    {
        OpenWithReader(Capital + Open + Tokyo + Close + "\r\n");
        // Uncovering the answer would bring its reading if readings were on, so this also shows
        // that the default holds after a click.
        Click(Id::ShowOriginal);
        QCOMPARE(Rubies(), QList<Ruby>{});
        QVERIFY(!Painter().HasRubyLine());
        QCOMPARE(m_loads, 0);
    }

    void theAnalyserIsLoadedOnceTheFirstCardIsPaintedAndTheCardKeepsItsPlace()
    {
        Store(u"Readings"_s, 2);
        int heightBefore = 0;
        OpenWithReader(Capital + Desu + "\r\n", u"deck.txt"_s, [&] {
            // Shown, not yet painted: nothing loaded, the room kept.
            QCOMPARE(m_loads, 0);
            QVERIFY(Painter().HasRubyLine());
            heightBefore = Painter().TextHeight();
        });
        // The load follows the first paint through the event loop, so it is waited for rather than
        // checked at once.
        QTRY_COMPARE(m_loads, 1);
        // A reading is given as start, end and kana, counted in characters with the end left out:
        // 首都 fills places 0 and 1, hence 0 and 2.
        QCOMPARE(Rubies(), (QList<Ruby>{{0, 2, u"しゅと"_s}}));
        // The room for readings was kept before any were known, so their arrival must not shift
        // the text.
        QCOMPARE(Painter().TextHeight(), heightBefore);
    }

    void theWholeCardIsReadButNeverAHiddenWord()
    {
        Store(u"Readings"_s, 2);
        OpenWithReader(Capital + Open + Tokyo + Close + Desu + "\r\n" + Osaka + "\r\n");
        QCOMPARE(Text(Id::ItemText), Sjis(Capital + Square + Square + Desu + "\n"));
        QCOMPARE(Rubies(), QList<Ruby>{}); // the line's readings wait for its hidden word
        QVERIFY(Painter().HasRubyLine());
        // The hidden word never reaches the analyser while it is covered.
        QVERIFY(!AskedAbout(Sjis(Tokyo)));

        Click(Id::ShowOriginal); // its reading comes with it
        // Once uncovered, the line is 首都は東京です without its brackets: 首都 at 0 to 2, は at 2, 東京 at 3
        // to 5.
        QCOMPARE(Rubies(), (QList<Ruby>{{0, 2, u"しゅと"_s}, {3, 5, u"とうきょう"_s}}));
        Click(Id::Next);
        QCOMPARE(Rubies(), (QList<Ruby>{{0, 2, u"おおさか"_s}}));
        QCOMPARE(m_loads, 1); // loaded once, on first use
    }

    void onUncoveredWordsOnlyTheAnswersAreRead()
    {
        Store(u"Readings"_s, 1);
        const QByteArray and_ = "\x82\xc6"; // と
        OpenWithReader(Capital + Open + Tokyo + Close + and_ + Open + Osaka + Close + "\r\n");
        QCOMPARE(Rubies(), QList<Ruby>{});
        const int height = Painter().TextHeight();
        QVERIFY(Painter().HasRubyLine()); // the room is there before anything is uncovered

        // Uncovers the first hidden word, 東京, and leaves 大阪 covered.
        QTest::keyClick(m_card.get(), Qt::Key_Period);
        QCOMPARE(Rubies(), QList<Ruby>{});        // while a word of the line is hidden
        QCOMPARE(Painter().TextHeight(), height); // uncovering moves no line
        Click(Id::ShowOriginal);
        // The line is now 首都は東京と大阪, with と at 5, so 大阪 stands at 6 to 8. 首都 gets no reading, as it
        // is not an answer.
        QCOMPARE(Rubies(), (QList<Ruby>{{3, 5, u"とうきょう"_s}, {6, 8, u"おおさか"_s}}));
        QCOMPARE(Painter().TextHeight(), height);
    }

    void theCardPaintsAlikeWhateverIsHidden_data()
    {
        QTest::addColumn<int>("readings");
        QTest::newRow("whole card") << 2;
        QTest::newRow("uncovered words only") << 1;
    }

    void theCardPaintsAlikeWhateverIsHidden()
    {
        // With three symbols to every hidden piece, two items that differ in
        // their hidden words alone look the same: so must their readings,
        // the room for them, and the lines.
        QFETCH(int, readings);
        Store(u"Readings"_s, readings);
        Store(u"MaskWidth"_s, 1);
        // The first item hides one word and the second three. A mask, height or width that
        // followed the hidden text would differ between them.
        OpenWithReader(Capital + Open + Tokyo + Close + Desu + "\r\n" + Capital + Open + Osaka +
                       Kyoto + Tokyo + Close + Desu + "\r\n");
        const QString first = Text(Id::ItemText);
        const Painted covered = PaintedCard();
        Click(Id::Next);
        QCOMPARE(Text(Id::ItemText), first);
        QCOMPARE(PaintedCard(), covered);
    }

    void aLineLooksTheSameWhateverItHides_data()
    {
        QTest::addColumn<int>("readings");
        QTest::addColumn<int>("maskWidth");
        QTest::addColumn<int>("uncovered"); // the hidden words uncovered before looking
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        // Each pair shows the same mask; the first hides what a reading on
        // its line would spell, wholly or in part, the second hides nothing
        // of the kind.
        QTest::newRow("a reading spelt")
            << 2 << 0 << 0 << QByteArray("橋は「はし」と読む") << QByteArray("橋は「さじ」と読む");
        QTest::newRow("a longer reading spelt")
            << 2 << 0 << 0 << QByteArray("日本は「にっぽん」") << QByteArray("日本は「ひのもと」");
        // The reading すべ over 滑 shares its べ with the hidden 食べる, while 見える has no kana in common
        // with it. Both hidden words are three characters long, so the masks match.
        QTest::newRow("a reading spelt in part")
            << 2 << 0 << 0 << QByteArray("滑る前に「食べる」") << QByteArray("滑る前に「見える」");
        // The hidden words have two and four characters. Only the fixed mask makes these lines
        // look alike, so this row needs a mask width of 1.
        QTest::newRow("the fixed mask") << 2 << 1 << 0 << QByteArray("橋は「はし」と読む")
                                        << QByteArray("橋は「にっぽん」と読む");
        // One key press uncovers 橋, itself an answer here. Its reading はし must not appear or stay
        // away according to what the second mask covers.
        QTest::newRow("an answer uncovered before another")
            << 1 << 0 << 1 << QByteArray("「橋」は「はし」と読む")
            << QByteArray("「橋」は「さじ」と読む");
    }

    void aLineLooksTheSameWhateverItHides()
    {
        // Whether a reading stands over the line's kanji must not tell
        // what the mask hides.
        QFETCH(int, readings);
        QFETCH(int, maskWidth);
        QFETCH(int, uncovered);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        Store(u"Readings"_s, readings);
        Store(u"MaskWidth"_s, maskWidth);
        OpenWithReader(first + "\r\n" + second + "\r\n", u"utf8.txt"_s);
        QList<QImage> painted;
        QList<QList<Ruby>> rubies;
        QStringList texts;
        for (int item = 0; item < 2; ++item) {
            if (item > 0)
                Click(Id::Next);
            // Uncovering is done anew for each item, after Next, so both are looked at in the same
            // state.
            for (int i = 0; i < uncovered; ++i)
                QTest::keyClick(m_card.get(), Qt::Key_Period);
            texts.append(Text(Id::ItemText));
            rubies.append(Rubies());
            painted.append(PaintedText());
        }
        // The masked texts must match first; otherwise a difference in the pictures would say
        // nothing about the readings.
        QCOMPARE(texts[1], texts[0]);
        QCOMPARE(rubies[1], rubies[0]);
        QCOMPARE(painted[1].size(), painted[0].size());
        QVERIFY(painted[1] == painted[0]);

        Click(Id::ShowOriginal); // the line's readings come with its answers
        // Rules out a pass for the wrong reason: the line does have a reading, so the equal
        // results above do not come from an analyser that found nothing.
        QVERIFY(!Rubies().isEmpty());
    }

    void aLargerTextHasItsReadingsMeasuredAnew()
    {
        // Widths measured in the smaller font must not place the readings
        // of the larger one: the card looks as if opened at that size.
        Store(u"Readings"_s, 2);
        const QByteArray deck = Tokyo + Desu + Osaka + Kyoto + "\r\n";
        OpenWithReader(deck);
        const Painted smaller = PaintedCard();
        m_card->OnLargerText();
        const Painted larger = PaintedCard();
        // Makes sure the larger size really moved the readings; without this the comparison below
        // could pass with nothing changed.
        QVERIFY(larger.origins != smaller.origins);
        // Settings, store and card are all made anew, so the larger size has to come back from
        // what was stored.
        OpenWithReader(deck);
        QCOMPARE(PaintedCard(), larger);
    }

    // The height of the ink of the readings over the first line, in pixels.
    int ReadingInkHeight() const
    {
        // Although it stands among the test slots, this is not run as a test: QTest passes over
        // slots that return a value.
        const QList<ItemTextPainter::PlacedRuby> placed = Painter().PlacedReadings();
        if (placed.isEmpty())
            return 0;
        const QImage text = PaintedText();
        // The first reading's origin lies on its baseline. Rounding up keeps the row it falls in,
        // and stopping there leaves the larger text below out of the count.
        const int baseline = qCeil(placed.front().Origin.y());
        int top = -1, bottom = -1;
        for (int y = 0; y <= baseline && y < text.height(); ++y) {
            for (int x = 0; x < text.width(); ++x) {
                // Counts a pixel as ink when it is darker than middle grey, so faint smoothed
                // edges add no height. This relies on dark text on a light ground.
                if (qGray(text.pixel(x, y)) < 128) {
                    top = top < 0 ? y : top;
                    bottom = y;
                    break;
                }
            }
        }
        // Both end rows count: ink from row 3 to row 10 is 10 - 3 + 1 = 8 pixels. With no ink the
        // result is 0.
        return top < 0 ? 0 : bottom - top + 1;
    }

    // Readings at least 8 pixels tall at the window's own text size, taller
    // with a larger text; the room they take depends on the text size alone.
    void readingsAreReadableAndGrowWithTheText()
    {
        Store(u"Readings"_s, 2);
        OpenWithReader(Tokyo + Desu + "\r\n");
        const int height = ReadingInkHeight();
        QVERIFY2(height >= 8, qPrintable(QString::number(height)));
        m_card->OnLargerText();
        m_card->OnLargerText();
        QVERIFY2(ReadingInkHeight() > height, qPrintable(QString::number(ReadingInkHeight())));
    }

    void aReadingThatSpellsTheAnswerWaitsForIt()
    {
        Store(u"Readings"_s, 2);
        OpenWithReader("紫陽花は「あじさい」と読む。\r\n");
        QCOMPARE(Text(Id::ItemText), u"紫陽花は□□□□と読む。\n"_s);
        // Even よ over 読, which gives nothing away, is held back: the readings of a line come
        // together.
        QCOMPARE(Rubies(), QList<Ruby>{});
        Click(Id::ShowOriginal);
        // Uncovered, the line is 紫陽花はあじさいと読む: the answer takes places 4 to 7 and と place 8, so 読
        // is at 9 to 10.
        QCOMPARE(Rubies(), (QList<Ruby>{{0, 3, u"あじさい"_s}, {9, 10, u"よ"_s}}));
    }

    void itemsShownAsTheyAreHaveTheirBracketedWordsForAnswers()
    {
        Store(u"DispMode"_s, 1);
        Store(u"Readings"_s, 1);
        OpenWithReader(Capital + Open + Tokyo + Close + "\r\n");
        QCOMPARE(Text(Id::ItemText), Sjis(Capital + Open + Tokyo + Close + "\n"));
        // Here the brackets stay in the text and 「 takes place 3, so 東京 is at 4 to 6 and not at 3
        // to 5 as on an uncovered card.
        QCOMPARE(Rubies(), (QList<Ruby>{{4, 6, u"とうきょう"_s}}));
    }

    void bothEncodingsAreReadAlike()
    {
        Store(u"Readings"_s, 2);
        OpenWithReader(Capital + Open + Tokyo + Close + Desu + "\r\n");
        Click(Id::ShowOriginal);
        const QList<Ruby> shiftJis = Rubies();
        OpenWithReader("首都は「東京」です\r\n", u"utf8.txt"_s);
        Click(Id::ShowOriginal);
        // Places count characters, not bytes. 首都 is four bytes in Shift_JIS and six in UTF-8, yet
        // must be 0 to 2 in both.
        QCOMPARE(Rubies(), shiftJis);
        // Two empty lists would also be equal, so the number is checked as well.
        QCOMPARE(Rubies().size(), 2);
    }

    void theReadingsKeyTurnsThemOffAndOnAgain()
    {
        // ReadingsOn holds the mode the key returns to, while Readings holds the one in force.
        // With only ReadingsOn stored the card opens without readings.
        Store(u"ReadingsOn"_s, 1);
        OpenWithReader(Capital + Open + Tokyo + Close + "\r\n");
        QVERIFY(!Painter().HasRubyLine());
        QTest::keyClick(m_card.get(), Qt::Key_Y);
        QCOMPARE(Stored(u"Readings"_s).toInt(), 1); // on as the options last had it
        QVERIFY(Painter().HasRubyLine());
        Click(Id::ShowOriginal);
        QCOMPARE(Rubies(), (QList<Ruby>{{3, 5, u"とうきょう"_s}}));
        QTest::keyClick(m_card.get(), Qt::Key_Y);
        QCOMPARE(Stored(u"Readings"_s).toInt(), 0);
        QCOMPARE(Rubies(), QList<Ruby>{});
        QVERIFY(!Painter().HasRubyLine());
    }

    void aMissingAnalyserIsToldOnceAndTheCardGoesOn_data()
    {
        QTest::addColumn<reading::LoadProblem>("problem");
        QTest::addColumn<reading::DictionaryFault>("fault");
        QTest::addColumn<QString>("message");
        const auto unusable = [](const QString &reason) {
            return res::LoadString(res::StringId::ReadingsDictionaryUnusable).arg(reason);
        };
        QTest::newRow("library") << reading::LoadProblem::LibraryMissing
                                 << reading::DictionaryFault::None
                                 << res::LoadString(res::StringId::ReadingsNeedPackages)
                                        .arg(u"libmecab2 mecab-ipadic-utf8"_s);
        QTest::newRow("dictionary")
            << reading::LoadProblem::DictionaryMissing << reading::DictionaryFault::None
            << res::LoadString(res::StringId::ReadingsNeedPackages)
                   .arg(u"libmecab2 mecab-ipadic-utf8"_s);
        // With no particular fault given, the reason shown is the loader's own Detail text.
        QTest::newRow("unusable dictionary")
            << reading::LoadProblem::DictionaryUnusable << reading::DictionaryFault::None
            << unusable(u"not here"_s);
        // The file and the reason are named.
        QTest::newRow("truncated dictionary")
            << reading::LoadProblem::DictionaryUnusable << reading::DictionaryFault::Truncated
            << unusable(res::LoadString(res::StringId::DictionaryTruncated)
                            .arg(u"/dic/sys.dic"_s, u"1000"_s, u"49202279"_s));
        QTest::newRow("dictionary in another encoding")
            << reading::LoadProblem::DictionaryUnusable << reading::DictionaryFault::WrongEncoding
            << unusable(res::LoadString(res::StringId::DictionaryWrongEncoding)
                            .arg(u"/dic/sys.dic"_s, u"EUC-JP"_s));
        QTest::newRow("dictionary that fails the trial")
            << reading::LoadProblem::DictionaryUnusable << reading::DictionaryFault::TrialFailed
            << unusable(
                   res::LoadString(res::StringId::DictionaryTrialFailed).arg(u"/dic/sys.dic"_s));
    }

    void aMissingAnalyserIsToldOnceAndTheCardGoesOn()
    {
        QFETCH(reading::LoadProblem, problem);
        QFETCH(reading::DictionaryFault, fault);
        QFETCH(QString, message);
        m_problem = problem;
        // The same record serves all rows. The fault decides which of its fields the message
        // names: path and both numbers, path and encoding, or the path alone.
        m_fault = {fault, "/dic/sys.dic", 1000, 49202279, "EUC-JP"};
        Store(u"Readings"_s, 2);
        // Queued before the card opens, because with readings stored on the message already comes
        // up while it is opening.
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        OpenWithReader(ThreeItems());
        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text, message);
        QCOMPARE(Text(Id::ItemText), Sjis(Capital + Square + Square + "\n"));
        // After the failure no room is kept for readings, although the stored mode still asks for
        // them.
        QVERIFY(!Painter().HasRubyLine());

        Click(Id::Next);
        Click(Id::ShowOriginal);
        // Two presses, so that whichever way the key switches, one of them asks for readings.
        // Neither may load again or repeat the message.
        QTest::keyClick(m_card.get(), Qt::Key_Y);
        QTest::keyClick(m_card.get(), Qt::Key_Y);
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::MessageBox).size(), 1);
        QCOMPARE(m_loads, 1);
        QCOMPARE(Rubies(), QList<Ruby>{});
    }

    void theReadingsKeyStoresNothingWhileTheAnalyserFails()
    {
        // Stored on, a dictionary that crashed the analyser would have
        // ended every later start.
        m_problem = reading::LoadProblem::DictionaryUnusable;
        m_fault = {reading::DictionaryFault::TrialFailed, "/dic", 0, 0, {}};
        Store(u"Readings"_s, 0);
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        // Readings are stored off, so opening loads nothing; the first key press causes the load
        // and its message.
        OpenWithReader(Capital + Open + Tokyo + Close + "\r\n");
        QTest::keyClick(m_card.get(), Qt::Key_Y);
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::MessageBox).size(), 1);
        QCOMPARE(Stored(u"Readings"_s).toInt(), 0);
        QCOMPARE(m_settings->Readings, 0);
        QVERIFY(!Painter().HasRubyLine());
        QTest::keyClick(m_card.get(), Qt::Key_Y);
        // The second press must not store them on either, and the counts below show that it does
        // so without another load or message.
        QCOMPARE(Stored(u"Readings"_s).toInt(), 0);
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::MessageBox).size(), 1);
        QCOMPARE(m_loads, 1);
    }

    void theOptionsStoreReadingsOnOnlyWhenTheAnalyserReads_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("analyser reads") << false;
        QTest::newRow("analyser fails") << true;
    }

    void theOptionsStoreReadingsOnOnlyWhenTheAnalyserReads()
    {
        QFETCH(bool, fails);
        if (fails) {
            m_problem = reading::LoadProblem::DictionaryUnusable;
            // An answer is queued only in the row where a message is expected.
            m_platform->queueMessageAnswer(MessageAnswer::Ok);
        }
        OpenWithReader(Capital + Open + Tokyo + Close + "\r\n");
        // Both answers to modal dialogs are queued before the click on Options. The first is still
        // running when its click on the study options opens the second dialog, so the order of
        // queueing matters.
        m_platform->queueRunModal([](QDialog &options) {
            ControlOf<QAbstractButton>(options, res::OptionControl::StudyOptions)->click();
            ControlOf<QAbstractButton>(options, res::IdOk)->click();
            return options.result();
        });
        m_platform->queueRunModal([](QDialog &study) {
            // The third entry, index 2, is the whole-card mode, stored as 2.
            ControlOf<QComboBox>(study, res::StudyOptionControl::Readings)->setCurrentIndex(2);
            ControlOf<QAbstractButton>(study, res::IdOk)->click();
            return study.result();
        });
        QTest::mouseClick(Button(Id::Options), Qt::LeftButton);
        QCOMPARE(Stored(u"Readings"_s).toInt(), fails ? 0 : 2);
        // The chosen mode is remembered even when the analyser fails; only Readings, the mode in
        // force, stays 0.
        QCOMPARE(Stored(u"ReadingsOn"_s).toInt(), 2);
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::MessageBox).size(), fails ? 1 : 0);
        QCOMPARE(Painter().HasRubyLine(), !fails);
    }

    void checkFilesKeepTheItemsBytes()
    {
        // The same marks with readings on and off write the same bytes.
        QByteArray written[2];
        // Mode 2 collects its bytes in written[0] and mode 0 in written[1], through the index
        // readings == 0.
        for (const int readings : {2, 0}) {
            Store(u"Readings"_s, readings);
            Store(u"Strip"_s, 1);
            // The names of the check files follow the date: 12 May 1998 gives 980512. The fixed
            // time keeps both passes alike in anything taken from the clock.
            m_platform->setNow(QDateTime(QDate(1998, 5, 12), QTime(14, 5, 9)));
            OpenWithReader(Capital + Open + Tokyo + Close + Desu + "\r\n");
            Click(Id::ShowOriginal);
            Click(Id::AddToCheckFile);
            // The card is gone before its files are read and removed.
            m_card.reset();
            for (const char *name : {"CK980512.TXT", "TX980512.TXT"}) {
                QFile file(Path(name));
                QVERIFY(file.open(QIODevice::ReadOnly));
                written[readings == 0] += file.readAll();
                // Removed so that the second pass starts without the files of the first.
                QVERIFY(file.remove());
            }
        }
        // Guards against two empty results comparing equal, and shows that the brackets reach the
        // files although the uncovered card leaves them out.
        QVERIFY(written[0].contains(QByteArray(Open + Tokyo + Close)));
        QCOMPARE(written[0], written[1]);
    }
};

// The test class is declared in this source file, so the output of moc has to be included below.
QTEST_MAIN(CardReadingsTest)
#include "CardReadingsTest.moc"
