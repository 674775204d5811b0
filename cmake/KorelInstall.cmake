# cmake --install: the module into Qt's QML directory under the prefix, the
# catalogues into Qt's translations directory, and a CMake package
# (KorelConfig.cmake, KorelConfigVersion.cmake, Korel::Korel).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KOREL_INSTALL_QMLDIR "${QT6_INSTALL_QML}" CACHE PATH
    "Where the Korel module is installed, relative to the prefix")
set(KOREL_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/Korel" CACHE PATH
    "Where the CMake package is installed, relative to the prefix")
set(module_dir "${KOREL_INSTALL_QMLDIR}/Korel")

set(properties_dir "${module_dir}/Properties")
set(style_dir "${module_dir}/Style")

if(KOREL_STATIC)
    # The internal module's library too: the static plugin links it.
    install(TARGETS Korel KorelImpl korel_translations ${KOREL_OBJECT_TARGETS} KorelStyle ${KOREL_STYLE_OBJECT_TARGETS}
        KorelProperties ${KOREL_PROPERTIES_OBJECT_TARGETS} EXPORT KorelTargets
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
        OBJECTS DESTINATION "${CMAKE_INSTALL_LIBDIR}/korel")
else()
    install(TARGETS Korel korel_application korel_translations EXPORT KorelTargets
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
        LIBRARY DESTINATION "${module_dir}"
        RUNTIME DESTINATION "${module_dir}")
    install(TARGETS KorelProperties korel_properties_application EXPORT KorelTargets
        LIBRARY DESTINATION "${properties_dir}"
        RUNTIME DESTINATION "${properties_dir}")
    install(TARGETS KorelStyle EXPORT KorelTargets
        LIBRARY DESTINATION "${style_dir}"
        RUNTIME DESTINATION "${style_dir}")
endif()
# The documents and the typeinfo file beside the qmldir, as in <build>/qml/Korel,
# for qmllint, qmlls and Qt Creator; the engine takes the compiled ones.
install(FILES
    "${QT_QML_OUTPUT_DIRECTORY}/Korel/qmldir"
    "${QT_QML_OUTPUT_DIRECTORY}/Korel/Korel.qmltypes"
    ${KOREL_DOCUMENTS}
    DESTINATION "${module_dir}")
# The same for the internal module, which the documents import.
install(FILES
    "${QT_QML_OUTPUT_DIRECTORY}/Korel/impl/qmldir"
    "${QT_QML_OUTPUT_DIRECTORY}/Korel/impl/KorelImpl.qmltypes"
    ${KOREL_IMPL_DOCUMENTS}
    DESTINATION "${module_dir}/impl")
install(FILES
    "${QT_QML_OUTPUT_DIRECTORY}/Korel/Properties/qmldir"
    "${QT_QML_OUTPUT_DIRECTORY}/Korel/Properties/KorelProperties.qmltypes"
    "${PROJECT_SOURCE_DIR}/properties/KPropertyPanel.qml"
    DESTINATION "${properties_dir}")
# The style module the same way, in Korel/Style.
list(TRANSFORM KOREL_STYLE_DOCUMENTS PREPEND "${PROJECT_SOURCE_DIR}/style/" OUTPUT_VARIABLE style_documents)
install(FILES
    "${QT_QML_OUTPUT_DIRECTORY}/Korel/Style/qmldir"
    "${QT_QML_OUTPUT_DIRECTORY}/Korel/Style/KorelStyle.qmltypes"
    ${style_documents}
    DESTINATION "${style_dir}")

install(EXPORT KorelTargets NAMESPACE Korel:: DESTINATION "${KOREL_INSTALL_CMAKEDIR}")
set(KOREL_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
configure_package_config_file("${CMAKE_CURRENT_LIST_DIR}/KorelConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/KorelConfig.cmake"
    INSTALL_DESTINATION "${KOREL_INSTALL_CMAKEDIR}"
    PATH_VARS KOREL_INSTALL_QMLDIR KOREL_INSTALL_TRANSLATIONSDIR)
write_basic_package_version_file("${PROJECT_BINARY_DIR}/KorelConfigVersion.cmake"
    VERSION "${KOREL_PACKAGE_VERSION}"
    COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/KorelConfig.cmake" "${PROJECT_BINARY_DIR}/KorelConfigVersion.cmake"
    DESTINATION "${KOREL_INSTALL_CMAKEDIR}")

# A loadable module under another prefix than Qt's is found by no engine
# until it is told where to look: say so now, and again at install time,
# where the prefix may have been changed with --prefix.
if(NOT KOREL_STATIC)
    set(qt_qml_dir "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML}")
    set(hint "is not on Qt's QML import path (${qt_qml_dir}). Point applications at it with \
QML_IMPORT_PATH=<dir>, QQmlEngine::addImportPath(<dir>) or qml -I <dir>, or install \
with the prefix ${QT6_INSTALL_PREFIX}.")
    get_filename_component(qml_dir "${KOREL_INSTALL_QMLDIR}" ABSOLUTE BASE_DIR "${CMAKE_INSTALL_PREFIX}")
    if(NOT qml_dir STREQUAL qt_qml_dir)
        message(STATUS "Korel: cmake --install puts the module under ${qml_dir}, which ${hint}")
    endif()
    install(CODE "
        get_filename_component(qml_dir \"${KOREL_INSTALL_QMLDIR}\" ABSOLUTE BASE_DIR \"\${CMAKE_INSTALL_PREFIX}\")
        if(NOT qml_dir STREQUAL \"${qt_qml_dir}\")
            message(STATUS \"Korel: the module is in \${qml_dir}, which ${hint}\")
        endif()")
endif()
