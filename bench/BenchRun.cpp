// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchRun.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace bench {

namespace {

// A variable that is set but empty counts as unset.
std::filesystem::path RunFolder()
{
    for (const char *name : {"ANKIFUDA_BENCH_TMP", "TMPDIR"}) {
        if (const char *folder = std::getenv(name); folder && *folder)
            return folder;
    }
    return std::filesystem::temp_directory_path();
}

} // namespace

ChildFolder::ChildFolder()
{
    // mkdtemp writes the name it chose over the X's, so the pattern has to be a string of our own
    // that can be changed, and is the real path only after the call.
    std::string pattern = (RunFolder() / "child-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder under " + RunFolder().string());
    m_path = pattern;
    for (const char *sub : {"config", "data", "cache", "runtime", "tmp"})
        std::filesystem::create_directory(m_path / sub);
    // The XDG rules want the runtime folder open to its owner alone.
    std::filesystem::permissions(m_path / "runtime", std::filesystem::perms::owner_all);
}

ChildFolder::~ChildFolder()
{
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// Names the folder only; the constructor makes "data" but nothing below it.
std::filesystem::path ChildFolder::ProgramData() const
{
    return m_path / "data" / "Sazanka" / "ZA zuv Ozorede";
}

std::filesystem::path ChildFolder::SettingsFile() const
{
    return Config() / "Sazanka" / "ZA zuv Ozorede.conf";
}

std::vector<std::string> ChildFolder::Environment() const
{
    return {"HOME=" + m_path.string(),
            "TMPDIR=" + (m_path / "tmp").string(),
            "XDG_CONFIG_HOME=" + Config().string(),
            "XDG_DATA_HOME=" + (m_path / "data").string(),
            "XDG_CACHE_HOME=" + (m_path / "cache").string(),
            "XDG_RUNTIME_DIR=" + (m_path / "runtime").string()};
}

// Takes a copy, so sorting leaves the caller's order alone. 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Ranks count from 1: a share of 0.25 of ten values is 2.5, rounded up to rank 3, which is
    // values[2]. The clamp lets a share of 0 give the smallest value and keeps rounding from
    // passing the largest.
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// A file that does not open is passed over without a word. The write-back matters because the
// kernel does not drop pages that still wait to be written.
void DropFromPageCache(const std::filesystem::path &file)
{
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

void ReadThrough(const std::filesystem::path &file)
{
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0)
        return;
    char buffer[1 << 16];
    // Ends at the end of the file, and just as quietly on a read error.
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
    ::close(fd);
}

} // namespace bench
