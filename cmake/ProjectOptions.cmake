# Compiler settings shared by every target of the project.
#
# ankifuda_warnings: warnings as errors, for every target.
# ankifuda_qt_strict: the strict Qt definitions, for targets that use Qt.

add_library(ankifuda_warnings INTERFACE)
target_compile_options(ankifuda_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Werror>
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /WX /utf-8>)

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
