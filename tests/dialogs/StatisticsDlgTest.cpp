// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CStatisticsDlg.h"
#include "dialogs/StudyCalendar.h"
#include "platform/FakePlatform.h"
#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "support/Palettes.h"
#include "support/ReviewDatabase.h"
#include "support/ScratchFileSystem.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDeadlineTimer>
#include <QFile>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QScatterSeries>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QTest>
#include <QTimer>
#include <QTimeZone>
#include <QTreeWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
namespace Id = res::StringId;

// The statistics window, headless, on a store of a few weeks of study and on
// stores with nothing, without tables, or none at all. The clock stands at
// noon on Wednesday 10 June 2026 in Berlin.
class StatisticsDlgTest : public QObject
{
    Q_OBJECT

private:
    // Built from the zone's name, so it depends on the system's time zone data; init checks that
    // it was found before a test uses it.
    static QTimeZone Berlin() { return QTimeZone("Europe/Berlin"); }
    // The fake platform's clock is set to this, so the dates and weekdays the tests expect do not
    // depend on the day they run.
    static QDateTime Now() { return {QDate(2026, 6, 10), QTime(12, 0), Berlin()}; }
    // Counts calendar days and then sets the hour in Berlin, so a change to summer time in between
    // does not move the hour. A negative count lies ahead: DaysAgo(-5, 8) is 15 June at eight.
    static QDateTime DaysAgo(int days, int hour)
    {
        return {Now().date().addDays(-days), QTime(hour, 0), Berlin()};
    }

    // Finds a widget by its object name at whatever depth it sits. The warning puts the missing
    // name in the log, since many callers use the pointer at once and would otherwise stop without
    // a hint.
    template<class T>
    T *Find(CStatisticsDlg &dialog, const QString &name)
    {
        T *found = dialog.findChild<T *>(name);
        if (found == nullptr)
            qWarning("no %s", qPrintable(name));
        return found;
    }
    // The values of the bar set named label in the chart of view.
    static QList<qreal> Bars(QChartView *view, int label)
    {
        for (QAbstractSeries *series : view->chart()->series()) {
            // A chart can also hold lines and points. For those the cast gives null and the loop
            // below runs over an empty list.
            const auto *bars = qobject_cast<QAbstractBarSeries *>(series);
            for (QBarSet *set : bars ? bars->barSets() : QList<QBarSet *>()) {
                // Compares with the text in the language now set, so the label matches only if the
                // dialog was built in that same language.
                if (set->label() == res::LoadString(label)) {
                    QList<qreal> values;
                    for (int i = 0; i < set->count(); ++i)
                        values.append(set->at(i));
                    return values;
                }
            }
        }
        // No set of that name gives an empty list, which the callers notice because they compare
        // the size or the values.
        return {};
    }

    // Today: 2 again, 3 good; yesterday 4 good; three days ago 1 good (of
    // a first review); 40 days ago 1 again of an item seen before. Three
    // items due: one overdue, one today, one in five days.
    void FillStore()
    {
        // The last two numbers are the rating and the state: 1 is again and 3 is good, 0 is a
        // first review and 2 an item seen before. The export writes them in its columns
        // review_rating and review_state.
        QVERIFY(m_db->addReview(1, DaysAgo(0, 9), 1, 2));
        QVERIFY(m_db->addReview(2, DaysAgo(0, 9), 1, 2));
        for (int i = 0; i < 3; ++i)
            QVERIFY(m_db->addReview(3 + i, DaysAgo(0, 10), 3, 2));
        for (int i = 0; i < 4; ++i)
            QVERIFY(m_db->addReview(1 + i, DaysAgo(1, 20), 3, 2));
        QVERIFY(m_db->addReview(6, DaysAgo(3, 8), 3, 0));
        // Forty days before 10 June is 1 May: outside the month of bars, inside the year, and in
        // another month for the retention line.
        QVERIFY(m_db->addReview(6, DaysAgo(40, 8), 1, 2));
        // Times when the items fall due: 8 June, today at six in the evening and 15 June. The
        // second is still ahead at noon but belongs to today.
        QVERIFY(m_db->addItem(1, DaysAgo(2, 8).toMSecsSinceEpoch()));
        QVERIFY(m_db->addItem(2, DaysAgo(0, 18).toMSecsSinceEpoch()));
        QVERIFY(m_db->addItem(3, DaysAgo(-5, 8).toMSecsSinceEpoch()));
    }

    // Exports to path, which fails: the message boxes shown, answered.
    QList<FakePlatform::Call> ExportFailing(CStatisticsDlg &dialog, const QString &path)
    {
        // Both answers are queued before the click, since the export asks for the file at once and
        // its message box appears while this function waits.
        m_platform->queueSaveFile(path);
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        Find<QAbstractButton>(dialog, u"export"_s)->click();
        // The export goes on after the click returns, and the wait keeps the event loop turning
        // until it is over. If it does not end in time, the empty list makes the caller's check
        // for one box fail.
        if (!QTest::qWaitFor([&dialog] { return !dialog.ExportRunning(); }))
            return {};
        return m_platform->callsOf(FakePlatform::Kind::MessageBox);
    }

