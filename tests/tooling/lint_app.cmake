# qmllint on two application fixtures against an import directory:
#   cmake -DQMLLINT=<qmllint> -DIMPORT_DIR=<dir holding Korel/> -P lint_app.cmake
# app_good.qml uses every type correctly and must draw no warning;
# app_faulty.qml must draw exactly its two faults.
foreach(var QMLLINT IMPORT_DIR)
    if(NOT ${var})
        message(FATAL_ERROR "${var} not given")
    endif()
endforeach()
if(NOT EXISTS "${IMPORT_DIR}/Korel/qmldir")
    message(FATAL_ERROR "no Korel/qmldir under ${IMPORT_DIR}")
endif()

function(lint fixture out_var)
    execute_process(COMMAND "${QMLLINT}" -I "${IMPORT_DIR}" "${fixture}"
        WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}"
        OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message("qmllint -I ${IMPORT_DIR} ${fixture}:\n${out}")
    string(REGEX MATCHALL "Warning: [^\n]*" warnings "${out}")
    set(${out_var} "${warnings}" PARENT_SCOPE)
endfunction()

lint(app_good.qml good)
if(good)
    message(FATAL_ERROR "app_good.qml drew warnings:\n${good}")
endif()

lint(app_faulty.qml faulty)
list(LENGTH faulty count)
# Qt 6.4 and 6.8 word them differently; both name the line and column.
set(expected
    "app_faulty.qml:6:30: [^\n]*\"kbuttonTyp\""
    "app_faulty.qml:7:41: [^\n]*string to int")
list(LENGTH expected wanted)
if(NOT count EQUAL wanted)
    message(FATAL_ERROR "app_faulty.qml drew ${count} warnings, not ${wanted}:\n${faulty}")
endif()
foreach(pattern IN LISTS expected)
    if(NOT faulty MATCHES "${pattern}")
        message(FATAL_ERROR "app_faulty.qml: no warning matching ${pattern}:\n${faulty}")
    endif()
endforeach()
