// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lock on Unix: flock on a file of the user's own.

#include "app/InstanceLock.h"

#include "app/Descriptor.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

struct InstanceLock::Private
{
    QByteArray path;
    Descriptor file;
};

InstanceLock::InstanceLock(const QString &path)
    : d(std::make_unique<Private>())
{
    d->path = QFile::encodeName(path);
}

// The file stays: removing it would let a later start lock a new file while
// another still waits on this one.
InstanceLock::~InstanceLock() = default;

InstanceLock::Result InstanceLock::TryLock()
{
    if (d->file.IsOpen())
        return Result::Taken;
    // Never through a link, never a file another could have made for us:
    // what cannot be opened for writing is someone else's.
    Descriptor file(
        ::open(d->path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR));
    struct stat status = {};
    if (!file.IsOpen())
        return ::lstat(d->path.constData(), &status) == 0 ? Result::Obstructed
                                                          : Result::Unavailable;
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid())
        return Result::Obstructed;
    while (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return errno == EWOULDBLOCK ? Result::HeldByAnother : Result::Unavailable;
    }
    d->file.Reset(file.Release());
    return Result::Taken;
}

void InstanceLock::Remove()
{
    if (!d->file.IsOpen())
        ::unlink(d->path.constData());
}
