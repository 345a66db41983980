// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"
#include "dialogs/CConvertDlg.h"
#include "reading/MecabAnalyser.h"
#include "reviewstore/ReviewStore.h"
#include "strings/Language.h"
#include "study/DictionaryTrial.h"
#include "support/Palettes.h"
#include "support/ReviewDatabase.h"
#include "templates/ContextMenuTemplate.h"
#include "templates/OptionDialogTemplate.h"
#include "ui/ItemTextPainter.h"
#include "widgets/MenuBuilder.h"
#include "WindowPictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStringEncoder>

#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(res::Language)

namespace {

// A deck of ten facts in Shift-JIS, as a learner would keep it.
QByteArray GeographyDeck()
{
    const QString text = u"; 地理\r\n"
                         u"日本でいちばん高い山は「富士山」で、標高は3776メートルです。\r\n"
                         u"日本でいちばん長い川は「信濃川」です。\r\n"
                         u"日本でいちばん広い湖は滋賀県にある「琵琶湖」です。\r\n"
                         u"日本の都道府県の数は「47」です。\r\n"
                         u"北海道の道庁所在地は「札幌市」です。\r\n"
                         u"\r\n"
                         u"沖縄県の県庁所在地は「那覇市」です。\r\n"
                         u"四国でいちばん高い山は「石鎚山」です。\r\n"
                         u"日本でいちばん大きい島は「本州」、次は「北海道」です。\r\n"
                         u"関門海峡は「本州」と「九州」を隔てています。\r\n"
                         u"東京湾に注ぐ川の一つは「多摩川」です。\r\n"_s;
    QStringEncoder encoder("windows-31j");
    return encoder.encode(text);
}

// Wednesday 10 June 2026, noon, UTC: the study record's today.
QDateTime Now()
{
    return {QDate(2026, 6, 10), QTime(12, 0), Qt::UTC};
}

} // namespace

// Every window of the program drawn exactly as in its reference picture: the
// card window on a deck with an item hidden and uncovered, the progress bar
// some way along and readings off, every secondary dialog over it, the
// context menu and the study record. Each is opened the way the program
// opens it, through the scripted platform.
class ScreenshotTest : public CardWindowFixture
{
    Q_OBJECT

public:
    ScreenshotTest()
        : m_pictures(QStringLiteral(SCREENSHOT_REFERENCES), QStringLiteral(SCREENSHOT_OUTPUT))
    {}

private:
    WindowPictures m_pictures;
    QString m_folderBefore;
    QPalette m_paletteBefore;
    QFont m_fontBefore;

    // The card window on the geography deck, a few items in. The deck is
    // named relative to the current folder, so the path shown is the same
    // in every run.
    void OpenGeography(int itemsIn)
    {
        WriteFile(u"define.txt"_s, GeographyDeck());
        StoreDeck(u"define.txt"_s);
        ShowCard();
        for (int i = 0; i < itemsIn; ++i)
            m_card->OnNext();
    }

    // Queues a modal run that checks the dialog's picture, runs then, if
    // given, and ends the dialog with Cancel. The picture is taken at size,
    // if given, as on a screen that holds the window whole.
    void QueuePicture(const QString &name, std::function<void(QDialog &)> then = {},
                      QSize size = {})
    {
        m_platform->queueRunModal([this, name, then, size](QDialog &dialog) {
            if (size.isValid())
                dialog.resize(size);
            dialog.show();
            m_pictures.Check(&dialog, name);
            if (then)
                then(dialog);
            dialog.hide();
            return int(QDialog::Rejected);
        });
    }

    static QAbstractButton *DialogButton(QDialog &dialog, int id)
    {
        return dialog.findChild<QAbstractButton *>(QString::number(id), Qt::FindDirectChildrenOnly);
    }

private Q_SLOTS:
    void init()
    {
        CardWindowFixture::init();
        res::SetLanguage(res::Language::Japanese);
        m_folderBefore = QDir::currentPath();
        m_paletteBefore = QApplication::palette();
        m_fontBefore = QApplication::font();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        m_platform->setNow(Now());
        Store(u"Readings"_s, 0);
        m_pictures.clearFailures();
    }

