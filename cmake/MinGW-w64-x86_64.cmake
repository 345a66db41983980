# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiling for 64-bit Windows with MinGW-w64 from Debian
# (g++-mingw-w64-x86-64). Used by scripts/test-windows for the deck engine
# and its tests:
#   cmake -S . -B build/windows --toolchain cmake/MinGW-w64-x86_64.cmake ...

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ankifuda_mingw_triplet x86_64-w64-mingw32)
# The POSIX thread model: GCC 12's win32 model has no std::thread or
# std::mutex, which the tests use.
set(CMAKE_C_COMPILER ${ankifuda_mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ankifuda_mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${ankifuda_mingw_triplet}-windres)

# Headers, libraries and packages of the target only; programs of the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ankifuda_mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime (libstdc++, libgcc, winpthreads) linked in, so
# a program runs without DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Programs built here run under Wine when the build runs them (test
# discovery, ctest).
find_program(ankifuda_wine64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(ankifuda_wine64 NAMES wine64 wine)
if(ankifuda_wine64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ankifuda_wine64})
endif()
