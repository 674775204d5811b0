# A fresh `cmake --install` of the build into PREFIX, for the tests that use
# the installed module and package.
# With EXPECT, each of those files (relative to PREFIX) must be installed.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<dir> [-DEXPECT=<file;...>] -P install_prefix.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    COMMAND_ERROR_IS_FATAL ANY)
foreach(file IN LISTS EXPECT)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "cmake --install did not install ${file}")
    endif()
endforeach()