    // A log of that many reviews, and out/revlog.csv in the store's folder
    // holding EarlierExport, chosen as the file of the next export.
    static constexpr QByteArrayView EarlierExport = "the earlier export\n";
    bool LongLogAndEarlierExport(int reviews)
    {
        const QString folder = m_db->folder() + u"/out"_s;
        QFile file(folder + u"/revlog.csv"_s);
        // The order of the conditions matters: the folder has to exist before the file in it can
        // be opened for writing.
        if (!m_db->addReviews(reviews, 1767225600000, 1000) || !QDir().mkpath(folder) ||
            !file.open(QIODevice::WriteOnly) ||
            file.write(EarlierExport.toByteArray()) != EarlierExport.size())
            return false;
        // Queued only when the preparation succeeded. The file is closed as the function returns,
        // so the earlier export is complete on disk before an export starts.
        m_platform->queueSaveFile(file.fileName());
        return true;
    }

    // The review store in a folder of its own, which also takes the exported files. The dialogs
    // get the name of its connection, not this object.
    std::unique_ptr<ReviewDatabase> m_db;
    std::unique_ptr<FakePlatform> m_platform;

private Q_SLOTS:
    // Sets the language anew for each test and data row, because several tests here switch it and
    // leave it switched.
    void init()
    {
        res::SetLanguage(res::Language::Japanese);
        QVERIFY(Berlin().isValid());
        m_db = std::make_unique<ReviewDatabase>();
        QVERIFY2(m_db->isValid(), qPrintable(m_db->lastError()));
        m_platform = std::make_unique<FakePlatform>();
        m_platform->setNow(Now());
    }
    void cleanup()
    {
        // Dialogs are locals of the tests and are already destroyed here, so the database and the
        // platform can be given up without one still using them.
        QVERIFY(m_platform->unscriptedCalls().isEmpty());
        m_db.reset();
        m_platform.reset();
    }

    void showsTheRecord();
    void switchesBetweenAMonthAndAYear();
    void paintsTheCalendarOffscreen();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void emptyStoreShowsEmptyPicturesAndALine();
    void noStoreSaysSo();
    void unreadableStoreNamesTheFileAndTheReason();
    void speaksEnglishOnAnEnglishDesktop();
    void namesDaysInChineseOnAChineseDesktop();
    void exportWritesTheChosenFile();
    void exportCancelledWritesNothing();
    void listsTheDecksReviewed();
    void closingTheWindowStopsTheExport();
    void exportRunsBehindTheWindow_data();
    void exportRunsBehindTheWindow();
    void exportThatFailsNamesTheFile();
    void exportThatFailsKeepsTheEarlierFile_data();
    void exportThatFailsKeepsTheEarlierFile();
    void calendarLevels_data();
    void calendarLevels();
    void calendarPlacesDaysInWeeks();
    void followsThePalette_data();
    void followsThePalette();
    void labelsUnderTheBarsAreNeverCut_data();
    void labelsUnderTheBarsAreNeverCut();
};

void StatisticsDlgTest::showsTheRecord()
{
    FillStore();
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);

    QCOMPARE(dialog.objectName(), u"CStatisticsDlg"_s);
    QCOMPARE(dialog.windowTitle(), u"学習の記録"_s);
    QVERIFY(dialog.Record());
    // Five reviews today, two of them forgotten, and two items due: the overdue one counts as due
    // today along with the one for this evening.
    QCOMPARE(Find<QLabel>(dialog, u"summary"_s)->text(),
             res::LoadString(Id::TodaySummary).arg(5).arg(2).arg(2));

    auto *reviews = Find<QChartView>(dialog, u"reviewsChart"_s);
    const QList<qreal> again = Bars(reviews, Id::Again);
    const QList<qreal> good = Bars(reviews, Id::Good);
    QCOMPARE(again.size(), CStatisticsDlg::MonthDays);
    QCOMPARE(good.size(), CStatisticsDlg::MonthDays);
    // One bar for each day, the oldest first and today last. With 30 bars, 26 to 29 are three days
    // ago, two days ago, yesterday and today, hence one good review, none, four and three.
    QCOMPARE(again.mid(26), (QList<qreal>{0, 0, 0, 2}));
    QCOMPARE(good.mid(26), (QList<qreal>{1, 0, 4, 3}));

    const QList<qreal> due = Bars(Find<QChartView>(dialog, u"forecastChart"_s), Id::Due);
    QCOMPARE(due.size(), 30);
    // The forecast starts with today and has no bar for the past: the overdue item is added to
    // today's, which makes 2, and the item due in five days is at index 5.
    QCOMPARE(due.mid(0, 6), (QList<qreal>{2, 0, 0, 0, 0, 1}));

    // May: 1 again of 1; June: 7 good of 9 (the first review left out).
    auto *retention = Find<QChartView>(dialog, u"retentionChart"_s);
    const auto *line = qobject_cast<QLineSeries *>(retention->chart()->series().value(0));
    QVERIFY(line);
    // The last month is at 11 and the one before at 10. June has 2 again and 7 good, and 7 of 9 is
    // 77.8 percent to one decimal. Months without reviews give no point rather than a zero.
    QCOMPARE(line->points(), (QList<QPointF>{{10, 0}, {11, 77.8}}));
    QVERIFY(qobject_cast<QScatterSeries *>(retention->chart()->series().value(1)));

    // Today and yesterday make a streak of 2, as there is nothing two days ago. Days with reviews
    // are today, yesterday, three and forty days ago: 4.
    QCOMPARE(Find<QLabel>(dialog, u"streak"_s)->text(),
             res::LoadString(Id::StreakWithToday).arg(2) + u'\n' +
                 res::LoadString(Id::DaysStudied).arg(4));
    auto *calendar = Find<StudyCalendar>(dialog, u"calendar"_s);
    QCOMPARE(calendar->CountOn(Now().date()), 5);
    // The calendar reaches back further than the month shown in the bars, so it counts this review
    // although the bars leave it out.
    QCOMPARE(calendar->CountOn(Now().date().addDays(-40)), 1);
    QVERIFY(Find<QAbstractButton>(dialog, u"export"_s)->isEnabled());
}

