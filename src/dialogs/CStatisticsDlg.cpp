// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CStatisticsDlg.h"

#include "dialogs/StatisticsCharts.h"
#include "dialogs/StudyCalendar.h"
#include "platform/Platform.h"
#include "reviewstore/ReviewLogExport.h"
#include "reviewstore/ReviewLogExportJob.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "widgets/TemplateFont.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using res::LoadString;
namespace Id = res::StringId;

namespace {

// The figures of a store with nothing in it, for empty pictures.
StudyRecord EmptyRecord(const QDate &today)
{
    StudyRecord record;
    record.today = today;
    // ShowReviews and the calendar take their length from this vector, so an empty record still
    // needs its full count of days, all with zero reviews, to cover the usual span.
    record.days.assign(ReviewStatistics::YearDays, {});
    record.dueForecast.assign(ReviewStatistics::ForecastDays, 0);
    // Counting back from the first of the month keeps the steps exact: one month back from 31
    // March would be cut to the end of February. The loop runs from the oldest month down to 0
    // months ago, so the current month comes last.
    const QDate thisMonth(today.year(), today.month(), 1);
    for (int ago = ReviewStatistics::MonthCount - 1; ago >= 0; --ago)
        record.months.push_back({thisMonth.addMonths(-ago), 0, 0});
    return record;
}

QChartView *NewChartView(const QString &name, QWidget *parent)
{
    // The view belongs to parent. Its minimum size makes the surrounding scroll area scroll on a
    // small screen instead of squeezing the chart until it cannot be read.
    auto *view = new QChartView(parent);
    view->setObjectName(name);
    view->setMinimumSize(300, 200);
    return view;
}

// Puts chart into view, in place of the one it showed.
void ShowChart(QChartView *view, QChart *chart)
{
    // setChart hands the earlier chart back to the caller, so it is fetched first and deleted once
    // the view has let go of it. A new QChartView already holds an empty chart of its own, which
    // the first call frees in the same way.
    QChart *old = view->chart();
    // A new chart knows nothing of the desktop's colours. changeEvent only recolours charts
    // already in a view, so the palette is applied here as well.
    statisticscharts::FollowPalette(chart, view->palette());
    statisticscharts::KeepLabelsWhole(chart);
    view->setChart(chart);
    delete old;
}

QGroupBox *NewGroup(int title, QWidget *parent)
{
    auto *group = new QGroupBox(LoadString(title), parent);
    group->setFlat(true);
    return group;
}

QString StreakText(const StudyRecord &record)
{
    const StudyStreak &streak = record.streak;
    // A streak of 0 days has its own text. Otherwise the number is the same and only the wording
    // tells whether today is already part of it or the run ended yesterday.
    QString text = streak.days == 0       ? LoadString(Id::NoStreak)
                   : streak.includesToday ? LoadString(Id::StreakWithToday).arg(streak.days)
                                          : LoadString(Id::StreakUpToYesterday).arg(streak.days);
    // This counts days with at least one review over the whole record, whether or not they adjoin:
    // totals of 3, 0 and 1 give 2 days studied.
    const auto studied = std::count_if(record.days.begin(), record.days.end(),
                                       [](const DayReviews &day) { return day.Total() > 0; });
    return text + u'\n' + LoadString(Id::DaysStudied).arg(studied);
}

// Where the export is offered: the user's documents, else their home.
QString DefaultExportFile()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty path must be caught by itself, because QDir reads it as the current directory,
    // which would pass the test for existence.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(u"revlog.csv"_s);
}

} // namespace

