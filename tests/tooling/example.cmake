# Builds examples/property-editor against an installed Korel and runs it once
# headless (it quits after its first frame). With STATIC, first builds and
# installs Korel itself as a static plugin into PREFIX.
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

run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/examples/property-editor" -B "${WORK_DIR}/example"
    ${configure} "-DCMAKE_PREFIX_PATH=${PREFIX}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/example" -j ${JOBS})

execute_process(COMMAND "${WORK_DIR}/example/property-editor" --quit-after-first-frame
    TIMEOUT 60 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
# Every QML warning names its document.
if(NOT rc EQUAL 0 OR out MATCHES "qrc:/|file:/")
    message(FATAL_ERROR "property-editor failed (${rc})")
endif()
