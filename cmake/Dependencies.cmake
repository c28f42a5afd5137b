# Every third-party library comes from a Debian package (scripts/deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(glm REQUIRED)
if(NOT TARGET glm::glm)
    add_library(glm::glm INTERFACE IMPORTED)
endif()

# Debian's FindBullet names a library it does not ship; pkg-config is right.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast and Detour ship neither CMake nor pkg-config files.
find_path(RECAST_INCLUDE_DIR recastnavigation/DetourCrowd.h REQUIRED)
foreach(part Recast Detour DetourCrowd)
    find_library(${part}_LIBRARY ${part} REQUIRED)
    add_library(Recast::${part} UNKNOWN IMPORTED)
    set_target_properties(Recast::${part} PROPERTIES
        IMPORTED_LOCATION "${${part}_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}/recastnavigation")
endforeach()

find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(ICU 72 REQUIRED COMPONENTS uc i18n)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)

# Window, input and GL contexts (SDL2; EGL surfaceless through epoxy when no
# window can be made), GL loading, PNG writing (Debian's libstb carries the
# implementations, so no file of ours defines them).
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# Dear ImGui: Debian's static core library. Its OpenGL3 backend is compiled here
# from the source the package ships, with epoxy as the loader: the archive's own
# prebuilt backend brings a loader of its own that does not follow epoxy's
# contexts. The backend object is linked before -limgui, which holds a copy too.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
find_file(IMGUI_OPENGL3_SOURCE imgui_impl_opengl3.cpp
          PATHS /usr/share/doc/libimgui-dev/examples/backends NO_DEFAULT_PATH REQUIRED)
add_library(imgui_opengl3 STATIC ${IMGUI_OPENGL3_SOURCE})
target_compile_definitions(imgui_opengl3 PRIVATE IMGUI_IMPL_OPENGL_LOADER_CUSTOM)
target_compile_options(imgui_opengl3 PRIVATE -include epoxy/gl.h -w)
target_include_directories(imgui_opengl3 PUBLIC /usr/include/imgui/backends)
target_link_libraries(imgui_opengl3 PUBLIC PkgConfig::IMGUI PkgConfig::EPOXY)

# The text of the HUD and the scene browser.
find_file(NESTWILD_FONT_FILE DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH REQUIRED)

if(BUILD_TESTING OR NOT DEFINED BUILD_TESTING)
    find_package(GTest REQUIRED)
endif()
if(NESTWILD_BENCH)
    find_package(benchmark REQUIRED)
endif()
