# Fails when the translation tables do not answer every interface text of the sources.
# Runs lupdate, as the update_translations target does, on copies of the tables, so the
# checked-in files are never written; then every message of every copy must be finished
# and each copy must equal its table (otherwise lupdate added a key or dropped an unused one).
#
# cmake -DLUPDATE=<lupdate> -DSOURCES_LIST=<file, one source per line> -DWORK_DIR=<dir>
#       -DSTAMP=<file> -DTS_FILES=<table;table…> -P CheckTranslations.cmake

foreach(variable LUPDATE SOURCES_LIST WORK_DIR STAMP TS_FILES)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "CheckTranslations.cmake needs -D${variable}=…")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copies)
foreach(table IN LISTS TS_FILES)
    get_filename_component(name "${table}" NAME)
    file(COPY_FILE "${table}" "${WORK_DIR}/${name}")
    list(APPEND copies "${WORK_DIR}/${name}")
endforeach()

execute_process(
    COMMAND "${LUPDATE}" -silent -tr-function-alias tr+=text -locations none -no-obsolete
            "@${SOURCES_LIST}" -ts ${copies}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result}):\n${output}")
endif()

set(problems "")
foreach(table IN LISTS TS_FILES)
    get_filename_component(name "${table}" NAME)
    set(copy "${WORK_DIR}/${name}")
    file(READ "${copy}" content)
    # One message per match: lupdate writes <source> and <translation> on their own lines.
    string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\""
           unfinished "${content}")
    foreach(message IN LISTS unfinished)
        string(REGEX REPLACE "^<source>([^<]*)</source>.*$" "\\1" key "${message}")
        string(APPEND problems "  ${name}: no entry for \"${key}\"\n")
    endforeach()
    # The lookup reads the context Fr only. lupdate files a key elsewhere when the Fr::text
    # that marks it stands inside another call it takes for a marker (anything named text).
    string(REGEX MATCHALL "<name>[^<]*</name>" contexts "${content}")
    foreach(context IN LISTS contexts)
        if(NOT context STREQUAL "<name>Fr</name>")
            string(APPEND problems "  ${name}: keys under the context ${context}, which no "
                                   "lookup reads (Fr::text inside a call named text?)\n")
        endif()
    endforeach()
    if(NOT unfinished)
        file(READ "${table}" checked_in)
        if(NOT content STREQUAL checked_in)
            string(APPEND problems "  ${name}: holds keys no source looks up, or is not in "
                                   "lupdate's layout\n")
        endif()
    endif()
endforeach()

if(problems)
    message(FATAL_ERROR
        "The translation tables do not match the interface texts of the sources:\n"
        "${problems}"
        "Run `cmake --build <build dir> --target update_translations`, then give every "
        "new message its translation in resources/translations/.")
endif()
file(TOUCH "${STAMP}")
