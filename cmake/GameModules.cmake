# A module of the game is one folder and one static library, game_<name>, with
# the alias nestwild::<name>. Its headers are seen as "<name>/File.h" only by the
# module itself and by the modules that link it, so an include across a missing
# arrow fails to find the header instead of building a hidden dependency.
# DEPS are the engine modules and the lower game modules it may use.
set(NESTWILD_GAME_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/game_include)

function(nestwild_game_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(game_${name} STATIC ${ARG_SOURCES})
    add_library(nestwild::${name} ALIAS game_${name})

    # The folder is exposed under its own name through a link in the build tree:
    # the source tree stays flat and no other module's folder comes with it.
    set(root ${NESTWILD_GAME_INCLUDE_ROOT}/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
    target_include_directories(game_${name} PUBLIC ${root})
    target_link_libraries(game_${name} PUBLIC ${ARG_DEPS})

    # Almost every game source includes the component model and glm: the first
    # module parses them once and the others reuse it.
    get_property(pch_owner GLOBAL PROPERTY NESTWILD_GAME_PCH_OWNER)
    if(pch_owner)
        target_precompile_headers(game_${name} REUSE_FROM ${pch_owner})
    else()
        target_precompile_headers(game_${name} PRIVATE
            <functional> <memory> <string> <vector>
            <glm/glm.hpp> <glm/gtc/quaternion.hpp>
            "${PROJECT_SOURCE_DIR}/src/engine/core/Component.h" "${PROJECT_SOURCE_DIR}/src/engine/core/Objects.h"
            "${PROJECT_SOURCE_DIR}/src/engine/core/SceneObject.h" "${PROJECT_SOURCE_DIR}/src/engine/data/FieldVisitor.h")
        set_property(GLOBAL PROPERTY NESTWILD_GAME_PCH_OWNER game_${name})
    endif()
endfunction()
