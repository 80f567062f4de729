# Precompiled headers. Most of the time spent compiling a file of this project goes into parsing
# the headers of Qt, the standard library and GoogleTest again (a file that includes only
# <QString> already parses for over a second). Each family of those headers is precompiled once,
# by a target of its own that compiles nothing else, and every target of the family reuses it.
#
# GCC takes a precompiled header only if every macro defined when it was made is defined the
# same way for the file that uses it, and no macro defined only for that file is tested by the
# headers. So a family is made with the fewest definitions its users share (vistrel_options and
# the Qt modules it names), the families hold only headers from outside the project, and
# -Werror=invalid-pch turns a target given a family that does not fit into a build failure
# rather than a silent fallback to parsing. <QTest> stays out: it tests QT_TESTCASE_BUILDDIR,
# which Qt defines differently in each folder, and adds little once the widgets are in.
option(VISTREL_PRECOMPILED_HEADERS "Precompile the Qt, standard library and GoogleTest headers" ON)

if(VISTREL_PRECOMPILED_HEADERS)
    target_compile_options(vistrel_options INTERFACE -Werror=invalid-pch)
endif()

set(VISTREL_QT_HEADERS
    <algorithm> <array> <atomic> <chrono> <coroutine> <deque> <exception> <functional> <map>
    <memory> <mutex> <optional> <set> <stdexcept> <stop_token> <string> <string_view>
    <unordered_map> <utility> <variant> <vector>
    <QByteArray> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QFile> <QFileInfo> <QHash>
    <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue> <QLocale> <QLoggingCategory>
    <QMutex> <QObject> <QPointer> <QSet> <QString> <QStringList> <QThread> <QTimer> <QUrl>
    <QUuid>
    <qcoro/qcorotask.h>)
set(VISTREL_WIDGET_HEADERS
    <QAbstractButton> <QApplication> <QColor> <QDialog> <QEvent> <QFont> <QFontMetrics>
    <QGuiApplication> <QHBoxLayout> <QIcon> <QImage> <QLabel> <QMainWindow> <QMenu> <QPainter>
    <QPainterPath> <QPalette> <QPixmap> <QPushButton> <QScreen> <QToolButton> <QVBoxLayout>
    <QWidget>)
set(VISTREL_TEST_HEADERS
    <condition_variable> <future> <latch> <thread>
    <QCryptographicHash> <QDirIterator> <QElapsedTimer> <QProcess> <QTemporaryDir>
    <gtest/gtest.h>)

# vistrel_add_header_family(<family> HEADERS ... LINKS ... [USER_LINKS ...]
#                           [PROJECT_HEADERS ...]) precompiles HEADERS
# with the flags that vistrel_options, LINKS and USER_LINKS give, as the target
# vistrel_pch_<family>. USER_LINKS change how the headers compile (an optimisation level, say):
# every target of the family links them too, so none can be given a header it does not fit, and
# they apply as well when headers are not precompiled. PROJECT_HEADERS (absolute paths) are
# headers of the project that every file of the family must see, first: they go last into the
# precompiled header, or are given to each file with -include when headers are not
# precompiled. The test families' printers are the one such header (tests/support/
# TestPrinters.h): it includes only headers from outside the project, so it changes nothing
# else that the precompiled header holds.
function(vistrel_add_header_family family)
    cmake_parse_arguments(arg "" "" "HEADERS;LINKS;USER_LINKS;PROJECT_HEADERS" ${ARGN})
    set_property(GLOBAL PROPERTY VISTREL_HEADER_FAMILY_${family}_USER_LINKS ${arg_USER_LINKS})
    set_property(GLOBAL PROPERTY VISTREL_HEADER_FAMILY_${family}_PROJECT_HEADERS
        ${arg_PROJECT_HEADERS})
    if(NOT VISTREL_PRECOMPILED_HEADERS)
        return()
    endif()
    set(anchor ${PROJECT_BINARY_DIR}/vistrel_pch_anchor.cpp)
    file(CONFIGURE OUTPUT ${anchor}
        CONTENT "// The one source of each precompiled header family's target.\n")
    add_library(vistrel_pch_${family} OBJECT ${anchor})
    set_target_properties(vistrel_pch_${family} PROPERTIES AUTOMOC OFF)
    target_link_libraries(vistrel_pch_${family} PRIVATE vistrel_options ${arg_LINKS}
        ${arg_USER_LINKS})
    target_precompile_headers(vistrel_pch_${family} PRIVATE ${arg_HEADERS} ${arg_PROJECT_HEADERS})
endfunction()

# vistrel_use_header_family(<family> <target>...) compiles the targets with the family's
# precompiled header and the flags it was made with.
function(vistrel_use_header_family family)
    get_property(user_links GLOBAL PROPERTY VISTREL_HEADER_FAMILY_${family}_USER_LINKS)
    get_property(project_headers GLOBAL PROPERTY VISTREL_HEADER_FAMILY_${family}_PROJECT_HEADERS)
    foreach(target IN LISTS ARGN)
        if(user_links)
            target_link_libraries(${target} PRIVATE ${user_links})
        endif()
        if(NOT VISTREL_PRECOMPILED_HEADERS)
            foreach(header IN LISTS project_headers)
                target_compile_options(${target} PRIVATE "SHELL:-include ${header}")
            endforeach()
        endif()
    endforeach()
    if(NOT VISTREL_PRECOMPILED_HEADERS)
        return()
    endif()
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM vistrel_pch_${family})
        # The file that compiles a target's moc output is empty unless one of its headers
        # declares a QObject, as in most targets; loading the header for nothing costs seconds.
        get_target_property(binary_dir ${target} BINARY_DIR)
        set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
            TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endforeach()
endfunction()

vistrel_add_header_family(qt
    HEADERS ${VISTREL_QT_HEADERS}
    LINKS Qt6::Core QCoro6::Core)
vistrel_add_header_family(widgets
    HEADERS ${VISTREL_QT_HEADERS} ${VISTREL_WIDGET_HEADERS}
    LINKS Qt6::Widgets QCoro6::Core)
