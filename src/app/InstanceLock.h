// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
        HeldByAnother, // a live process of this user holds it
        Obstructed,    // something that is no lock of ours lies at its place
        Unavailable,   // there is no making a lock there (no folder, no right to write)
    };

    explicit InstanceLock(const QString &path);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    Result TryLock();
    // Takes away what obstructs the lock, so that the next TryLock makes a
    // fresh one. Never used on a lock a live process holds: that process
    // would run on beside the next.
    void Remove();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
