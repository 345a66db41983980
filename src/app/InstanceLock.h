#pragma once

#include <QString>

#include <memory>

// The lock the first copy of the program holds. On Unix it is an advisory
// lock (flock) on a file in the user's own folder: the system lets go of it
// when its holder ends, however it ends, and taking it writes nothing to
// disk, where Qt's lock file waits for its contents to be synced. Windows
// has Qt's lock file.
class InstanceLock
{
public:
    enum class Result
    {
        Taken,         // this copy holds the lock now (or held it already)
        HeldByAnother, // something holds it, or lies at its place
        Unavailable,   // there is no making a lock there (no folder, no right to write)
    };

    explicit InstanceLock(const QString &path);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    Result TryLock();
    // Takes away the lock file of a holder that does not answer, so that the
    // next TryLock makes a fresh one. The holder keeps a lock on a file that
    // no one else finds any more.
    void Remove();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
