# A module of the engine is one folder and one static library, engine_<name>,
# with the alias engine::<name>. Sources are picked up from the folder, so adding
# a class never means editing a build file. DEPS are the modules and libraries it
# may use; keep the arrows pointing down.
#
# Engine headers are seen as "engine/<module>/File.h" through a link in the
# build tree, not through src/ itself, so that the game's folders are not
# reachable by a path that skips their module's own links.
set(NESTWILD_ENGINE_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/engine_include)
file(MAKE_DIRECTORY ${NESTWILD_ENGINE_INCLUDE_ROOT})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/engine ${NESTWILD_ENGINE_INCLUDE_ROOT}/engine SYMBOLIC)

function(nestwild_engine_module name)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(engine_${name} STATIC ${sources})
        target_include_directories(engine_${name} PUBLIC ${NESTWILD_ENGINE_INCLUDE_ROOT})
        target_link_libraries(engine_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    else()
        # A module made of headers only.
        add_library(engine_${name} INTERFACE)
        target_include_directories(engine_${name} INTERFACE ${NESTWILD_ENGINE_INCLUDE_ROOT})
        target_link_libraries(engine_${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
    endif()
    add_library(engine::${name} ALIAS engine_${name})
endfunction()

# One test program per source folder: tests/engine/core/*.cpp becomes
# engine_core_tests. Every test is registered with ctest on its own.
function(nestwild_tests name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    # The test framework's headers are parsed once for every test program.
    get_property(pch_owner GLOBAL PROPERTY NESTWILD_TEST_PCH_OWNER)
    if(pch_owner)
        target_precompile_headers(${name}_tests REUSE_FROM ${pch_owner})
    else()
        target_precompile_headers(${name}_tests PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
        set_property(GLOBAL PROPERTY NESTWILD_TEST_PCH_OWNER ${name}_tests)
    endif()
    gtest_discover_tests(${name}_tests
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "NESTWILD_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

function(nestwild_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