CStatisticsDlg::CStatisticsDlg(QString connectionName, Platform &platform, QWidget *parent)
    : QDialog(parent)
    , m_connectionName(std::move(connectionName))
    , m_platform(platform)
{
    setObjectName(u"CStatisticsDlg"_s);
    // The labels, charts and buttons must exist before the code below fills them.
    BuildWindow();

    // The clock is read once, so the figures and the date of an empty record belong to the same
    // moment even when midnight passes meanwhile.
    const QDateTime now = m_platform.Now();
    ReviewStatistics statistics(m_connectionName);
    if (statistics.Available())
        m_record = statistics.Read(now);

    // m_record is empty both without a store and after a failed read, so Available() is asked
    // first to tell the two apart. Only the missing store disables the export.
    if (!statistics.Available()) {
        m_summary->setText(LoadString(Id::NoReviewStore));
        m_export->setEnabled(false);
    } else if (!m_record) {
        // Both texts go in with one call of arg, so a percent sign in the file name is not taken
        // for the place of the error text.
        m_summary->setText(
            LoadString(Id::ReviewStoreUnreadable)
                .arg(QDir::toNativeSeparators(statistics.FileName()), statistics.ErrorString()));
    } else if (!m_record->anyReview) {
        m_summary->setText(LoadString(Id::NoReviewsYet));
    } else {
        // The days run from the oldest to today, so the last one is today, while the forecast
        // starts with today and its first entry is used.
        const DayReviews &today = m_record->days.back();
        m_summary->setText(LoadString(Id::TodaySummary)
                               .arg(today.Total())
                               .arg(today.again)
                               .arg(m_record->dueForecast.front()));
    }
    // Without a record the pictures get the empty one, but m_record stays unset, so Record() still
    // reports that nothing was read.
    ShowRecord(m_record ? *m_record : EmptyRecord(now.date()));
}

CStatisticsDlg::~CStatisticsDlg()
{
    // An export still running is cancelled and waited for before the
    // window it reports to goes: the earlier file stays as it was.
    if (m_exportJob != nullptr) {
        // A Finished signal arriving during the delete would run OnExportFinished, which takes the
        // same pointer and deletes the job itself. Cutting the connections first rules that out.
        m_exportJob->disconnect(this);
        // The job is a child of the window, but QObject would delete it only after the members of
        // this class are gone, so it is deleted here.
        delete m_exportJob;
    }
}

