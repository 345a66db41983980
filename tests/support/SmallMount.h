// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small file system of its own (tmpfs) mounted on a folder for one test, to
// give a disk that is full after a few KiB, or one that cannot be written at
// all. Mounting needs the right to (root, outside most containers); where it
// is refused, Mounted() is false and the test skips. Linux only.

#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

class SmallMount
{
public:
    // Mounts a tmpfs of `size` (as mount takes it: "64k") on folder, which
    // must exist.
    SmallMount(std::string folder, const std::string &size)
        : m_folder(std::move(folder))
    {
        const std::string options = "size=" + size + ",mode=0755";
        m_mounted = ::mount("tmpfs", m_folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallMount()
    {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallMount(const SmallMount &) = delete;
    SmallMount &operator=(const SmallMount &) = delete;

    bool Mounted() const { return m_mounted; }

    // From now on nothing in it can be written, not even by root.
    bool MakeReadOnly()
    {
        return m_mounted &&
               ::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::string m_folder;
    bool m_mounted = false;
};
