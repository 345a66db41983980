// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a function whose loops the compiler turns into vector code. Where
// the toolchain can pick a version of a function by the processor it runs on
// (GCC on x86-64 Linux; Clang 14 leaves member functions so marked unresolved
// at link time), the function is built twice, for 256-bit AVX2 vectors and
// for the baseline processor, and the loader picks one once. Elsewhere it is
// built once, for the baseline. The results are the same either way; only
// the speed differs.
#if defined(__x86_64__) && defined(__linux__) && !defined(__clang__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define DECK_VECTORISED __attribute__((target_clones("avx2", "default")))
#endif
#endif

#ifndef DECK_VECTORISED
#define DECK_VECTORISED
#endif