// Switching the range must fill the existing chart again: the same view is read before and after,
// and the way back to the month is checked as well.
void StatisticsDlgTest::switchesBetweenAMonthAndAYear()
{
    FillStore();
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    auto *reviews = Find<QChartView>(dialog, u"reviewsChart"_s);
    auto *year = Find<QAbstractButton>(dialog, u"yearRange"_s);
    auto *month = Find<QAbstractButton>(dialog, u"monthRange"_s);
    QVERIFY(month->isChecked());

    year->click();
    QCOMPARE(dialog.ReviewRange(), ReviewStatistics::YearDays);
    QList<qreal> again = Bars(reviews, Id::Again);
    QCOMPARE(again.size(), ReviewStatistics::YearDays);
    // Today is at YearDays - 1, so forty days earlier is at YearDays - 41. For a year of 365 days
    // that is index 324.
    QCOMPARE(again.at(ReviewStatistics::YearDays - 41), 1.0); // 40 days ago
    QCOMPARE(again.last(), 2.0);

    month->click();
    QCOMPARE(dialog.ReviewRange(), CStatisticsDlg::MonthDays);
    QCOMPARE(Bars(reviews, Id::Again).size(), CStatisticsDlg::MonthDays);
}

// The sizes expected leave 16 pixels of the width and 48 of the height free, up to 1100 by 680. In
// the second row 740 - 48 = 692 is above 680, so the height stays 680; in the third, 570 - 48
// gives 522.
void StatisticsDlgTest::fitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("a large screen: all at once") << QSize(1920, 1080) << QSize(1100, 680) << false;
    QTest::newRow("1024 x 768: the pictures scroll")
        << QSize(1024, 740) << QSize(1008, 680) << true;
    QTest::newRow("800 x 600") << QSize(800, 570) << QSize(784, 522) << true;
}

void StatisticsDlgTest::fitsTheScreen()
{
    // The calendar alone is some 700 pixels wide: on a small screen the
    // window keeps to the screen and its pictures scroll, so that the
    // learner reaches every one of them.
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(bool, scrolls);
    FillStore();
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    // Given the room directly instead of a real screen, so the result does not depend on the
    // machine. It comes before show, so the window appears at its final size.
    dialog.FitWithin(screen);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), window);
    auto *area = Find<QScrollArea>(dialog, u"picturesArea"_s);
    QVERIFY(area != nullptr);
    // A scroll bar has a maximum above 0 only when the contents are wider than the area showing
    // them.
    QCOMPARE(area->horizontalScrollBar()->maximum() > 0, scrolls);
    // Scrolled to its end, the area shows the calendar's last day.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    auto *calendar = Find<StudyCalendar>(dialog, u"calendar"_s);
    // The cell is in the calendar's own coordinates. It is moved into those of the viewport, where
    // it must lie wholly inside, not just touch the edge.
    const QRect today = calendar->CellRect(Now().date());
    const QRect shown(calendar->mapTo(area->viewport(), today.topLeft()), today.size());
    QVERIFY(area->viewport()->rect().contains(shown));
}

void StatisticsDlgTest::paintsTheCalendarOffscreen()
{
    FillStore();
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *calendar = Find<StudyCalendar>(dialog, u"calendar"_s);
    // The picture is in device pixels while CellRect counts in the widget's units, so the centre
    // of a cell is multiplied by the pixel ratio. At a ratio of 2, a centre at 10, 10 is read at
    // 20, 20.
    const QImage picture = calendar->grab().toImage();
    const auto shade = [&](const QDate &day) {
        const QPoint centre = calendar->CellRect(day).center() * calendar->devicePixelRatioF();
        return picture.pixelColor(centre);
    };
    const QDate today = Now().date();
    // Levels go by quarters of the busiest day, rounded up. With 5 as the busiest, 4 reviews are
    // more than three quarters and reach level 4, and 1 review is a fifth and gets level 1.
    QCOMPARE(shade(today), calendar->LevelColour(4));             // 5, the busiest
    QCOMPARE(shade(today.addDays(-1)), calendar->LevelColour(4)); // 4 of 5
    QCOMPARE(shade(today.addDays(-3)), calendar->LevelColour(1)); // 1 of 5
    QCOMPARE(shade(today.addDays(-2)), calendar->LevelColour(0));
    // The oldest day in the calendar is painted like other days without reviews and is not left
    // blank.
    QCOMPARE(shade(today.addDays(-364)), calendar->LevelColour(0));
    // The charts paint too, each in its view.
    for (const QString &name : {u"reviewsChart"_s, u"forecastChart"_s, u"retentionChart"_s}) {
        auto *view = Find<QChartView>(dialog, name);
        QVERIFY(view->isVisible());
        QVERIFY(!view->grab().isNull());
    }
}

