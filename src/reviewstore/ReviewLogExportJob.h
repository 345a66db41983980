// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reviewstore/ReviewLogExport.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;

// ExportReviewLog behind the window: on a thread of its own, with a
// connection of its own to the store's file (opened read-only), so that the
// thread that made the job goes on serving its events (painting, a later
// start's hand-over) however long the log. Made, started and deleted on one
// thread, whose event loop then hears of the job's progress and its end.
class ReviewLogExportJob : public QObject
{
    Q_OBJECT

public:
    // connectionName: the store's Qt SQL connection on this thread, whose
    // file the job reads; path: the file to write, as ExportReviewLog.
    ReviewLogExportJob(const QString &connectionName, QString path, QObject *parent = nullptr);
    // Cancels a running export and waits for its end: the file at the path
    // stays as it was.
    ~ReviewLogExportJob() override;
    ReviewLogExportJob(const ReviewLogExportJob &) = delete;
    ReviewLogExportJob &operator=(const ReviewLogExportJob &) = delete;

    void Start();
    // Stops the export at its next line; Finished follows, cancelled.
    void Cancel();
    bool IsRunning() const;
    const QString &Path() const { return m_path; }
    // What became of it, once Finished was emitted.
    const ReviewLogExport &Result() const { return m_result; }

Q_SIGNALS:
    void Progress(qint64 written, qint64 total);
    void Finished();

private:
    void Run();

    QString m_databaseFile; // empty: the connection was not open
    QString m_path;
    std::atomic<bool> m_cancel{false};
    ReviewLogExport m_result;
    std::unique_ptr<QThread> m_thread;
};
