# What the project's own code is held to, in every target of every preset, the build tools
# included. Qt's strings are never made from a char pointer without saying its encoding
# (QStringLiteral for a constant, QString::fromUtf8 or QLatin1String for bytes), nor a URL from
# a string without saying how to read it; no Q_FOREACH; casts are named; a class with virtual
# functions has a virtual destructor; an overload that hides a base's is said with `using`.
# Third-party headers come in as system includes, so their own style raises nothing.
add_library(vistrel_code_rules INTERFACE)
target_compile_definitions(vistrel_code_rules INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_FOREACH)
target_compile_options(vistrel_code_rules INTERFACE -Wall -Wextra -Wno-missing-field-initializers
    -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)

# Flags shared by every target of the project. Each library and executable links
# vistrel_options so that a change of policy happens in one place.
add_library(vistrel_options INTERFACE)
target_link_libraries(vistrel_options INTERFACE vistrel_code_rules)
target_compile_definitions(vistrel_options INTERFACE
    QT_NO_KEYWORDS              # GLib (through libsecret) uses "signals" as a name
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER)
# GLib's flags bring -pthread, and with it the macro _REENTRANT, into the targets that use
# libsecret or GIO; given to every target, it lets one precompiled header serve them all.
target_compile_options(vistrel_options INTERFACE -pthread)
target_link_options(vistrel_options INTERFACE -pthread)

if(VISTREL_SANITIZE)
    target_compile_options(vistrel_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(vistrel_options INTERFACE -fsanitize=address,undefined)
endif()

# vistrel_add_library(<area> [WIDGETS] SOURCES ... LINKS ...) builds src/<area> as the static
# library vistrel_<area>; LINKS names what it may use (only areas above it). An area in a
# subfolder names its library with an underscore: src/transport/common is
# vistrel_transport_common. WIDGETS: the area draws with Qt Widgets (its precompiled headers
# include them).
function(vistrel_add_library area)
    cmake_parse_arguments(arg "WIDGETS" "" "SOURCES;LINKS" ${ARGN})
    string(REPLACE "/" "_" library vistrel_${area})
    add_library(${library} STATIC ${arg_SOURCES})
    target_include_directories(${library} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${library} PUBLIC vistrel_options ${arg_LINKS})
    if(arg_WIDGETS)
        vistrel_use_header_family(widgets ${library})
    else()
        vistrel_use_header_family(qt ${library})
    endif()
endfunction()
