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
    return d->lock.error() == QLockFile::LockFailedError ? Result::HeldByAnother
                                                         : Result::Unavailable;
}

void InstanceLock::Remove()
{
    // Whatever the file holds (a process id that now names another process,
    // nothing, garbage), it is stale. A lock still held by a live process of
    // ours is removed all the same: that process did not answer either.
    if (!d->lock.removeStaleLockFile())
        QFile::remove(d->path);
}
