# The web build (emcc) takes the same targets from a prefix of its own; see scripts/web-deps.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()

# Every library comes from the distribution's packages; see scripts/setup.
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
# Scene files. Debian's 0.7 package exports the plain target name `yaml-cpp`.
find_package(yaml-cpp CONFIG REQUIRED)
# The prebuilt libstb: its headers are used without any *_IMPLEMENTATION define.
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# The desktop front end: window and input, text, sound, and OpenGL through the epoxy loader
# (which loads GL itself, so OpenGL::GL is not linked).
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
add_library(quorvik_gl INTERFACE)
target_link_libraries(quorvik_gl INTERFACE PkgConfig::EPOXY)

# The packaged BulletConfig.cmake is broken, so use the find module and wrap its variables.
find_package(Bullet REQUIRED)
add_library(quorvik_bullet INTERFACE)
target_include_directories(quorvik_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(quorvik_bullet INTERFACE ${BULLET_LIBRARIES})

# tweeny is header only and its headers miss <cstdint> under g++ 12.
find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
add_library(quorvik_tweeny INTERFACE)
target_include_directories(quorvik_tweeny SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR})
target_compile_options(quorvik_tweeny INTERFACE "SHELL:-include cstdint")

if(QUORVIK_BUILD_TESTS)
  find_package(GTest CONFIG REQUIRED)
endif()
if(QUORVIK_BUILD_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()
