# The web build's libraries: the same target names as the desktop build, over the prefix that
# scripts/web-deps builds with emcc (its last line of output is the prefix's path).
set(QUORVIK_WEB_DEPS "$ENV{QUORVIK_WEB_DEPS}"
    CACHE PATH
    "The web libraries' prefix, as printed by scripts/web-deps")
if(NOT QUORVIK_WEB_DEPS OR NOT EXISTS "${QUORVIK_WEB_DEPS}/env.sh")
  message(FATAL_ERROR "QUORVIK_WEB_DEPS (\"${QUORVIK_WEB_DEPS}\") is not a complete web "
                      "libraries' prefix: run scripts/web-deps and pass the path it prints "
                      "(-DQUORVIK_WEB_DEPS=...), or source <prefix>/env.sh first")
endif()
set(_web_include "${QUORVIK_WEB_DEPS}/include")
set(_web_lib "${QUORVIK_WEB_DEPS}/lib")

# emcc needs node's module folder (every link) and the prefix's writable copy of its config:
# every compile and link runs with them, whatever shell starts the build.
file(STRINGS "${QUORVIK_WEB_DEPS}/env.sh" _em_config REGEX "^export EM_CONFIG=")
string(REGEX REPLACE "^export EM_CONFIG=" "" _em_config "${_em_config}")
set(_web_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs EM_CONFIG=${_em_config})
foreach(_lang C CXX)
  set(CMAKE_${_lang}_COMPILER_LAUNCHER ${_web_env} ${CMAKE_${_lang}_COMPILER_LAUNCHER})
  set(CMAKE_${_lang}_LINKER_LAUNCHER ${_web_env} ${CMAKE_${_lang}_LINKER_LAUNCHER})
endforeach()

# The unit tests and benchmarks need the desktop's libraries and run natively.
foreach(_option QUORVIK_BUILD_TESTS QUORVIK_BUILD_BENCH)
  if(${_option})
    message(STATUS "${_option} is off in the web build")
    set(${_option} OFF CACHE BOOL "" FORCE)
  endif()
endforeach()

# The code reports bad input by throwing (yaml-cpp too); emcc drops every catch without this.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# quorvik_web_static(TARGET LIBRARY INCLUDE_DIR): an imported static library of the prefix.
function(quorvik_web_static target library include_dir)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION "${_web_lib}/lib${library}.a"
    INTERFACE_INCLUDE_DIRECTORIES "${include_dir}")
endfunction()

function(quorvik_web_headers target include_dir)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${include_dir}")
endfunction()

quorvik_web_static(SQLite::SQLite3 sqlite3 "${_web_include}")
quorvik_web_static(PkgConfig::STB stb "${_web_include}/stb")

# spdlog and fmt as headers only (Debian's spdlog is configured for an external fmt).
quorvik_web_headers(spdlog::spdlog "${_web_include}")
set_target_properties(spdlog::spdlog PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
quorvik_web_headers(CLI11::CLI11 "${_web_include}")

# The desktop's package exports the plain name, so this one is an ordinary target.
add_library(yaml-cpp INTERFACE)
target_include_directories(yaml-cpp SYSTEM INTERFACE "${_web_include}")
target_link_libraries(yaml-cpp INTERFACE "${_web_lib}/libyaml-cpp.a")

# SDL2's browser back end calls these library functions from its inline JavaScript; emcc adds
# them only when told. Their names start with a dollar, which no quoting carries through both
# make and the shell, so emcc reads them from a file. The archives are linked by path: emcc reads
# `-lSDL2_mixer` as a request for its own downloaded port.
set(_sdl2_js_funcs "${CMAKE_BINARY_DIR}/sdl2_library_funcs.txt")
file(WRITE "${_sdl2_js_funcs}" "$autoResumeAudioContext\n$dynCall\n")
quorvik_web_static(SDL2::SDL2 SDL2 "${_web_include}/SDL2")
set_target_properties(SDL2::SDL2 PROPERTIES INTERFACE_LINK_OPTIONS
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_sdl2_js_funcs}")
quorvik_web_static(SDL2_ttf::SDL2_ttf SDL2_ttf "${_web_include}/SDL2")
set_target_properties(SDL2_ttf::SDL2_ttf PROPERTIES
  INTERFACE_LINK_LIBRARIES "${_web_lib}/libfreetype.a;SDL2::SDL2")
quorvik_web_static(SDL2_mixer::SDL2_mixer SDL2_mixer "${_web_include}/SDL2")
set_target_properties(SDL2_mixer::SDL2_mixer PROPERTIES INTERFACE_LINK_LIBRARIES SDL2::SDL2)

# GL ES 3 (<GLES3/gl3.h>) is WebGL 2 in the browser.
add_library(quorvik_gl INTERFACE)
target_link_options(quorvik_gl INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

add_library(quorvik_bullet INTERFACE)
target_include_directories(quorvik_bullet SYSTEM INTERFACE "${_web_include}/bullet")
target_link_libraries(quorvik_bullet INTERFACE "${_web_lib}/libbullet.a")

add_library(quorvik_tweeny INTERFACE)
target_include_directories(quorvik_tweeny SYSTEM INTERFACE "${_web_include}")
target_compile_options(quorvik_tweeny INTERFACE "SHELL:-include cstdint")
