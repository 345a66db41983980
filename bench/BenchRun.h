// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A folder of one child of a bench: its settings, data, caches, runtime and
// temporary files, all made under the run's folder (ANKIFUDA_BENCH_TMP,
// which scripts/bench makes and removes on exit, killed children and all;
// the system's temporary folder when unset). Removed with everything in it
// when this goes, so that a child that was killed leaves nothing either.
class ChildFolder
{
public:
    ChildFolder();
    ~ChildFolder();
    ChildFolder(const ChildFolder &) = delete;
    ChildFolder &operator=(const ChildFolder &) = delete;

    const std::filesystem::path &Path() const { return m_path; }
    // The child's XDG_CONFIG_HOME, where the program keeps its settings.
    std::filesystem::path Config() const { return m_path / "config"; }
    // The program's own data folder (XDG_DATA_HOME/Sazanka/ZA zuv Ozorede).
    std::filesystem::path ProgramData() const;
    // The settings file of the program, [Option] group.
    std::filesystem::path SettingsFile() const;
    // NAME=value for each of HOME, TMPDIR and the XDG folders, all in here.
    std::vector<std::string> Environment() const;

private:
    std::filesystem::path m_path;
};

// The middle value (the mean of the two middle ones); 0 for none.
double Median(std::vector<double> values);
// The value below which share (0..1) of the values lie, nearest rank.
double Percentile(std::vector<double> values, double share);

// Asks the kernel to drop the file's pages from the page cache, written
// back first, as if it had not been read since the machine started: what
// the benches call "cold" (no sudo needed; the pages of other files, such
// as the program and its libraries, stay).
void DropFromPageCache(const std::filesystem::path &file);
// Reads the file whole, into the page cache.
void ReadThrough(const std::filesystem::path &file);

} // namespace bench