void CStatisticsDlg::BuildWindow()
{
    setWindowTitle(LoadString(Id::StatisticsTitle));
    setFont(res::TemplateFont::font(u"ＭＳ Ｐゴシック"_s, 9));

    m_summary = new QLabel(this);
    m_summary->setObjectName(u"summary"_s);
    m_summary->setWordWrap(true);
    // The summary can hold a file name and an error message. As plain text they are shown as they
    // are, even when they look like markup.
    m_summary->setTextFormat(Qt::PlainText);

    QGroupBox *reviews = NewGroup(Id::ReviewsPerDay, this);
    m_monthRange = new QRadioButton(LoadString(Id::LastMonth), reviews);
    m_monthRange->setObjectName(u"monthRange"_s);
    // This must match the initial value of m_reviewRange, since the first chart is drawn from that
    // member and not from the buttons.
    m_monthRange->setChecked(true);
    m_yearRange = new QRadioButton(LoadString(Id::LastYear), reviews);
    m_yearRange->setObjectName(u"yearRange"_s);
    auto *ranges = new QButtonGroup(reviews);
    // The id of a button is its number of days, so idClicked passes the range straight to
    // OnReviewRange. The signal comes from clicks only, so the setChecked calls there do not call
    // it again.
    ranges->addButton(m_monthRange, MonthDays);
    ranges->addButton(m_yearRange, ReviewStatistics::YearDays);
    connect(ranges, &QButtonGroup::idClicked, this, &CStatisticsDlg::OnReviewRange);
    m_reviews = NewChartView(u"reviewsChart"_s, reviews);
    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(m_monthRange);
    rangeRow->addWidget(m_yearRange);
    rangeRow->addStretch();
    auto *reviewsLayout = new QVBoxLayout(reviews);
    reviewsLayout->addLayout(rangeRow);
    reviewsLayout->addWidget(m_reviews);

    QGroupBox *forecast = NewGroup(Id::DueForecast, this);
    m_forecast = NewChartView(u"forecastChart"_s, forecast);
    (new QVBoxLayout(forecast))->addWidget(m_forecast);

    QGroupBox *days = NewGroup(Id::StudyDays, this);
    m_calendar = new StudyCalendar(days);
    m_calendar->setObjectName(u"calendar"_s);
    m_streak = new QLabel(days);
    m_streak->setObjectName(u"streak"_s);
    m_streak->setTextFormat(Qt::PlainText);
    // Under the calendar, beside the streak: the decks reviewed, so that
    // the learner sees which one to open.
    m_decks = new QTreeWidget(days);
    m_decks->setObjectName(u"decks"_s);
    m_decks->setColumnCount(2);
    m_decks->setHeaderLabels({LoadString(Id::DecksReviewed), LoadString(Id::DueTodayColumn)});
    m_decks->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // The last column would otherwise stretch by default. With this off, the numbers take just the
    // width they need and the file names get the rest.
    m_decks->header()->setStretchLastSection(false);
    m_decks->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_decks->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_decks->setRootIsDecorated(false);
    m_decks->setUniformRowHeights(true);
    m_decks->setSelectionMode(QAbstractItemView::NoSelection);
    m_decks->setFocusPolicy(Qt::NoFocus);
    // It takes the room the calendar leaves and scrolls in it.
    m_decks->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The Ignored policy leaves the size hint out of account, so without this minimum the list
    // could shrink to nothing.
    m_decks->setMinimumHeight(48);
    m_decks->setAccessibleName(LoadString(Id::DecksReviewed));
    auto *streakColumn = new QVBoxLayout;
    streakColumn->addWidget(m_streak);
    streakColumn->addStretch();
    auto *belowCalendar = new QHBoxLayout;
    belowCalendar->addLayout(streakColumn);
    belowCalendar->addWidget(m_decks, 1);
    auto *daysLayout = new QVBoxLayout(days);
    daysLayout->addWidget(m_calendar);
    daysLayout->addLayout(belowCalendar, 1);

    QGroupBox *retention = NewGroup(Id::RetentionPerMonth, this);
    m_retention = NewChartView(u"retentionChart"_s, retention);
    (new QVBoxLayout(retention))->addWidget(m_retention);

    m_exportStatus = new QLabel(this);
    m_exportStatus->setObjectName(u"exportStatus"_s);
    m_exportStatus->setTextFormat(Qt::PlainText);
    auto *exportButton = new QPushButton(LoadString(Id::ExportReviewLog), this);
    exportButton->setObjectName(u"export"_s);
    // Push buttons in a dialog are auto-default and would answer Enter when focused. With this
    // off, Enter stays with the default button, which closes the window.
    exportButton->setAutoDefault(false);
    m_export = exportButton;
    connect(m_export, &QAbstractButton::clicked, this, &CStatisticsDlg::OnExport);
    auto *close = new QPushButton(LoadString(Id::Close), this);
    close->setObjectName(u"close"_s);
    close->setDefault(true);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    m_exportProgress = new QProgressBar(this);
    m_exportProgress->setObjectName(u"exportProgress"_s);
    // The bar counts in thousandths because it takes int values, while the progress comes as
    // qint64. OnExportProgress does the scaling.
    m_exportProgress->setRange(0, 1000);
    m_exportProgress->setTextVisible(false);
    m_exportProgress->hide();
    auto *cancelExport = new QPushButton(LoadString(Id::CancelExport), this);
    cancelExport->setObjectName(u"cancelExport"_s);
    cancelExport->setAutoDefault(false);
    cancelExport->hide();
    m_cancelExport = cancelExport;
    connect(m_cancelExport, &QAbstractButton::clicked, this, &CStatisticsDlg::OnCancelExport);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_exportStatus, 1);
    buttons->addWidget(m_exportProgress, 1);
    buttons->addWidget(m_cancelExport);
    buttons->addWidget(m_export);
    buttons->addWidget(close);

    auto *grid = new QGridLayout;
    grid->addWidget(reviews, 0, 0);
    grid->addWidget(forecast, 0, 1);
    grid->addWidget(days, 1, 0);
    grid->addWidget(retention, 1, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(0, 3);
    grid->setRowStretch(1, 2);

    // The summary and the pictures scroll when the screen is too small for
    // them (the calendar alone is some 700 pixels wide); on a larger screen
    // the area shows them whole and nothing of it can be seen.
    auto *pictures = new QWidget;
    pictures->setObjectName(u"pictures"_s);
    auto *picturesLayout = new QVBoxLayout(pictures);
    picturesLayout->setContentsMargins({});
    picturesLayout->addWidget(m_summary);
    picturesLayout->addLayout(grid, 1);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"picturesArea"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // Without this the contents would keep their own size and the charts would not grow with the
    // window.
    scroll->setWidgetResizable(true);
    scroll->setWidget(pictures);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    // The buttons lie outside the scroll area, so export, cancel and close stay in reach however
    // far the pictures are scrolled.
    layout->addLayout(buttons);
    FitWithin(screen()->availableGeometry().size());
}

