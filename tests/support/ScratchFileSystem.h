// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small file system of its own (tmpfs) mounted on a folder, for tests that
// need a full disk or a folder that takes no files even from root. It is
// mounted in a mount namespace of the test's own, so nothing outside the
// test sees it and nothing stays mounted once the test ends, however it
// ends. Mounting needs root (CAP_SYS_ADMIN); Mounted() tells whether it
// worked. Linux only, standard library and system calls otherwise.

#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

class ScratchFileSystem
{
public:
    // Mounts an empty file system of the given size on folder.
    ScratchFileSystem(std::string folder, std::size_t bytes)
        : folder_(std::move(folder))
    {
        if (!OwnMounts())
            return;
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", MountFlags, options.c_str()) == 0;
    }

    ~ScratchFileSystem()
    {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }

    ScratchFileSystem(const ScratchFileSystem &) = delete;
    ScratchFileSystem &operator=(const ScratchFileSystem &) = delete;

    bool Mounted() const { return mounted_; }

    // From now on nothing can be written there; what is there stays readable.
    bool MakeReadOnly()
    {
        return mounted_ && ::mount(nullptr, folder_.c_str(), nullptr,
                                   MS_REMOUNT | MS_RDONLY | MountFlags, nullptr) == 0;
    }

    // Writable again, as before MakeReadOnly.
    bool MakeWritable()
    {
        return mounted_ &&
               ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MountFlags, nullptr) == 0;
    }

    // Fills it up with a file of its own (name, in the folder) until no byte
    // more fits, then gives back `room` bytes of it: a write of more than
    // that fails with ENOSPC. False when the file could not be written so.
    bool FillLeaving(const std::string &name, std::size_t room)
    {
        const int file = ::open((folder_ + '/' + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0)
            return false;
        const std::vector<char> block(4096, 'x');
        off_t size = 0;
        ssize_t written = 0;
        while ((written = ::write(file, block.data(), block.size())) > 0)
            size += written;
        const bool full = written < 0 && errno == ENOSPC && size >= static_cast<off_t>(room) &&
                          ::ftruncate(file, size - static_cast<off_t>(room)) == 0;
        return ::close(file) == 0 && full;
    }

private:
    static constexpr unsigned long MountFlags = MS_NOSUID | MS_NODEV;

    // Once a process: this thread leaves the system's mount namespace for one
    // of its own, whose mounts reach no other.
    static bool OwnMounts()
    {
        static const bool own = ::unshare(CLONE_NEWNS) == 0 &&
                                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return own;
    }

    std::string folder_;
    bool mounted_ = false;
};
