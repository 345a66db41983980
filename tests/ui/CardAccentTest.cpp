// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"

#include "ui/ItemTextPainter.h"

using namespace Qt::StringLiterals;

namespace {

// Reads 首都 and 東京, gives 首都 the accent 1 of 2 morae and 東京 0 of 4,
// and remembers every text it was asked about.
class AccentWords final : public reading::ReadingAnalyser
{
public:
    explicit AccentWords(QStringList &asked)
        : m_asked(asked)
    {}

    std::vector<reading::KanjiReading> ReadingsOf(std::string_view text) override
    {
        return Find<reading::KanjiReading>(
            text, [](std::size_t begin, std::size_t end, std::string_view kana, int, int) {
                return reading::KanjiReading{begin, end, std::string(kana)};
            });
    }

    std::vector<reading::WordAccent> AccentsOf(std::string_view text) override
    {
        m_asked.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return Find<reading::WordAccent>(
            text, [](std::size_t begin, std::size_t end, std::string_view, int type, int morae) {
                return reading::WordAccent{begin, end, type, morae};
            });
    }

private:
    template<typename T, typename Make>
    static std::vector<T> Find(std::string_view text, Make make)
    {
        struct Word
        {
            std::string_view written, kana;
            int type, morae;
        };
        static const Word Words[] = {{"首都", "しゅと", 1, 2}, {"東京", "とうきょう", 0, 4}};
        std::vector<T> found;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t length = 1;
            for (const Word &word : Words) {
                if (text.substr(i, word.written.size()) == word.written) {
                    found.push_back(
                        make(i, i + word.written.size(), word.kana, word.type, word.morae));
                    length = word.written.size();
                    break;
                }
            }
            i += length;
        }
        return found;
    }

    QStringList &m_asked;
};

} // namespace

// The pitch accent over the words the learner can see, in the room of the readings.
class CardAccentTest : public CardWindowFixture
{
    Q_OBJECT

    QStringList m_asked;

    void OpenWithAccents(int accent)
    {
        WriteFile(u"deck.txt"_s, Capital + Open + Tokyo + Close + "\r\n");
        StoreDeck(Path(u"deck.txt"_s));
        Store(u"Readings"_s, 2);
        Store(u"Accent"_s, accent);
        m_settings = std::make_unique<Settings>();
        m_store = std::make_unique<SettingsStore>();
        m_card = std::make_unique<CCardDlg>(*m_settings, *m_store, *m_platform);
        m_card->UseReadingAnalyser([this] {
            reading::LoadedAnalyser loaded;
            loaded.Analyser = std::make_unique<AccentWords>(m_asked);
            return loaded;
        });
        m_card->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_card.get()));
        m_card->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
        m_card->OnRedisplay(); // read again, now with the analyser given
    }

    ItemTextPainter &Painter() const { return m_card->TextPainter(); }

private Q_SLOTS:
    void init()
    {
        CardWindowFixture::init();
        m_asked.clear();
    }

    void onlyTheWordsInViewCarryTheirAccent()
    {
        OpenWithAccents(1);
        // 首都は□□: the hidden word has none, and is never analysed.
        QCOMPARE(Painter().Accents(), (QList<Accent>{{0, 2, 1, 2}}));
        for (const QString &asked : std::as_const(m_asked))
            QVERIFY2(!asked.contains(u"東京"_s), qPrintable(asked));
        const int height = Painter().TextHeight();
        const QList<QLineF> hidden = Painter().AccentLines();
        // 首都, accent 1: high over the first mora, and the fall after it.
        QCOMPARE(hidden.size(), 2);

        QTest::keyClick(m_card.get(), Qt::Key_Period);
        QCOMPARE(Painter().Accents(), (QList<Accent>{{0, 2, 1, 2}, {3, 5, 0, 4}}));
        // 東京, accent 0: high from the second mora to the end, no fall.
        const QList<QLineF> lines = Painter().AccentLines();
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[2].dy() == 0 && lines[2].x2() > lines[2].x1());
        // In the room of the readings, above the text's first line: the
        // text takes no more room for them.
        QCOMPARE(Painter().TextHeight(), height);
        for (const QLineF &line : lines)
            QVERIFY(line.y1() >= 0 && line.y2() < Painter().PlacedReadings().front().Origin.y());
    }

    void theOptionOffDrawsNoAccentAndTakesNoOtherRoom()
    {
        OpenWithAccents(0);
        QTest::keyClick(m_card.get(), Qt::Key_Period);
        QVERIFY(Painter().Accents().isEmpty());
        QVERIFY(Painter().AccentLines().isEmpty());
        const int without = Painter().TextHeight();
        m_settings->Accent = 1;
        m_card->OnRedisplay();
        QTest::keyClick(m_card.get(), Qt::Key_Period);
        QVERIFY(!Painter().AccentLines().isEmpty());
        QCOMPARE(Painter().TextHeight(), without);
    }
};

QTEST_MAIN(CardAccentTest)
#include "CardAccentTest.moc"
