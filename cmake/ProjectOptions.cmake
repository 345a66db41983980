# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiler settings shared by every target of the project.
#
# ankifuda_warnings: the warnings of every target; errors only where
#   ANKIFUDA_WARNINGS_AS_ERRORS is on (the dev and test presets, and CI).
#   Distributions build with their own compilers and flags, where a new
#   warning must not stop the build.
# ankifuda_qt_strict: the strict Qt definitions, for targets that use Qt.

option(ANKIFUDA_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

add_library(ankifuda_warnings INTERFACE)
target_compile_options(ankifuda_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic>
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /utf-8>)
if(ANKIFUDA_WARNINGS_AS_ERRORS)
    target_compile_options(ankifuda_warnings INTERFACE
        $<$<CXX_COMPILER_ID:GNU,Clang>:-Werror>
        $<$<CXX_COMPILER_ID:MSVC>:/WX>)
endif()

add_library(ankifuda_qt_strict INTERFACE)
target_compile_definitions(ankifuda_qt_strict INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_FOREACH
    QT_NO_KEYWORDS
    QT_USE_QSTRINGBUILDER)

if(ANKIFUDA_SANITIZE)
    if(MSVC)
        message(FATAL_ERROR "ANKIFUDA_SANITIZE is for GCC and Clang")
    endif()
    # Applied to everything, Qt-free engine and windows alike.
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The path from the program's installed folder to installed folder dir (a
# folder under the prefix, or an absolute one), as the program finds it.
function(ankifuda_folder_from_program variable dir)
    include(GNUInstallDirs)
    if(IS_ABSOLUTE ${CMAKE_INSTALL_BINDIR} OR IS_ABSOLUTE ${dir})
        set(folder ${dir})
    else()
        file(RELATIVE_PATH folder /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${dir})
    endif()
    set(${variable} ${folder} PARENT_SCOPE)
endfunction()

# A module of the program, loaded at its first use: a shared object named
# output_name beside the program in the build tree (installed in its module
# folder), exporting its entry alone and keeping the copies of the libraries
# it uses to itself.
function(ankifuda_module target output_name)
    include(GNUInstallDirs)
    add_library(${target} MODULE ${ARGN})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${output_name}
        PREFIX ""
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        LIBRARY_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:ankifuda>)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${target} PRIVATE ANKIFUDA_VERSION="${PROJECT_VERSION}")
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
    endif()
    install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/ankifuda)
endfunction()
