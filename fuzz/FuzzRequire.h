// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>

// Ends the run as a crash, which the fuzzer keeps, when a property fails.
inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}
