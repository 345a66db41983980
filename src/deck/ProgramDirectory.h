// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace deck {

// The directory that holds the running program file, where check files are
// written. Empty when the platform cannot tell (files then go to the current
// directory).
std::filesystem::path ProgramDirectory();

} // namespace deck