void StatisticsDlgTest::emptyStoreShowsEmptyPicturesAndALine()
{
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    // A store that has its tables but no rows counts as read; only the pictures are empty.
    QVERIFY(dialog.Record());
    QCOMPARE(Find<QLabel>(dialog, u"summary"_s)->text(), res::LoadString(Id::NoReviewsYet));
    const QList<qreal> good = Bars(Find<QChartView>(dialog, u"reviewsChart"_s), Id::Good);
    // The lists keep their full length and hold zeros, so the charts show the same days as with
    // data.
    QCOMPARE(good, QList<qreal>(CStatisticsDlg::MonthDays, 0));
    QCOMPARE(Bars(Find<QChartView>(dialog, u"forecastChart"_s), Id::Due), QList<qreal>(30, 0));
    const auto *line = qobject_cast<QLineSeries *>(
        Find<QChartView>(dialog, u"retentionChart"_s)->chart()->series().value(0));
    // A month without reviews has no share to show, so the line has no points at all instead of a
    // row of zeros.
    QVERIFY(line && line->points().isEmpty());
    QCOMPARE(Find<QLabel>(dialog, u"streak"_s)->text(),
             res::LoadString(Id::NoStreak) + u'\n' + res::LoadString(Id::DaysStudied).arg(0));
    QVERIFY(Find<QAbstractButton>(dialog, u"export"_s)->isEnabled());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

// No name at all and the name of a connection that does not exist are treated alike: the window
// opens, says that there is no store and leaves the export disabled, while the charts keep their
// days.
void StatisticsDlgTest::noStoreSaysSo()
{
    for (const QString &connectionName : {QString(), u"nothing"_s}) {
        CStatisticsDlg dialog(connectionName, *m_platform);
        QVERIFY(!dialog.Record());
        QCOMPARE(Find<QLabel>(dialog, u"summary"_s)->text(), res::LoadString(Id::NoReviewStore));
        QVERIFY(!Find<QAbstractButton>(dialog, u"export"_s)->isEnabled());
        QCOMPARE(Bars(Find<QChartView>(dialog, u"reviewsChart"_s), Id::Again).size(),
                 CStatisticsDlg::MonthDays);
        QCOMPARE(Find<StudyCalendar>(dialog, u"calendar"_s)->CountOn(Now().date()), 0);
    }
}

void StatisticsDlgTest::unreadableStoreNamesTheFileAndTheReason()
{
    // The database still opens, but a query on the reviews must fail, which is a different case
    // from having no store.
    QVERIFY(m_db->Run(u"DROP TABLE review"_s));
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    QVERIFY(!dialog.Record());
    const QString summary = Find<QLabel>(dialog, u"summary"_s)->text();
    // Only the first line of the message is compared, as its later lines are checked by what they
    // must contain: the path of the file and the name of the table that is gone.
    QVERIFY2(summary.startsWith(res::LoadString(Id::ReviewStoreUnreadable).section(u'\n', 0, 0)),
             qPrintable(summary));
    QVERIFY2(summary.contains(m_db->file()), qPrintable(summary));
    QVERIFY2(summary.contains(u"review"_s), qPrintable(summary));
}

// The other tests compare with LoadString and would not notice a wrong translation, so this one
// spells out the English sentences, with their numbers and the date in place.
void StatisticsDlgTest::speaksEnglishOnAnEnglishDesktop()
{
    res::SetLanguage(res::Language::English);
    FillStore();
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    QCOMPARE(dialog.windowTitle(), u"Study Record"_s);
    QCOMPARE(Find<QLabel>(dialog, u"summary"_s)->text(),
             u"Today: 5 reviews, 2 of them forgotten. Due today: 2 items."_s);
    QCOMPARE(Find<StudyCalendar>(dialog, u"calendar"_s)->TipFor(Now().date()),
             u"Wednesday, June 10, 2026: 5 reviews"_s);
    QCOMPARE(Bars(Find<QChartView>(dialog, u"reviewsChart"_s), Id::Good).size(),
             CStatisticsDlg::MonthDays);
}

// The weekday has to come in the interface language, not in that of the system the test runs on.
void StatisticsDlgTest::namesDaysInChineseOnAChineseDesktop()
{
    res::SetLanguage(res::Language::SimplifiedChinese);
    FillStore();
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    const auto *calendar = Find<StudyCalendar>(dialog, u"calendar"_s);
    QVERIFY2(calendar->TipFor(Now().date()).startsWith(u"2026年6月10日星期三"_s),
             qPrintable(calendar->TipFor(Now().date())));
    QCOMPARE(calendar->DayLabel(Qt::Monday), u"周一"_s);
}

void StatisticsDlgTest::exportWritesTheChosenFile()
{
    QVERIFY(m_db->addReview(7, 1767225600000, 3, 0));
    QVERIFY(m_db->addReview(7, 1767312000000, 1, 2));
    const QString path = m_db->folder() + u"/mine.csv"_s;
    m_platform->queueSaveFile(path);
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    Find<QAbstractButton>(dialog, u"export"_s)->click();
    // Keeps the event loop running while it checks again and again, which the export needs to
    // report its end to the window. A plain QVERIFY would look only once.
    QTRY_VERIFY(!dialog.ExportRunning());

    // Without a recorded call this is an empty one, so the comparisons below fail instead of
    // reading past the end of the list.
    const FakePlatform::Call call = m_platform->callsOf(FakePlatform::Kind::SaveFile).value(0);
    QCOMPARE(call.owner.data(), &dialog);
    QCOMPARE(call.saveRequest.title, res::LoadString(Id::ExportTitle));
    QCOMPARE(call.saveRequest.filters.value(0).patterns, QStringList{u"*.csv"_s});
    QCOMPARE(call.saveRequest.defaultSuffix, u"csv"_s);
    QVERIFY(call.saveRequest.initialFile.endsWith(u"/revlog.csv"_s));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte: the heading, then a line for each review in order of time, with
    // plain line feeds and 0 for the duration.
    QCOMPARE(file.readAll(), "card_id,review_time,review_rating,review_state,review_duration\n"
                             "7,1767225600000,3,0,0\n"
                             "7,1767312000000,1,2,0\n"_ba);
    QCOMPARE(Find<QLabel>(dialog, u"exportStatus"_s)->text(),
             res::LoadString(Id::Exported).arg(2).arg(path));
    QVERIFY(m_platform->callsOf(FakePlatform::Kind::MessageBox).isEmpty());
}

// The checks follow the click without waiting, since a cancelled chooser must not start an export
// at all.
void StatisticsDlgTest::exportCancelledWritesNothing()
{
    m_platform->queueSaveFile(std::nullopt);
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    Find<QAbstractButton>(dialog, u"export"_s)->click();
    QCOMPARE(m_platform->callsOf(FakePlatform::Kind::SaveFile).size(), 1);
    QVERIFY(m_platform->callsOf(FakePlatform::Kind::MessageBox).isEmpty());
    QVERIFY(Find<QLabel>(dialog, u"exportStatus"_s)->text().isEmpty());
}

// Each deck by its file's name, its whole path on hover, most due first.
void StatisticsDlgTest::listsTheDecksReviewed()
{
    FillStore();
    // Moves the overdue item to a deck of its own. The other two stay in deck.txt, of which only
    // one is due by today, so both decks show 1 and the tie is settled by name.
    QVERIFY(m_db->Run(u"UPDATE item SET deck_path = '/d/地理.txt' WHERE id = 1"_s));
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    auto *decks = Find<QTreeWidget>(dialog, u"decks"_s);
    QCOMPARE(decks->headerItem()->text(0), res::LoadString(Id::DecksReviewed));
    QCOMPARE(decks->headerItem()->text(1), res::LoadString(Id::DueTodayColumn));
    QCOMPARE(decks->topLevelItemCount(), 2);
    // One due in each: by name.
    QCOMPARE(decks->topLevelItem(0)->text(0), u"deck.txt"_s);
    QCOMPARE(decks->topLevelItem(0)->text(1), u"1"_s);
    const QTreeWidgetItem *second = decks->topLevelItem(1);
    QCOMPARE(second->text(0), u"地理.txt"_s);
    QCOMPARE(second->toolTip(0), QDir::toNativeSeparators(u"/d/地理.txt"_s));
    QCOMPARE(second->text(1), u"1"_s);
}

// A window closed while its export runs stops it: the earlier file stays
// as it was and no temporary file is left.
void StatisticsDlgTest::closingTheWindowStopsTheExport()
{
    // The log is this long so that the export is still running when the dialog goes; the check
    // inside the block makes sure of that.
    QVERIFY(LongLogAndEarlierExport(100000));
    const QString folder = m_db->folder() + u"/out"_s;
    const QString path = folder + u"/revlog.csv"_s;
    const QByteArray earlier = EarlierExport.toByteArray();
    {
        CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
        Find<QAbstractButton>(dialog, u"export"_s)->click();
        QVERIFY(dialog.ExportRunning());
    }
    // Hidden files are listed too, so a temporary file whose name starts with a dot would be
    // noticed. This runs after the dialog is destroyed, so the export must have cleaned up by
    // then.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"revlog.csv"_s});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
}

void StatisticsDlgTest::exportRunsBehindTheWindow_data()
{
    QTest::addColumn<bool>("cancel"); // the window's cancel, clicked at once
    QTest::newRow("to the end") << false;
    QTest::newRow("cancelled") << true;
}

// The log is written on a thread of its own: while it is, the window's
// timers fire (a later start's hand-over is served by the same loop), here
// the one that lets the export go on, its progress bar moves to the end,
// and its cancel leaves the earlier file byte for byte with no temporary
// file beside it.
void StatisticsDlgTest::exportRunsBehindTheWindow()
{
    QFETCH(bool, cancel);
    const int reviews = 100000;
    QVERIFY(LongLogAndEarlierExport(reviews));
    const QString folder = m_db->folder() + u"/out"_s;
    const QString path = folder + u"/revlog.csv"_s;
    const QByteArray earlier = EarlierExport.toByteArray();
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    auto *progress = Find<QProgressBar>(dialog, u"exportProgress"_s);
    QList<int> shown;
    // Collects each value the bar takes, for the checks on its course at the end.
    connect(progress, &QProgressBar::valueChanged, progress,
            [&shown](int value) { shown.append(value); });
    // The store is locked until the window's loop turns once more: the
    // export cannot read it before, and fails when it cannot wait.
    QVERIFY2(m_db->Run(u"BEGIN EXCLUSIVE"_s), qPrintable(m_db->lastError()));
    bool released = false;
    // A timer of 0 fires on the next turn of the event loop, so after the click below. Were the
    // export to run inside the click, it would meet the locked store and the COMMIT could not
    // come.
    QTimer::singleShot(0, &dialog, [&] { released = m_db->Run(u"COMMIT"_s); });

    Find<QAbstractButton>(dialog, u"export"_s)->click();
    QVERIFY(dialog.ExportRunning());
    QVERIFY(!Find<QAbstractButton>(dialog, u"export"_s)->isEnabled());
    if (cancel)
        Find<QAbstractButton>(dialog, u"cancelExport"_s)->click();
    // The window's own loop, as the program runs it (no sleeps between turns).
    const QDeadlineTimer deadline(60000);
    // Each turn sleeps until an event arrives, so the loop does not spin. The deadline is looked
    // at only between turns and ends a run that has gone on for a minute.
    while (dialog.ExportRunning() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY(!dialog.ExportRunning());
    // True only if the timer fired and the COMMIT succeeded, which shows that the window's loop
    // was served before the export was over.
    QVERIFY(released);
    QVERIFY(Find<QAbstractButton>(dialog, u"export"_s)->isEnabled());
    QVERIFY(m_platform->callsOf(FakePlatform::Kind::MessageBox).isEmpty());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"revlog.csv"_s});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString status = Find<QLabel>(dialog, u"exportStatus"_s)->text();
    // A cancelled export ends here: the earlier file must be unchanged, and how far the bar had
    // come is left open.
    if (cancel) {
        QCOMPARE(file.readAll(), earlier);
        QCOMPARE(status, res::LoadString(Id::ExportCancelled).arg(path));
        return;
    }
    // One line for each review and one for the heading: 100001 line feeds.
    QCOMPARE(file.readAll().count('\n'), reviews + 1);
    QCOMPARE(status, res::LoadString(Id::Exported).arg(reviews).arg(path));
    // Asks for three values or more, so a bar that only jumps to its end fails. Equal neighbours
    // would pass the sorted check, but a step back would not.
    QVERIFY2(shown.size() >= 3, qPrintable(QString::number(shown.size())));
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    QCOMPARE(shown.last(), 1000);
}

