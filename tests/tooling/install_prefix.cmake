# A fresh `cmake --install` of the build into PREFIX, for the tests that use
# the installed module and package.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<dir> -P install_prefix.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    COMMAND_ERROR_IS_FATAL ANY)