void CStatisticsDlg::changeEvent(QEvent *event)
{
    // The desktop turned dark or light: the charts take the new colours
    // (the calendar and the rest follow by themselves).
    if (event->type() == QEvent::PaletteChange) {
        // The views start as null, so a palette change that comes before BuildWindow has made them
        // is passed over.
        for (QChartView *view : {m_reviews, m_forecast, m_retention})
            if (view != nullptr && view->chart() != nullptr)
                statisticscharts::FollowPalette(view->chart(), palette());
    }
    QDialog::changeEvent(event);
}

void CStatisticsDlg::FitWithin(const QSize &available)
{
    // Room for the window's frame and title bar, which the window system adds.
    const QSize frame(16, 48);
    // Width and height are limited separately. A free area of 1024 by 768 leaves 1008 by 720, so
    // the window becomes 1008 by 680; on a large screen it stays at 1100 by 680.
    resize(QSize(1100, 680).boundedTo(available - frame));
}

void CStatisticsDlg::ShowRecord(const StudyRecord &record)
{
    // The copy comes first because ShowReviews draws from m_shown and not from the argument. It
    // also lets OnReviewRange redraw later without reading the store again.
    m_shown = record;
    const QLocale locale = statisticscharts::TextLocale();
    ShowReviews();
    ShowChart(m_forecast,
              statisticscharts::ForecastChart(record.dueForecast, record.today, locale));
    ShowChart(m_retention, statisticscharts::RetentionChart(record.months, locale));

    // The calendar needs only the total of a day, not the split into again and good. The order is
    // kept, so the last count belongs to record.today.
    std::vector<int> counts;
    counts.reserve(record.days.size());
    for (const DayReviews &day : record.days)
        counts.push_back(day.Total());
    m_calendar->SetDays(record.today, std::move(counts), locale.firstDayOfWeek(), locale);
    m_streak->setText(StreakText(record));
    ShowDecks(record.decks);
}

