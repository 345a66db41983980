// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lock through Qt's lock file: on Windows.

#include "app/InstanceLock.h"

#include <QFile>
#include <QLockFile>

struct InstanceLock::Private
{
    explicit Private(const QString &path)
        : path(path)
        , lock(path)
    {}
    QString path;
    QLockFile lock;
};

InstanceLock::InstanceLock(const QString &path)
    : d(std::make_unique<Private>(path))
{
    // The first copy may run for days: its lock never turns stale by age,
    // only when its process is gone or nobody answers for it.
    d->lock.setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

InstanceLock::Result InstanceLock::TryLock()
{
    if (d->lock.isLocked() || d->lock.tryLock(0))
        return Result::Taken;
    if (d->lock.error() != QLockFile::LockFailedError)
        return Result::Unavailable;
    // Qt has taken away a lock file whose process is gone; one that names no
    // process (empty, garbage) it leaves in the way.
    qint64 pid = 0;
    QString host;
    QString application;
    return d->lock.getLockInfo(&pid, &host, &application) ? Result::HeldByAnother
                                                          : Result::Obstructed;
}

void InstanceLock::Remove()
{
    if (!d->lock.removeStaleLockFile())
        QFile::remove(d->path);
}
