// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files that are not regular files, made for a test: a FIFO, a unix socket,
// a directory, a link to a FIFO, and the devices the system already has.
// Standard library and POSIX; on Windows only a directory and the NUL device.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

enum class SpecialKind
{
    Fifo,
    Socket,
    CharacterDevice,
    BlockDevice,
    Directory,
    LinkToFifo,
};

inline const char *NameOf(SpecialKind kind)
{
    switch (kind) {
    case SpecialKind::Fifo:
        return "FIFO";
    case SpecialKind::Socket:
        return "socket";
    case SpecialKind::CharacterDevice:
        return "character device";
    case SpecialKind::BlockDevice:
        return "block device";
    case SpecialKind::Directory:
        return "directory";
    case SpecialKind::LinkToFifo:
        return "link to a FIFO";
    }
    return "?";
}

// The kinds this system has.
inline std::vector<SpecialKind> SpecialKinds()
{
#ifdef _WIN32
    return {SpecialKind::CharacterDevice, SpecialKind::Directory};
#else
    return {SpecialKind::Fifo,        SpecialKind::Socket,    SpecialKind::CharacterDevice,
            SpecialKind::BlockDevice, SpecialKind::Directory, SpecialKind::LinkToFifo};
#endif
}

#ifndef _WIN32
// A unix socket bound at path and closed again: the file stays, nobody
// listens on it. False when the path is too long for a socket address.
inline bool MakeSocketFile(const std::filesystem::path &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    if (name.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (descriptor < 0)
        return false;
    const bool bound =
        ::bind(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(descriptor);
    return bound;
}

// The first block device under /dev, or an empty path when there is none.
inline std::filesystem::path AnyBlockDevice()
{
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator("/dev", error)) {
        std::error_code kindError;
        if (std::filesystem::is_block_file(entry.symlink_status(kindError)))
            return entry.path();
    }
    return {};
}
#endif

// An empty directory made at path; empty when it cannot be made.
inline std::filesystem::path MakeDirectory(const std::filesystem::path &path)
{
    std::error_code error;
    return std::filesystem::create_directory(path, error) ? path : std::filesystem::path();
}

// A file of the given kind: made in folder as name where it can be made,
// else one of the system's own. Empty when the system has none.
inline std::filesystem::path MakeSpecialFile(SpecialKind kind, const std::filesystem::path &folder,
                                             const std::string &name)
{
    const std::filesystem::path path = folder / name;
#ifdef _WIN32
    switch (kind) {
    case SpecialKind::CharacterDevice:
        return "NUL";
    case SpecialKind::Directory:
        return MakeDirectory(path);
    default:
        return {};
    }
#else
    switch (kind) {
    case SpecialKind::Fifo:
        return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::filesystem::path();
    case SpecialKind::Socket:
        return MakeSocketFile(path) ? path : std::filesystem::path();
    case SpecialKind::CharacterDevice:
        return "/dev/null";
    case SpecialKind::BlockDevice:
        return AnyBlockDevice();
    case SpecialKind::Directory:
        return MakeDirectory(path);
    case SpecialKind::LinkToFifo: {
        const std::filesystem::path fifo =
            MakeSpecialFile(SpecialKind::Fifo, folder, name + ".fifo");
        std::error_code error;
        if (fifo.empty())
            return {};
        std::filesystem::create_symlink(fifo, path, error);
        return error ? std::filesystem::path() : path;
    }
    }
    return {};
#endif
}
