# vistrel_add_test_suites(<target> [PICTURES] [ENVIRONMENT <value>]
#                         [ENVIRONMENT_MODIFICATION <value>])
#
# Registers one ctest test for each GoogleTest suite of <target>, named "<target>:<suite>" and
# run as `<target> --gtest_filter=<suite>.*`, in place of one process for each test. Starting
# a test program costs far more than most of its tests under the sanitizers (loading the
# instrumented libraries, Qt's start, the leak check at exit), and the test run is bound by the
# processors; a suite's tests share their fixture's file and were written to follow each other,
# as they do whenever the program is run by hand. The suites are read from the program itself
# (`--gtest_list_tests`) when ctest starts, and read again only once the program is newer than
# what was read, as GoogleTest's own PRE_TEST discovery does, or once the way its tests are
# added changed. PICTURES marks a program that pictures its screens: each of its suites gets
# the longer limit of picture suites.
#
# One test: `build/dev/tests/app_tests --gtest_filter=Suite.Test`.
set(VISTREL_TEST_SUITES_READER ${CMAKE_CURRENT_LIST_DIR}/TestSuitesRead.cmake)

function(vistrel_add_test_suites target)
    cmake_parse_arguments(arg "PICTURES" "ENVIRONMENT;ENVIRONMENT_MODIFICATION" "" ${ARGN})
    set(read_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
    file(GENERATE OUTPUT "${include_file}" CONTENT
"set(vistrel_suites_program [==[$<TARGET_FILE:${target}>]==])
set(vistrel_suites_name [==[${target}]==])
set(vistrel_suites_file [==[${read_file}]==])
set(vistrel_suites_directory [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(vistrel_suites_environment [==[${arg_ENVIRONMENT}]==])
set(vistrel_suites_environment_modification [==[${arg_ENVIRONMENT_MODIFICATION}]==])
set(vistrel_suites_pictures [==[${arg_PICTURES}]==])
set(vistrel_suites_include [==[${include_file}]==])
include([==[${VISTREL_TEST_SUITES_READER}]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