    void cleanup()
    {
        QDir::setCurrent(m_folderBefore);
        QApplication::setPalette(m_paletteBefore);
        QApplication::setFont(m_fontBefore);
        CardWindowFixture::cleanup();
        QVERIFY2(m_pictures.failures().isEmpty(), qPrintable(m_pictures.failures().join(u'\n')));
    }

    void cardWindow()
    {
        OpenGeography(3);
        m_pictures.Check(m_card.get(), u"card-hidden"_s);
        Button(Id::ShowOriginal)->click();
        m_pictures.Check(m_card.get(), u"card-uncovered"_s);
        m_card->OnNext();
        m_pictures.Check(m_card.get(), u"card-next"_s);
    }

    void cardWindowInAutomaticDisplay()
    {
        OpenGeography(6);
        m_platform->queueStartTimer(true);
        Button(Id::AutoManual)->click();
        m_pictures.Check(m_card.get(), u"card-automatic"_s);
        Button(Id::AutoManual)->click();
    }

    // The pictures with words in the interface's language: the header's
    // cheer and the display-mode picture, by hand and by itself.
    void cardWindowInEveryLanguage_data()
    {
        QTest::addColumn<res::Language>("language");
        QTest::newRow("en") << res::Language::English;
        QTest::newRow("zh_CN") << res::Language::SimplifiedChinese;
    }

    void cardWindowInEveryLanguage()
    {
        QFETCH(res::Language, language);
        res::SetLanguage(language);
        OpenGeography(3);
        m_pictures.Check(m_card.get(), u"card-hidden-"_s + language.name());
        m_platform->queueStartTimer(true);
        Button(Id::AutoManual)->click();
        m_pictures.Check(m_card.get(), u"card-automatic-"_s + language.name());
        Button(Id::AutoManual)->click();
    }

    // Readings over the whole card: none on the line while a word of it is
    // hidden, the room for them alone; all of them once it is uncovered.
    // Drawn with the dictionary the scripts install.
    void cardWindowWithReadings()
    {
        // The dictionaries tried by the real program, as at its first start:
        // the verdicts are what the card then reads.
        const DictionaryTrial trial = DictionaryTrial::OfProgram(QStringLiteral(BUILT_PROGRAM));
        for (const reading::MecabDictionary &dictionary : reading::MecabDictionaries())
            trial(dictionary.Folder);
        Store(u"Readings"_s, 2);
        OpenGeography(0);
        if (!m_card->TextPainter().HasRubyLine())
            QSKIP("no readings: the analyser or its dictionary is not installed");
        m_pictures.Check(m_card.get(), u"card-readings-hidden"_s);
        Button(Id::ShowOriginal)->click();
        m_pictures.Check(m_card.get(), u"card-readings-uncovered"_s);
    }

    void optionDialogs()
    {
        OpenGeography(0);
        QueuePicture(u"options"_s, [](QDialog &options) {
            DialogButton(options, res::OptionControl::StudyOptions)->click();
            DialogButton(options, res::OptionControl::Version)->click();
        });
        QueuePicture(u"study-options"_s);
        QueuePicture(u"version"_s);
        Button(Id::Options)->click();
    }

    void deleteFileDialog()
    {
        OpenGeography(0);
        QueuePicture(u"delete-file"_s);
        Button(Id::DeleteFile)->click();
    }

    void itemNumberDialog()
    {
        OpenGeography(10); // a full pass, back at the first item
        QueuePicture(u"item-number"_s);
        Button(Id::GoToNumber)->click();
    }

    void conversionDialog()
    {
        OpenGeography(0);
        CConvertDlg convert(*m_platform, m_card.get());
        convert.show();
        m_pictures.Check(&convert, u"conversion"_s);
    }