void StatisticsDlgTest::exportThatFailsNamesTheFile()
{
    const QString path = m_db->folder() + u"/no such folder/revlog.csv"_s;
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    const QList<FakePlatform::Call> boxes = ExportFailing(dialog, path);
    QCOMPARE(boxes.size(), 1);
    // The message is built once with an empty reason. The real one must begin with it and, by the
    // next check, be longer, so that a reason follows whatever its wording is.
    QVERIFY2(boxes.first().text.startsWith(res::LoadString(Id::ExportFailed).arg(path, u""_s)),
             qPrintable(boxes.first().text));
    QVERIFY(boxes.first().text.size() > res::LoadString(Id::ExportFailed).arg(path, u""_s).size());
    QCOMPARE(boxes.first().owner.data(), &dialog);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(Find<QLabel>(dialog, u"exportStatus"_s)->text().isEmpty());
}

// The two cases fail for different reasons: on the full disk the write itself cannot be done,
// while a FIFO is refused for what it is, with a message of the program's own.
void StatisticsDlgTest::exportThatFailsKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("earlier"); // what the chosen name is now
    QTest::addColumn<int>("reason");      // a string of the program's, or 0: the disk's words
    QTest::newRow("an export, on a full disk") << u"export"_s << 0;
    QTest::newRow("a FIFO") << u"fifo"_s << Id::NotARegularFile;
}

