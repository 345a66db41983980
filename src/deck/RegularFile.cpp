#include "deck/RegularFile.h"

#include <system_error>

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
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
    // Unbuffered: every read goes straight into the caller's buffer.
    file_.pubsetbuf(nullptr, 0);
    if (file_.open(path, std::ios_base::in | std::ios_base::binary) == nullptr) {
        return false;
    }
    const auto end = file_.pubseekoff(0, std::ios_base::end, std::ios_base::in);
    const auto start = file_.pubseekpos(0, std::ios_base::in);
    if (end == std::streampos(std::streamoff(-1)) || start != std::streampos(0)) {
        file_.close();
        return false;
    }
    size_ = static_cast<std::int64_t>(std::streamoff(end));
    return true;
}

void RegularFile::Close()
{
    if (file_.is_open()) {
        file_.close();
    }
    size_ = 0;
    refusedAsWaiting_ = false;
}

bool RegularFile::Seek(std::int64_t offset)
{
    return file_.pubseekpos(std::streamoff(offset), std::ios_base::in) ==
           std::streampos(std::streamoff(offset));
}

std::int64_t RegularFile::Read(char *buffer, std::int64_t count)
{
    return file_.sgetn(buffer, count);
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
    if (ReadWouldWait(descriptor)) {
        ::close(descriptor);
        refusedAsWaiting_ = true;
        return false;
    }
    descriptor_ = descriptor;
    size_ = static_cast<std::int64_t>(status.st_size);
    return true;
}

void RegularFile::Close()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
    descriptor_ = -1;
    size_ = 0;
    refusedAsWaiting_ = false;
}

bool RegularFile::Seek(std::int64_t offset)
{
    return descriptor_ >= 0 && ::lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) == offset;
}

std::int64_t RegularFile::Read(char *buffer, std::int64_t count)
{
    std::int64_t done = 0;
    while (descriptor_ >= 0 && done < count) {
        const ssize_t got =
            ::read(descriptor_, buffer + done, static_cast<std::size_t>(count - done));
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
