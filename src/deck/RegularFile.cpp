// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/RegularFile.h"

#include <system_error>

#ifdef _WIN32
#include <algorithm>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif
#endif

namespace deck {

bool IsRegularFile(const std::filesystem::path &path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::status(path, error));
}

RegularFile::~RegularFile()
{
    Close();
}

#ifdef _WIN32

bool RegularFile::Open(const std::filesystem::path &path)
{
    Close();
    if (!IsRegularFile(path)) {
        return false;
    }
    // The wide path as it is: a path through the narrow code page would lose
    // every character outside it.
    const HANDLE handle = ::CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    // A file on a disk, not a pipe, a console or a device such as NUL.
    BY_HANDLE_FILE_INFORMATION information = {};
    LARGE_INTEGER size = {};
    if (::GetFileType(handle) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        !::GetFileSizeEx(handle, &size)) {
        ::CloseHandle(handle);
        return false;
    }
    m_handle = handle;
    m_size = size.QuadPart;
    const auto join = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    m_identity.Device = information.dwVolumeSerialNumber;
    m_identity.File = join(information.nFileIndexHigh, information.nFileIndexLow);
    m_identity.Size = m_size;
    // 100 ns steps.
    m_identity.ModifiedNs =
        static_cast<std::int64_t>(join(information.ftLastWriteTime.dwHighDateTime,
                                       information.ftLastWriteTime.dwLowDateTime)) *
        100;
    return true;
}

void RegularFile::Close()
{
    if (m_handle != nullptr) {
        ::CloseHandle(m_handle);
    }
    m_handle = nullptr;
    m_size = 0;
    m_identity = {};
    m_refusedAsWaiting = false;
}

bool RegularFile::Seek(std::int64_t offset)
{
    LARGE_INTEGER distance = {};
    distance.QuadPart = offset;
    LARGE_INTEGER position = {};
    return m_handle != nullptr && ::SetFilePointerEx(m_handle, distance, &position, FILE_BEGIN) &&
           position.QuadPart == offset;
}

std::int64_t RegularFile::Read(char *buffer, std::int64_t count)
{
    // ReadFile counts in 32 bits: a gibibyte at a time.
    constexpr std::int64_t MostAtOnce = std::int64_t{1} << 30;
    std::int64_t done = 0;
    while (m_handle != nullptr && done < count) {
        DWORD got = 0;
        const auto asked = static_cast<DWORD>(std::min(count - done, MostAtOnce));
        if (!::ReadFile(m_handle, buffer + done, asked, &got, nullptr) || got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

#else

bool ReadWouldWait(int descriptor)
{
    for (;;) {
        pollfd watched{descriptor, POLLIN, 0};
        const int ready = ::poll(&watched, 1, 0);
        if (ready >= 0) {
            // Ready covers data, the end, a hang-up and an error: a read
            // returns at once on each.
            return ready == 0;
        }
        if (errno != EINTR) {
            return true;
        }
    }
}

bool OnTheKernelsFileSystem(int descriptor)
{
#ifdef __linux__
    struct statfs fileSystem = {};
    if (::fstatfs(descriptor, &fileSystem) != 0) {
        return false;
    }
    switch (fileSystem.f_type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
        return true;
    default:
        return false;
    }
#else
    (void)descriptor;
    return false;
#endif
}

bool RegularFile::Open(const std::filesystem::path &path)
{
    Close();
    if (!IsRegularFile(path)) {
        return false;
    }
    // Non-blocking, so that opening a FIFO put in the file's place after the
    // check above returns at once instead of waiting for a writer; and it
    // stays so, for files of the system that look regular but whose reads
    // wait for data (/proc/kmsg). A file on disk never makes a read wait.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return false;
    }
    // The kernel's files are told by where they are, before anything is read:
    // whether a read would wait says nothing while data is pending, and a
    // read of /proc/kmsg would take that data from the system's log.
    if (OnTheKernelsFileSystem(descriptor) || ReadWouldWait(descriptor)) {
        ::close(descriptor);
        m_refusedAsWaiting = true;
        return false;
    }
    m_descriptor = descriptor;
    m_size = static_cast<std::int64_t>(status.st_size);
    m_identity.Device = static_cast<std::uint64_t>(status.st_dev);
    m_identity.File = static_cast<std::uint64_t>(status.st_ino);
    m_identity.Size = m_size;
    m_identity.ModifiedNs =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return true;
}

void RegularFile::Close()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
    m_descriptor = -1;
    m_size = 0;
    m_identity = {};
    m_refusedAsWaiting = false;
}

bool RegularFile::Seek(std::int64_t offset)
{
    return m_descriptor >= 0 &&
           ::lseek(m_descriptor, static_cast<off_t>(offset), SEEK_SET) == offset;
}

std::int64_t RegularFile::Read(char *buffer, std::int64_t count)
{
    std::int64_t done = 0;
    while (m_descriptor >= 0 && done < count) {
        const ssize_t got =
            ::read(m_descriptor, buffer + done, static_cast<std::size_t>(count - done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // The end, an error, or a read that would wait (EAGAIN).
            break;
        }
        done += got;
    }
    return done;
}

#endif

} // namespace deck
