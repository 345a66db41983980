# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Packages of the other program as the tests and the bench make them:
# SQLite, libzip, zstd. Included by tests/exchange and by bench/.
if(NOT TARGET ankifuda_package_fixture)
    find_package(SQLite3 REQUIRED)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
    pkg_check_modules(ZSTD REQUIRED IMPORTED_TARGET libzstd)
    add_library(ankifuda_package_fixture STATIC
        ${CMAKE_CURRENT_LIST_DIR}/PackageFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PackageFixture.h)
    target_include_directories(ankifuda_package_fixture PUBLIC ${CMAKE_CURRENT_LIST_DIR})
    target_link_libraries(ankifuda_package_fixture
        PUBLIC SQLite::SQLite3 PkgConfig::LIBZIP PkgConfig::ZSTD
        PRIVATE ankifuda_warnings)
endif()
