// The lock on Unix: flock on a file of the user's own.

#include "app/InstanceLock.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

struct InstanceLock::Private
{
    QByteArray path;
    int fd = -1;
};

InstanceLock::InstanceLock(const QString &path)
    : d(std::make_unique<Private>())
{
    d->path = QFile::encodeName(path);
}

InstanceLock::~InstanceLock()
{
    // The file stays: removing it would let a later start lock a new file
    // while another still waits on this one.
    if (d->fd >= 0)
        ::close(d->fd);
}

InstanceLock::Result InstanceLock::TryLock()
{
    if (d->fd >= 0)
        return Result::Taken;
    // Never through a link, never a file another could have made for us:
    // what cannot be opened for writing is someone else's.
    const int fd =
        ::open(d->path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        struct stat status = {};
        return ::lstat(d->path.constData(), &status) == 0 ? Result::HeldByAnother
                                                          : Result::Unavailable;
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        ::close(fd);
        return Result::HeldByAnother;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Result::HeldByAnother : Result::Unavailable;
    }
    d->fd = fd;
    return Result::Taken;
}

void InstanceLock::Remove()
{
    if (d->fd < 0)
        ::unlink(d->path.constData());
}
