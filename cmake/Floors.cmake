# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The floors of the program point one way, downwards. A floor says what it
# must never reach:
#
#   ankifuda_floor(ankifuda_study FORBIDS Qt6::Widgets)
#
# and ankifuda_check_floors(), called once every target is defined, fails
# the configuration when the floor reaches a forbidden library through any
# chain of the libraries it compiles against. Libraries linked only for the
# final link of a static library ($<LINK_ONLY:...>) give no headers and are
# not followed.

function(ankifuda_floor target)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "FORBIDS")
    set_property(GLOBAL APPEND PROPERTY ANKIFUDA_FLOORS ${target})
    set_property(GLOBAL PROPERTY ANKIFUDA_FLOOR_FORBIDS_${target} ${floor_FORBIDS})
endfunction()

# Every library that `target` compiles against, directly or through others,
# in `out`; `chain_<name>` holds how it is reached, for the message.
function(_ankifuda_reached target out)
    set(reached)
    set(pending)
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
        foreach(dependency IN LISTS direct)
            list(APPEND pending "${dependency}|${target}")
        endforeach()
    endif()
    while(pending)
        list(POP_FRONT pending entry)
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 dependency)
        list(GET parts 1 via)
        if(dependency MATCHES "^\\$<LINK_ONLY:" OR dependency MATCHES "^\\$<")
            continue()
        endif()
        if(dependency IN_LIST reached)
            continue()
        endif()
        list(APPEND reached ${dependency})
        set(chain_${dependency} "${via} -> ${dependency}" PARENT_SCOPE)
        set(chain "${via} -> ${dependency}")
        if(TARGET ${dependency})
            get_target_property(aliased ${dependency} ALIASED_TARGET)
            if(aliased)
                set(dependency_target ${aliased})
            else()
                set(dependency_target ${dependency})
            endif()
            get_target_property(further ${dependency_target} INTERFACE_LINK_LIBRARIES)
            if(further)
                foreach(next IN LISTS further)
                    list(APPEND pending "${next}|${chain}")
                endforeach()
            endif()
        endif()
    endwhile()
    set(${out} ${reached} PARENT_SCOPE)
endfunction()

function(ankifuda_check_floors)
    get_property(floors GLOBAL PROPERTY ANKIFUDA_FLOORS)
    foreach(floor IN LISTS floors)
        get_property(forbidden GLOBAL PROPERTY ANKIFUDA_FLOOR_FORBIDS_${floor})
        _ankifuda_reached(${floor} reached)
        foreach(library IN LISTS forbidden)
            if(library IN_LIST reached)
                message(FATAL_ERROR
                    "${floor} must not reach ${library}, but does: ${chain_${library}}")
            endif()
        endforeach()
    endforeach()
endfunction()