void StatisticsDlgTest::exportThatFailsKeepsTheEarlierFile()
{
    QFETCH(QString, earlier);
    QFETCH(int, reason);
    // Five reviews against the single one in the earlier file, so a file that had been replaced
    // could not look the same.
    for (int i = 0; i < 5; ++i)
        QVERIFY(m_db->addReview(7, 1767225600000 + i, 3, 0));
    const QString folder = m_db->folder() + u"/disk"_s;
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u"/old.csv"_s;
    // Declared outside the branch so that the small file system lasts to the end of the test, and
    // before the dialog, which is therefore destroyed first.
    std::unique_ptr<ScratchFileSystem> disk;
    const QByteArray before = "card_id,review_time,review_rating,review_state,review_duration\n"
                              "7,1767225600000,3,0,0\n"_ba;
    if (earlier == u"export"_s) {
        disk = std::make_unique<ScratchFileSystem>(folder.toStdString(), 1 << 20);
        // Mounting may need rights the test does not have, so this row is skipped there instead of
        // failed.
        if (!disk->Mounted())
            QSKIP("this system refuses to mount a small file system");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
        file.close();
        // Filled only after the earlier export has been written and closed, since no room is left
        // for it afterwards.
        QVERIFY(disk->FillLeaving("filler", 0));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    }
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    const QList<FakePlatform::Call> boxes = ExportFailing(dialog, path);
    QCOMPARE(boxes.size(), 1);
    // The disk's own words are taken from the C library for a full device, so the comparison holds
    // in whatever language the system reports it.
    const QString why =
        reason != 0 ? res::LoadString(reason) : QString::fromLocal8Bit(std::strerror(ENOSPC));
    QCOMPARE(boxes.first().text, res::LoadString(Id::ExportFailed).arg(path, why));
    QVERIFY(Find<QLabel>(dialog, u"exportStatus"_s)->text().isEmpty());
    if (earlier == u"export"_s) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    } else {
        // The FIFO is only looked at, not opened: opening one for reading would wait until a
        // writer comes.
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    }
}

