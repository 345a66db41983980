// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/SyncService.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QSysInfo>
#include <QTimer>

#include <atomic>

class SyncService::Worker : public QObject
{
public:
    Worker(SyncService &service, const QString &storeFilePath, const QString &folder,
           const review::Scheduler &scheduler)
        : m_service(service)
        , m_scheduler(scheduler)
        , m_storeFilePath(storeFilePath)
        , m_folderPath(folder)
    {}

    // In the worker's thread: everything it makes lives there.
    void Start()
    {
        m_folder = std::make_unique<SyncFolder>(m_storeFilePath, m_folderPath,
                                                QSysInfo::machineHostName(), m_scheduler);
        m_folder->SetStop(&m_stop);
        m_watcher = new QFileSystemWatcher(this);
        m_settle = new QTimer(this);
        m_settle->setSingleShot(true);
        m_settle->setInterval(SettleMs);
        m_fallback = new QTimer(this);
        m_fallback->setInterval(FallbackLookMs);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle,
                qOverload<>(&QTimer::start));
        connect(m_watcher, &QFileSystemWatcher::fileChanged, m_settle, qOverload<>(&QTimer::start));
        connect(m_settle, &QTimer::timeout, this, &Worker::Look);
        connect(m_fallback, &QTimer::timeout, this, &Worker::Look);
        m_fallback->start();
        Look();
    }

    // Ends an import in progress at its next step: the program is ending.
    void Stop() { m_stop = true; }

    void WriteOwn()
    {
        if (m_folder) {
            m_folder->WriteOwnReviews();
            Tell();
        }
    }

private:
    void Look()
    {
        m_folder->WriteOwnReviews();
        const std::optional<int> imported = m_folder->ImportOthers();
        Tell();
        Watch();
        const bool withdrawn = m_folder->TakeWithdrawn();
        if ((imported && *imported > 0) || withdrawn)
            Q_EMIT m_service.Imported(imported.value_or(0));
    }

    void Tell()
    {
        for (const SyncNotice &notice : m_folder->TakeNotices())
            Q_EMIT m_service.Noticed(notice);
    }

    // The folder, and every file in it: a sync tool may write a file in
    // place, which tells the folder nothing.
    void Watch()
    {
        const QDir dir(m_folderPath);
        if (!dir.exists())
            return;
        QStringList paths{m_folderPath};
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
            paths.append(dir.filePath(name));
        const QStringList watched = m_watcher->files() + m_watcher->directories();
        QStringList added;
        for (const QString &path : paths) {
            if (!watched.contains(path))
                added.append(path);
        }
        if (!added.isEmpty())
            m_watcher->addPaths(added);
    }

    SyncService &m_service;
    std::atomic<bool> m_stop = false;
    review::Scheduler m_scheduler;
    QString m_storeFilePath;
    QString m_folderPath;
    std::unique_ptr<SyncFolder> m_folder;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_settle = nullptr;
    QTimer *m_fallback = nullptr;
};

SyncService::SyncService(const QString &storeFilePath, const QString &folder,
                         const review::Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_worker(new Worker(*this, storeFilePath, folder, scheduler))
{
    qRegisterMetaType<SyncNotice>();
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

SyncService::~SyncService()
{
    // An import in progress ends at its next step (the rest is read at the
    // next start); the reviews recorded last (the one left at the end)
    // reach the log before the program ends.
    m_worker->Stop();
    QMetaObject::invokeMethod(m_worker, &Worker::WriteOwn, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void SyncService::Start()
{
    QMetaObject::invokeMethod(m_worker, &Worker::Start, Qt::QueuedConnection);
}

void SyncService::Recorded()
{
    QMetaObject::invokeMethod(m_worker, &Worker::WriteOwn, Qt::QueuedConnection);
}
