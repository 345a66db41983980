// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reviewstore/ReviewStatistics.h"

#include <QDialog>
#include <QString>

#include <optional>

class Platform;
class QAbstractButton;
class QChartView;
class QLabel;
class QProgressBar;
class ReviewLogExportJob;
class QTreeWidget;
class StudyCalendar;

// The study record in pictures: reviews per day over the last 30 days or
// the last year, split into again and good; the items due in the next 30
// days; the days studied over the last year as a calendar, with the current
// streak; the decks reviewed, each with its items due today; and the
// retention of each month. A line above them gives today's
// figures, or says plainly that there is nothing yet, no store, or a store
// that cannot be read; the pictures are then empty. "Export CSV..." writes
// the review log for the optimizer to a file the user names.
//
// The figures are read once, when the window is made, as of the platform's
// clock, with days counted in its time zone.
class CStatisticsDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MonthDays = 30; // the shorter range of reviews per day

    // connectionName: the name of the review store's Qt SQL connection; an
    // empty name, or one whose connection is gone or not open, reads as no
    // store.
    CStatisticsDlg(QString connectionName, Platform &platform, QWidget *parent = nullptr);
    ~CStatisticsDlg() override;

    // The record shown; nothing when there was none to read.
    const std::optional<StudyRecord> &Record() const { return m_record; }
    // Days of reviews per day shown: MonthDays or ReviewStatistics::YearDays.
    int ReviewRange() const { return m_reviewRange; }

    void OnReviewRange(int days);
    void OnExport();
    void OnCancelExport();
    // True while an export runs behind the window.
    bool ExportRunning() const;

    // Sizes the window to fit a screen whose free area is available; what
    // does not fit scrolls.
    void FitWithin(const QSize &available);

protected:
    void changeEvent(QEvent *event) override;

private:
    void BuildWindow();
    void ShowRecord(const StudyRecord &record);
    void ShowReviews();
    void ShowDecks(const std::vector<DeckDue> &decks);
    void OnExportProgress(qint64 written, qint64 total);
    void OnExportFinished();

    QString m_connectionName;
    Platform &m_platform;
    std::optional<StudyRecord> m_record;
    StudyRecord m_shown; // what the pictures show: the record, or an empty one
    int m_reviewRange = MonthDays;

    QLabel *m_summary = nullptr;
    QChartView *m_reviews = nullptr;
    QAbstractButton *m_monthRange = nullptr;
    QAbstractButton *m_yearRange = nullptr;
    QChartView *m_forecast = nullptr;
    StudyCalendar *m_calendar = nullptr;
    QLabel *m_streak = nullptr;
    QTreeWidget *m_decks = nullptr;
    QChartView *m_retention = nullptr;
    QAbstractButton *m_export = nullptr;
    QLabel *m_exportStatus = nullptr;
    QProgressBar *m_exportProgress = nullptr;
    QAbstractButton *m_cancelExport = nullptr;
    ReviewLogExportJob *m_exportJob = nullptr; // a child while it runs
};
