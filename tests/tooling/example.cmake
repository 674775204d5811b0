# Builds examples/property-editor against an installed Korel with the CMake
# running this script, lints its document against the package's import
# directory, and runs it once headless (it quits after its first frame); the
# caller clears QML_IMPORT_PATH, so the package alone must lead to the module.
# With STATIC, first builds and installs Korel itself as a static plugin into PREFIX.
#   cmake -DSOURCE_DIR=<Korel> -DWORK_DIR=<dir> -DPREFIX=<prefix> [-DSTATIC=ON]
#         -DGENERATOR=<g> -DBUILD_TYPE=<t> -DQT_DIR=<Qt6_DIR> -DJOBS=<n>
#         [-DCXX_FLAGS=<flags>] [-DLINKER_FLAGS=<flags>] -P example.cmake
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN}\nfailed (${rc}):\n${out}")
    endif()
endfunction()

set(configure -G "${GENERATOR}" -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DQt6_DIR=${QT_DIR})
if(CXX_FLAGS OR LINKER_FLAGS)
    list(APPEND configure "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
        "-DCMAKE_SHARED_LINKER_FLAGS=${LINKER_FLAGS}" "-DCMAKE_MODULE_LINKER_FLAGS=${LINKER_FLAGS}")
endif()
if(STATIC)
    run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}/korel" ${configure}
        -DKOREL_STATIC=ON -DKOREL_BUILD_GALLERY=OFF -DKOREL_BUILD_DOCS=OFF
        "-DCMAKE_INSTALL_PREFIX=${PREFIX}")
    run("${CMAKE_COMMAND}" --build "${WORK_DIR}/korel" -j ${JOBS})
    file(REMOVE_RECURSE "${PREFIX}")
    run("${CMAKE_COMMAND}" --install "${WORK_DIR}/korel")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/examples/property-editor" -B "${WORK_DIR}/example"
        ${configure} "-DCMAKE_PREFIX_PATH=${PREFIX}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring the example failed (${rc}):\n${out}")
endif()
# The package's directories lie in the prefix and hold the module and the catalogues.
if(NOT out MATCHES "module in ([^,\n]*), catalogues in ([^\n]*)")
    message(FATAL_ERROR "the example did not report Korel's directories:\n${out}")
endif()
set(qml_dir "${CMAKE_MATCH_1}")
set(translations_dir "${CMAKE_MATCH_2}")
file(REAL_PATH "${PREFIX}" prefix_real)
foreach(dir IN ITEMS "${qml_dir}" "${translations_dir}")
    file(REAL_PATH "${dir}" dir_real)
    string(FIND "${dir_real}/" "${prefix_real}/" at)
    if(NOT at EQUAL 0)
        message(FATAL_ERROR "the package names ${dir}, outside the prefix ${PREFIX}")
    endif()
endforeach()
if(NOT EXISTS "${qml_dir}/Korel/qmldir" OR NOT EXISTS "${translations_dir}/korel_de.qm")
    message(FATAL_ERROR "no Korel/qmldir in ${qml_dir} or no korel_de.qm in ${translations_dir}")
endif()
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/example" -j ${JOBS})
# The application's own lint target finds Korel through the package's import directory.
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/example" --target property-editor_qmllint)

execute_process(COMMAND "${WORK_DIR}/example/property-editor" --quit-after-first-frame
    TIMEOUT 60 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
# The example writes nothing when all is well: any message is a fault, but for
# Qt's note about a missing runtime directory on a bare machine.
string(REGEX REPLACE "QStandardPaths: XDG_RUNTIME_DIR[^\n]*\n?" "" out "${out}")
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "property-editor failed (${rc})")
endif()