void CStatisticsDlg::ShowDecks(const std::vector<DeckDue> &decks)
{
    m_decks->clear();
    for (const DeckDue &deck : decks) {
        // Constructing the item with the tree appends it as a row and gives it to the tree, so
        // clear() above frees the rows of an earlier call.
        auto *row = new QTreeWidgetItem(m_decks);
        // The file's name as the learner knows it, its whole path on hover.
        row->setText(0, QFileInfo(deck.deckPath).fileName());
        row->setToolTip(0, QDir::toNativeSeparators(deck.deckPath));
        row->setText(1, QString::number(deck.dueToday));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void CStatisticsDlg::ShowReviews()
{
    // The limit keeps the start of the copy inside the vector when fewer days are held than the
    // range asks for. With 365 days held and a range of 30, the entries 335 to 364 are copied, so
    // both ranges end today.
    const auto shown =
        std::min<std::size_t>(static_cast<std::size_t>(m_reviewRange), m_shown.days.size());
    const std::vector<DayReviews> days(m_shown.days.end() - static_cast<std::ptrdiff_t>(shown),
                                       m_shown.days.end());
    ShowChart(m_reviews,
              statisticscharts::ReviewsChart(days, m_shown.today, statisticscharts::TextLocale()));
}

void CStatisticsDlg::OnReviewRange(int days)
{
    // The same range again would only rebuild an identical chart.
    if (days == m_reviewRange)
        return;
    m_reviewRange = days;
    // The method can also be called without a click, so it sets the buttons itself to agree with
    // the range.
    m_monthRange->setChecked(days == MonthDays);
    m_yearRange->setChecked(days != MonthDays);
    ShowReviews();
}

void CStatisticsDlg::OnExport()
{
    // One export runs at a time. The button is disabled meanwhile, but this method is public and
    // can be reached without it.
    if (m_exportJob != nullptr)
        return;
    SaveFileRequest request;
    request.title = LoadString(Id::ExportTitle);
    request.filters = {{LoadString(Id::CsvFilesFilter), {u"*.csv"_s}},
                       {LoadString(Id::AllFilesFilter), {u"*.*"_s}}};
    request.initialFile = DefaultExportFile();
    request.defaultSuffix = u"csv"_s;
    const std::optional<QString> path = m_platform.SaveFile(this, request);
    // No path means that no file was chosen. Nothing has been changed up to here, so there is
    // nothing to undo.
    if (!path)
        return;

    // On a thread of its own: the window paints, its cancel answers, and a
    // later start of the program is handed over while the file is written.
    m_exportJob = new ReviewLogExportJob(m_connectionName, *path, this);
    // The signals are connected before Start() so that no early report is missed. The controls are
    // also set first, because OnExportFinished puts them back.
    connect(m_exportJob, &ReviewLogExportJob::Progress, this, &CStatisticsDlg::OnExportProgress);
    connect(m_exportJob, &ReviewLogExportJob::Finished, this, &CStatisticsDlg::OnExportFinished);
    m_export->setEnabled(false);
    m_exportStatus->setText(LoadString(Id::Exporting).arg(0));
    m_exportProgress->setValue(0);
    m_exportProgress->show();
    m_cancelExport->show();
    m_exportJob->Start();
}

bool CStatisticsDlg::ExportRunning() const
{
    return m_exportJob != nullptr;
}

void CStatisticsDlg::OnCancelExport()
{
    // This only asks the job to stop. The controls stay as they are until OnExportFinished runs
    // and reports the cancelled export.
    if (m_exportJob != nullptr)
        m_exportJob->Cancel();
}

void CStatisticsDlg::OnExportProgress(qint64 written, qint64 total)
{
    // A report that arrives after OnExportFinished has taken the job would overwrite the final
    // status, so it is dropped.
    if (m_exportJob == nullptr)
        return;
    m_exportStatus->setText(LoadString(Id::Exporting).arg(written));
    // Multiplying before dividing keeps the fraction: 5000 of 20000 gives 250 thousandths, whereas
    // 5000 / 20000 alone would be 0. A total of 0 shows an empty bar instead of dividing by it.
    m_exportProgress->setValue(total > 0 ? static_cast<int>(written * 1000 / total) : 0);
}

void CStatisticsDlg::OnExportFinished()
{
    // The member is cleared at once, so ExportRunning() is already false while the message box
    // below is open. The local pointer frees the job on whichever return is taken, and the
    // references to its result and path hold until then.
    const std::unique_ptr<ReviewLogExportJob> job(std::exchange(m_exportJob, nullptr));
    m_exportProgress->hide();
    m_cancelExport->hide();
    m_export->setEnabled(true);
    const ReviewLogExport &written = job->Result();
    const QString &path = job->Path();
    // Cancelling is tested before Written(), so an export the user stopped gets a line of status
    // and not the failure message.
    if (written.cancelled) {
        m_exportStatus->setText(LoadString(Id::ExportCancelled).arg(path));
        return;
    }
    if (!written.Written()) {
        // The text still says that the export is running, so it is emptied before the message box
        // opens.
        m_exportStatus->clear();
        const QString reason =
            written.notARegularFile ? LoadString(Id::NotARegularFile) : written.error;
        m_platform.MessageBox(this, LoadString(Id::ExportFailed).arg(path, reason),
                              MessageStyle::Ok());
        return;
    }
    // The path goes in last, so a percent sign in it cannot be taken for the place of the count.
    m_exportStatus->setText(LoadString(Id::Exported).arg(written.reviews).arg(path));
}
