# What Korel's public modules (Korel, Korel.Style, Korel.Properties) share.

# korel_add_qml_module(<target> <qt_add_qml_module arguments>)
#
# qt_add_qml_module() for a module whose plugin is its target itself, built
# as KOREL_STATIC says. A static plugin carries the module's qmldir where
# every engine looks without being told: qrc:/qt-project.org/imports is on
# the default import path of every Qt 6. The loadable plugin keeps it out of
# the way, under qrc:/<module's path>/. Only the plugin's entry points are
# seen from outside: with every symbol exported, each of the compiled
# documents' references to Qt's inline metatype data and function-local
# statics is a symbol the dynamic linker looks up through every loaded
# library when the module is imported.
function(korel_add_qml_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_TARGETS" "")
    if(KOREL_STATIC)
        set(kind STATIC)
        set(prefix /qt-project.org/imports)
    else()
        set(kind "")
        set(prefix /)
    endif()
    qt_add_qml_module(${target} ${kind}
        PLUGIN_TARGET ${target}
        NO_PLUGIN_OPTIONAL
        RESOURCE_PREFIX ${prefix}
        ${arg_UNPARSED_ARGUMENTS}
        OUTPUT_TARGETS output_targets
    )
    set_target_properties(${target} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
    )
    if(arg_OUTPUT_TARGETS)
        set(${arg_OUTPUT_TARGETS} ${output_targets} PARENT_SCOPE)
    endif()
endfunction()

# korel_add_link_target(<target> NAME <name> LOADABLE <interface target> LIBRARIES <libraries>...)
#
# Korel::<name>, what applications link to use the module <target> made, the
# same way in both builds: the static plugin itself, or, as a loadable module
# cannot be linked, the interface target <interface target> (exported as
# <name>, the plugin as <name>Plugin), while the engine loads the plugin by
# itself. Both carry <libraries> to the application; the interface target
# Qt Qml and Qt Quick too, which the static plugin links in as its own.
function(korel_add_link_target target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;LOADABLE" "LIBRARIES")
    if(KOREL_STATIC)
        set_target_properties(${target} PROPERTIES EXPORT_NAME ${arg_NAME})
        target_link_libraries(${target} INTERFACE ${arg_LIBRARIES})
        add_library(Korel::${arg_NAME} ALIAS ${target})
    else()
        add_library(${arg_LOADABLE} INTERFACE)
        target_link_libraries(${arg_LOADABLE} INTERFACE Qt6::Qml Qt6::Quick ${arg_LIBRARIES})
        set_target_properties(${arg_LOADABLE} PROPERTIES EXPORT_NAME ${arg_NAME})
        set_target_properties(${target} PROPERTIES EXPORT_NAME ${arg_NAME}Plugin)
        add_dependencies(${arg_LOADABLE} ${target})
        add_library(Korel::${arg_NAME} ALIAS ${arg_LOADABLE})
    endif()
endfunction()
