// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "review/FsrsScheduler.h"
#include "reviewstore/SyncFolder.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

class QFileSystemWatcher;
class QTimer;

// The sync folder's work behind the window: a thread of its own with a
// connection of its own to the review store writes this machine's reviews
// to its log (after each is in the store) and reads what is new in the
// others' logs whenever a file in the folder changes (a file-system watcher,
// and a coarse timer should the watcher miss one). Nothing of it waits on
// the window, and the window waits on none of it.
class SyncService : public QObject
{
    Q_OBJECT

public:
    // How often the folder is looked at when the watcher tells nothing.
    static constexpr int FallbackLookMs = 60'000;
    // Changes closer together than this are read at once.
    static constexpr int SettleMs = 300;

    SyncService(const QString &storeFilePath, const QString &folder,
                const review::Scheduler &scheduler, QObject *parent = nullptr);
    ~SyncService() override;

    // Writes this machine's reviews not yet in its log (its whole history
    // the first time), reads the others' and starts watching the folder.
    void Start();
    // A review was recorded in the store: it goes to the log.
    void Recorded();

Q_SIGNALS:
    // count reviews of other machines are in the store now (none: some
    // were only taken out, withdrawn on their machine).
    void Imported(int count);
    void Noticed(const SyncNotice &notice);

private:
    class Worker;
    QThread m_thread;
    Worker *m_worker; // lives in m_thread
};
