# Run by ctest (see TestSuites.cmake): reads the suites of one test program and adds a test for
# each. A program that is not built yet is added as a test that fails, so it is never skipped
# unseen.
if(NOT EXISTS "${vistrel_suites_program}")
    add_test("${vistrel_suites_name}:NOT_BUILT" "${vistrel_suites_program}")
    return()
endif()

# Read again when the program changed, or the properties given to its tests or this reader did.
if(NOT EXISTS "${vistrel_suites_file}"
   OR "${vistrel_suites_program}" IS_NEWER_THAN "${vistrel_suites_file}"
   OR "${vistrel_suites_include}" IS_NEWER_THAN "${vistrel_suites_file}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${vistrel_suites_file}")
    execute_process(
        COMMAND "${vistrel_suites_program}" --gtest_list_tests
        WORKING_DIRECTORY "${vistrel_suites_directory}"
        OUTPUT_VARIABLE listing
        ERROR_VARIABLE listing_errors
        RESULT_VARIABLE result
        TIMEOUT 120)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${vistrel_suites_program} --gtest_list_tests failed (${result}):\n"
                            "${listing}${listing_errors}")
    endif()
    # A suite's line starts at the margin ("Suite." or "Instance/Suite.  # TypeParam = …");
    # its tests' lines are indented.
    string(REGEX MATCHALL "(^|\n)[^ \n][^\n]*" suite_lines "${listing}")
    set(content "")
    foreach(line IN LISTS suite_lines)
        string(STRIP "${line}" line)
        if(NOT line MATCHES "^([^ ]+)\\.( |$)")
            continue()
        endif()
        set(suite "${CMAKE_MATCH_1}")
        if(suite MATCHES "^DISABLED_")
            continue()
        endif()
        set(test "${vistrel_suites_name}:${suite}")
        string(APPEND content
            "add_test([==[${test}]==] [==[${vistrel_suites_program}]==] "
            "[==[--gtest_filter=${suite}.*]==])\n"
            "set_tests_properties([==[${test}]==] PROPERTIES\n"
            "    WORKING_DIRECTORY [==[${vistrel_suites_directory}]==]\n")
        if(vistrel_suites_environment)
            string(APPEND content "    ENVIRONMENT [==[${vistrel_suites_environment}]==]\n")
        endif()
        if(vistrel_suites_environment_modification)
            string(APPEND content "    ENVIRONMENT_MODIFICATION "
                                  "[==[${vistrel_suites_environment_modification}]==]\n")
        endif()
        # A picture suite draws each of its states in every variant (looks, languages, text
        # sizes, live switches) and measures every text; under the sanitizers, on a loaded
        # machine, that passes the common limit with nothing wrong: SyncViewTest timed out at
        # 300 s on a loaded CI, six suites at 600 s beside three other builds (the longest
        # passing one took 597 s). They also start first, so that none is left to run alone
        # at the end of the run.
        if(vistrel_suites_pictures OR suite MATCHES "(Screens|ScreensTest|PicturesTest)$")
            string(APPEND content "    TIMEOUT 1200\n    COST 100\n")
        endif()
        string(APPEND content ")\n")
    endforeach()
    if(content STREQUAL "")
        message(FATAL_ERROR "${vistrel_suites_program} lists no test suite")
    endif()
    file(WRITE "${vistrel_suites_file}" "${content}")
endif()
include("${vistrel_suites_file}")