    void contextMenu()
    {
        OpenGeography(0);
        const std::unique_ptr<QMenu> menu(
            res::MenuBuilder::build(res::ContextMenuTemplate(), m_card.get()));
        menu->popup(m_card->mapToGlobal(QPoint(40, 40)));
        m_pictures.Check(menu.get(), u"context-menu"_s);
    }

    // The desktop's look: a dark palette, a platform font two points larger.
    void UseDesktop(bool dark, int largerFont)
    {
        if (dark)
            QApplication::setPalette(DarkPalette());
        if (largerFont != 0) {
            QFont font = QApplication::font();
            font.setPointSizeF(font.pointSizeF() + largerFont);
            QApplication::setFont(font);
        }
    }

    // The card keeps its own colours on a dark desktop.
    void cardWindowOnADarkDesktop()
    {
        UseDesktop(true, 0);
        OpenGeography(3);
        m_pictures.Check(m_card.get(), u"card-hidden-dark"_s);
    }

    // In Japanese as on a light desktop with the platform's font; in
    // English on a dark desktop, and with a font two points larger.
    void studyRecord_data()
    {
        QTest::addColumn<res::Language>("language");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("largerFont");
        QTest::newRow("study-record") << res::Language::Japanese << false << 0;
        QTest::newRow("study-record-dark-en") << res::Language::English << true << 0;
        QTest::newRow("study-record-larger-font-en") << res::Language::English << false << 2;
    }

    void studyRecord()
    {
        QFETCH(res::Language, language);
        QFETCH(bool, dark);
        QFETCH(int, largerFont);
        res::SetLanguage(language);
        UseDesktop(dark, largerFont);
        // The record is made aside and put where the card window keeps its
        // review store.
        const QString storeFile = ReviewStore::DefaultFilePath();
        ReviewDatabase db;
        QVERIFY2(db.isValid(), qPrintable(db.lastError()));
        const auto at = [](int daysAgo, int hour) {
            return QDateTime(Now().date().addDays(-daysAgo), QTime(hour, 0), Qt::UTC);
        };
        // Three weeks of study, a few lapses, items due over the next days.
        for (int day = 0; day < 21; ++day) {
            for (int i = 0; i < (day * 7) % 11 + 1; ++i)
                QVERIFY(db.addReview(1 + i, at(day, 9), i % 4 == 0 ? 1 : 3, 2));
        }
        QVERIFY(db.addReview(20, at(45, 8), 1, 2));
        for (int i = 0; i < 12; ++i)
            QVERIFY(db.addItem(1 + i, at(-(i % 6), 8).toMSecsSinceEpoch()));
        // Seen last in four decks, two of them with nothing due today.
        QVERIFY(db.Run(u"UPDATE item SET deck_path = '/home/learner/decks/' ||"
                       " CASE WHEN id % 3 = 0 THEN '地理.txt' WHEN id % 3 = 1 THEN 'words.txt'"
                       " ELSE '歴史.txt' END"_s));
        QVERIFY(db.addItem(13, at(3, 8).toMSecsSinceEpoch()));
        QVERIFY(
            db.Run(u"UPDATE item SET deck_path = '/home/learner/old/kana.txt' WHERE id = 13"_s));
        db.database().close();
        QVERIFY(QDir().mkpath(QFileInfo(storeFile).path()));
        QVERIFY(QFile::copy(db.file(), storeFile));

        OpenGeography(0);
        m_platform->setProgramFilePath(QStringLiteral(BUILT_PROGRAM));
        // The offscreen screen is smaller than the window.
        QueuePicture(QString::fromLatin1(QTest::currentDataTag()), {}, QSize(1100, 680));
        m_card->OnStatistics();
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::RunModal).size(), 1);
    }
};

int main(int argc, char *argv[])
{
    WindowPictures::FixEnvironment(QStringLiteral(SCREENSHOT_FONTS),
                                   QStringLiteral(SCREENSHOT_OUTPUT "/fontconfig-cache"));
    QApplication application(argc, argv);
    ScreenshotTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreenshotTest.moc"