// A level is the count's share of the busiest day in quarters, rounded up. Of 40, 10 is exactly a
// quarter and stays at 1, 11 goes to 2, 30 stays at 3 and 31 goes to 4.
void StatisticsDlgTest::calendarLevels_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("level"); // with 40 reviews on the busiest day

    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("a quarter") << 10 << 1;
    QTest::newRow("just over a quarter") << 11 << 2;
    QTest::newRow("a half") << 20 << 2;
    QTest::newRow("three quarters") << 30 << 3;
    QTest::newRow("just over three quarters") << 31 << 4;
    QTest::newRow("the busiest") << 40 << 4;
}

void StatisticsDlgTest::calendarLevels()
{
    QFETCH(int, count);
    QFETCH(int, level);
    StudyCalendar calendar;
    // The 40 makes the scale. The calendar is used by itself, without a window or a store, as
    // LevelOf depends on the counts given here.
    calendar.SetDays(Now().date(), {40, 0, 3}, Qt::Sunday, QLocale(QLocale::Japanese));
    QCOMPARE(calendar.LevelOf(count), level);
}

void StatisticsDlgTest::followsThePalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::palette();
    QTest::newRow("dark") << DarkPalette();
}

// The calendar's scale runs from the background, a day without reviews
// nearest to it, to the strongest green, each level further from the
// background than the one before; the charts' text is readable on their
// background.
void StatisticsDlgTest::followsThePalette()
{
    QFETCH(QPalette, palette);
    FillStore();
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    // Set after the dialog is built, so the colours must follow a change and not only be taken
    // once at the start.
    dialog.setPalette(palette);
    const auto *calendar = Find<StudyCalendar>(dialog, u"calendar"_s);
    const QColor background = palette.color(QPalette::Window);
    qreal previous = 1.0;
    for (int level = 0; level < StudyCalendar::Levels; ++level) {
        // Each level needs 1.15 times the contrast of the one before, starting from 1. If level 0
        // had 1.2, level 1 would need more than 1.38, so neighbouring shades stay apart.
        const qreal contrast = Contrast(calendar->LevelColour(level), background);
        QVERIFY2(contrast > previous * 1.15, qPrintable(calendar->LevelColour(level).name()));
        previous = contrast;
    }
    QVERIFY(previous >= 3.0);
    const QColor strongest = calendar->LevelColour(StudyCalendar::Levels - 1);
    // Green has to be more than twice the red and the blue, so the strongest level is a clear
    // green in both palettes and not a grey that merely has enough contrast.
    QVERIFY(strongest.green() > 2 * strongest.red() && strongest.green() > 2 * strongest.blue());

    for (const QString &name : {u"reviewsChart"_s, u"forecastChart"_s, u"retentionChart"_s}) {
        const QChart *chart = Find<QChartView>(dialog, name)->chart();
        const QColor page = chart->backgroundBrush().color();
        QCOMPARE(page, palette.color(QPalette::Base));
        for (const QAbstractAxis *axis : chart->axes())
            QVERIFY2(Contrast(axis->labelsColor(), page) >= 4.5, qPrintable(name));
    }
}

// Each language is tried at both font sizes and both ranges, four rows a language, as the width of
// a label depends on all three.
void StatisticsDlgTest::labelsUnderTheBarsAreNeverCut_data()
{
    QTest::addColumn<res::Language>("language");
    QTest::addColumn<int>("largerFont"); // points more than the platform's font
    QTest::addColumn<bool>("year");
    for (const res::Language &language : res::AvailableLanguages()) {
        for (const int larger : {0, 2}) {
            for (const bool year : {false, true})
                QTest::addRow("%s, +%d pt, %s", qPrintable(language.name()), larger,
                              year ? "year" : "month")
                    << language << larger << year;
        }
    }
}

