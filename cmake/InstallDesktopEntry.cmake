# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the desktop entry with its Exec line naming the installed program
# by its full path. Runs at install time, when the prefix is known; expects
# ankifuda_desktop_entry (the entry in the sources), ankifuda_program_dir and
# ankifuda_applications_dir (both relative to the prefix, or absolute).

function(ankifuda_install_path directory result)
    if(IS_ABSOLUTE "${directory}")
        set(${result} "${directory}" PARENT_SCOPE)
    else()
        set(${result} "${CMAKE_INSTALL_PREFIX}/${directory}" PARENT_SCOPE)
    endif()
endfunction()

# The program as one argument of an Exec line: quoted when it holds a
# character the desktop-entry rules reserve, with the escapes those rules ask
# for inside quotes, and the string escape of the file format on top.
function(ankifuda_exec_argument path result)
    string(REPLACE "%" "%%" argument "${path}")
    if(argument MATCHES "[^A-Za-z0-9/._+%-]")
        string(REPLACE "\\" "\\\\\\\\" argument "${argument}")
        string(REPLACE "\"" "\\\\\"" argument "${argument}")
        string(REPLACE "`" "\\\\`" argument "${argument}")
        string(REPLACE "$" "\\\\$" argument "${argument}")
        set(argument "\"${argument}\"")
    endif()
    set(${result} "${argument}" PARENT_SCOPE)
endfunction()

ankifuda_install_path("${ankifuda_program_dir}" program_dir)
ankifuda_install_path("${ankifuda_applications_dir}" applications_dir)
ankifuda_exec_argument("${program_dir}/ankifuda" exec)

file(READ "${ankifuda_desktop_entry}" entry)
# Only the program is replaced: its arguments (the file it opens) stay.
string(REGEX REPLACE "\nExec=[^ \n]*" "\nExec=${exec}" entry "${entry}")
get_filename_component(entry_name "${ankifuda_desktop_entry}" NAME)
set(installed "$ENV{DESTDIR}${applications_dir}/${entry_name}")
message(STATUS "Installing: ${installed}")
file(WRITE "${installed}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
