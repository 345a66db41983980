// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>

namespace deck {

// True for a regular file or a symbolic link to one. Looks only at the
// file's kind: nothing is opened, so a FIFO, a socket or a device never
// makes the caller wait.
bool IsRegularFile(const std::filesystem::path &path);

#ifndef _WIN32
// True when a read of the open descriptor would wait for data to arrive
// rather than return at once.
bool ReadWouldWait(int descriptor);
// True for a file of the kernel's own file systems (/proc, /sys and the
// tracing ones), whose files hand out data as it arrives. Nothing is read.
bool OnTheKernelsFileSystem(int descriptor);
#endif

// Which file is open, as it was when opened: the same path may name
// another file later (saved by putting a new one in its place), and the
// same file may be written over.
struct FileIdentity
{
    std::uint64_t Device = 0;
    std::uint64_t File = 0; // its number on the device
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0; // when it was last written
    bool operator==(const FileIdentity &) const = default;
};

// A regular file opened for reading in binary. Anything else is refused
// without waiting: a FIFO named as a deck would otherwise block its reader
// until someone writes to it. The kind is checked before the file is opened
// and again on the open handle, so a file swapped for a FIFO in between is
// refused too. No read ever waits: some files of the system look regular
// but hand out data as it arrives (/proc/kmsg). A file on the kernel's own
// file systems is refused unread, whatever it holds at the moment, and so is
// one whose first read would wait; a later read that would wait reads as the
// end of the file.
// The file stays shared for writing and deleting while it is open, on
// Windows too: an editor may save the deck over it, by writing or by putting
// a new file in its place, and the deck may be deleted; the open file then
// reads on as it was.
class RegularFile
{
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    // Opens and measures the file; false for anything but a regular file,
    // for a file that cannot be opened or measured, and for one of the
    // kernel's or whose first read would wait (RefusedAsWaiting tells those
    // apart).
    bool Open(const std::filesystem::path &path);
    // True when the last Open refused a file of the kernel's or one whose
    // first read would wait.
    bool RefusedAsWaiting() const { return m_refusedAsWaiting; }
    void Close();
    // Inline: the reader asks at every step.
    bool IsOpen() const
    {
#ifdef _WIN32
        return m_handle != nullptr;
#else
        return m_descriptor >= 0;
#endif
    }

    // Size in bytes, measured by Open.
    std::int64_t Size() const
    {
        return m_size;
    }

    // Which file is open; all zero while closed.
    const FileIdentity &Identity() const
    {
        return m_identity;
    }

    // Moves to offset from the start; false when the move is refused.
    bool Seek(std::int64_t offset);

    // Reads up to count bytes into buffer; fewer only at the end of the
    // file, on a read error, or where the read would wait.
    std::int64_t Read(char *buffer, std::int64_t count);

private:
#ifdef _WIN32
    void *m_handle = nullptr; // the system's HANDLE
#else
    int m_descriptor = -1;
#endif
    std::int64_t m_size = 0;
    FileIdentity m_identity;
    bool m_refusedAsWaiting = false;
};

} // namespace deck