// Every label under the bars is drawn whole, never cut short.
void StatisticsDlgTest::labelsUnderTheBarsAreNeverCut()
{
    QFETCH(res::Language, language);
    QFETCH(int, largerFont);
    QFETCH(bool, year);
    res::SetLanguage(language);
    const QFont before = QApplication::font();
    // Puts the application's font back even when a check leaves the test early, since it would
    // otherwise carry over into later tests. The language needs no such guard because init sets
    // it.
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    QFont font = before;
    font.setPointSizeF(font.pointSizeF() + largerFont);
    // Set before the dialog is created, so that the charts are laid out with the larger font from
    // the start.
    QApplication::setFont(font);
    FillStore();
    CStatisticsDlg dialog(m_db->connectionName(), *m_platform);
    dialog.resize(1100, 680);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (year)
        Find<QAbstractButton>(dialog, u"yearRange"_s)->click();
    for (const QString &name : {u"reviewsChart"_s, u"forecastChart"_s, u"retentionChart"_s}) {
        auto *view = Find<QChartView>(dialog, name);
        // Lets pending layout and paint events run, so the scene holds the labels of the range
        // just chosen.
        QCoreApplication::processEvents();
        QStringList labels;
        for (QAbstractAxis *axis : view->chart()->axes(Qt::Horizontal))
            labels += qobject_cast<QCategoryAxis *>(axis)->categoriesLabels();
        // The texts the chart draws: those of a label cut short end in "...".
        int shown = 0;
        // The axis keeps its full label even when the chart draws it shortened, so the texts are
        // read from the scene. Hidden and empty ones are not seen by the user and are passed over.
        for (QGraphicsItem *item : view->scene()->items()) {
            const auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item);
            if (text == nullptr || !text->isVisible() || text->toPlainText().isEmpty())
                continue;
            const QString drawn = text->toPlainText();
            QVERIFY2(!drawn.endsWith(u"..."_s), qPrintable(name + u": "_s + drawn));
            // Adds 1 when the drawn text is one of the axis labels in full, and 0 for other texts
            // such as the numbers at the side.
            shown += labels.contains(drawn);
        }
        // Without this the test would also pass if no label had been found at all.
        QVERIFY2(shown >= 2, qPrintable(name));
    }
}

void StatisticsDlgTest::calendarPlacesDaysInWeeks()
{
    StudyCalendar calendar;
    std::vector<int> counts(ReviewStatistics::YearDays, 0);
    // The last count belongs to the day given to SetDays and the first to the oldest, so today
    // gets the 7 that the tip shows below.
    counts.back() = 7;
    const QDate today = Now().date(); // a Wednesday
    calendar.SetDays(today, counts, Qt::Sunday, QLocale(QLocale::Japanese));

    // Today in the last column, fourth row (Sunday first); the oldest day
    // (11 June 2025, a Wednesday) in the first column, same row.
    const QRect todayCell = calendar.CellRect(today);
    const QRect oldestCell = calendar.CellRect(today.addDays(-364));
    // 364 days are exactly 52 weeks, so the oldest day is the same weekday as today and must be in
    // the same row.
    QCOMPARE(oldestCell.top(), todayCell.top());
    QCOMPARE(calendar.CellRect(today.addDays(-3)).left(), todayCell.left()); // Sunday
    QVERIFY(calendar.CellRect(today.addDays(-4)).left() < todayCell.left()); // Saturday before
    // A day after today and one before the oldest have no cell. An empty rectangle tells this, so
    // a caller can ask about a date outside the year.
    QVERIFY(calendar.CellRect(today.addDays(1)).isEmpty());
    QVERIFY(calendar.CellRect(today.addDays(-365)).isEmpty());
    QCOMPARE(calendar.DayAt(todayCell.center()), std::optional<QDate>(today));
    QCOMPARE(calendar.DayAt(oldestCell.center()), std::optional<QDate>(today.addDays(-364)));
    // A point just past the corner of the last cell belongs to no day, where the one in its centre
    // gives today.
    QCOMPARE(calendar.DayAt(todayCell.bottomRight() + QPoint(1, 1)), std::nullopt);
    QCOMPARE(calendar.TipFor(today), u"2026年6月10日水曜日: 7 件"_s);
    QVERIFY(calendar.sizeHint().width() >= todayCell.right());

    // Weeks from Monday move Sunday to the last row.
    calendar.SetDays(today, counts, Qt::Monday, QLocale(QLocale::English));
    // With Monday first, Wednesday is the third row and Sunday the seventh, whereas before Sunday
    // stood above it. Calling SetDays again must therefore place the cells anew.
    QVERIFY(calendar.CellRect(today.addDays(-3)).top() > calendar.CellRect(today).top());
}

QTEST_MAIN(StatisticsDlgTest)
#include "StatisticsDlgTest.moc"
