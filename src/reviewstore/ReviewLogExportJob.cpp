// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewLogExportJob.h"

#include "reviewstore/StoreConnection.h"

#include <QSqlError>
#include <QThread>

using namespace Qt::StringLiterals;

// Runs one log export on a worker thread. The constructor keeps only the database file's name,
// because a Qt SQL connection may be used only on the thread that made it; Run opens its own
// connection to that file and passes its name to ExportReviewLog. m_cancel carries a stop request
// to the worker, and m_result is the worker's until Finished is delivered.
ReviewLogExportJob::ReviewLogExportJob(const QString &connectionName, QString path, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
{
    const QSqlDatabase database = StoreConnection(connectionName);
    if (database.isValid() && database.isOpen())
        m_databaseFile = database.databaseName();
}

ReviewLogExportJob::~ReviewLogExportJob()
{
    if (m_thread) {
        // Without this the wait would last until the whole log was written.
        Cancel();
        m_thread->wait();
    }
}

void ReviewLogExportJob::Start()
{
    // m_thread is never reset, so a job runs once: a later Start does nothing, even after
    // Finished.
    if (m_thread)
        return;
    m_cancel = false;
    m_thread.reset(QThread::create([this] { Run(); }));
    // Heard on this object's thread, after the worker's last write to m_result.
    connect(m_thread.get(), &QThread::finished, this, &ReviewLogExportJob::Finished,
            Qt::QueuedConnection);
    m_thread->start();
}

void ReviewLogExportJob::Cancel()
{
    m_cancel = true;
}

bool ReviewLogExportJob::IsRunning() const
{
    return m_thread && !m_thread->isFinished();
}

void ReviewLogExportJob::Run()
{
    if (m_databaseFile.isEmpty()) {
        m_result.error = u"the database of the study record is not open"_s;
        return;
    }
    // Connection names are process-wide, so each job takes its own: ankifuda-export-1, then
    // ankifuda-export-2.
    static std::atomic<int> jobs{0};
    const QString name = u"ankifuda-export-%1"_s.arg(++jobs);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        database.setDatabaseName(m_databaseFile);
        // Read-only: this connection never writes, nor moves the log into
        // the file as it closes.
        database.setConnectOptions(u"QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=250"_s);
        if (!database.open()) {
            m_result.error = database.lastError().text();
        } else {
            ReviewLogExportControl control;
            control.cancel = &m_cancel;
            control.progress = [this](qint64 written, qint64 total) {
                Q_EMIT Progress(written, total);
            };
            m_result = ExportReviewLog(name, m_path, control);
        }
        database.close();
    }
    // Must follow the block: Qt wants no QSqlDatabase handle left when a connection is removed.
    QSqlDatabase::removeDatabase(name);
}
