# The web app: the app's objects linked twice.
# - ${QUORVIK_WEB_OUTPUT}/site/: the browser's page (quorvik.js, quorvik.wasm, and quorvik.data with
#   the scene files and the font), beside the page's own files from web/ (scripts/web puts them
#   there).
# - ${QUORVIK_WEB_OUTPUT}/node/quorvik.js: the headless runs (demos, scenarios, the monkey, the
#   scene check) under node, on the machine's real file system.
set(QUORVIK_WEB_OUTPUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the web app is written")

set(QUORVIK_WEB_PAGE ${PROJECT_SOURCE_DIR}/web)
# The text's font lives where the desktop finds it, so the same code opens it.
set(QUORVIK_WEB_FONT_DIR /usr/share/fonts/truetype/dejavu)

# Both: the heap grows as scenes need it; WebGL 2 only (the renderer speaks GL ES 3.0).
set(QUORVIK_WEB_LINK_OPTIONS
  -sALLOW_MEMORY_GROWTH=1
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

add_executable(quorvik_web main.cpp)
target_link_libraries(quorvik_web PRIVATE quorvik_app quorvik_warnings)
set_target_properties(quorvik_web PROPERTIES
  OUTPUT_NAME quorvik SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${QUORVIK_WEB_OUTPUT}/site)
target_link_options(quorvik_web PRIVATE ${QUORVIK_WEB_LINK_OPTIONS}
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/scenes@/scenes"
  "SHELL:--preload-file ${QUORVIK_WEB_FONT_DIR}/DejaVuSans.ttf@${QUORVIK_WEB_FONT_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${QUORVIK_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@${QUORVIK_WEB_FONT_DIR}/DejaVuSans-Bold.ttf")
# The page's own code: what runs before main() in the browser (the save data's storage), and
# the functions the app's web seams call (both flavours link them: the node build never calls
# them, but the browser's frame loop names them).
set(QUORVIK_WEB_LIBRARY ${QUORVIK_WEB_PAGE}/quorvik.lib.js)
target_link_options(quorvik_web PRIVATE
  "SHELL:--pre-js ${QUORVIK_WEB_PAGE}/pre.js"
  "SHELL:--js-library ${QUORVIK_WEB_LIBRARY}"
  # The page calls the back gesture into the app.
  -sEXPORTED_FUNCTIONS=_main,_quorvik_web_back)
set_property(TARGET quorvik_web APPEND PROPERTY LINK_DEPENDS
  ${QUORVIK_WEB_PAGE}/pre.js ${QUORVIK_WEB_LIBRARY})

add_executable(quorvik_node main.cpp)
target_link_libraries(quorvik_node PRIVATE quorvik_app quorvik_warnings)
set_target_properties(quorvik_node PROPERTIES
  OUTPUT_NAME quorvik SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${QUORVIK_WEB_OUTPUT}/node)
# The real file system, and main()'s status as node's exit status.
target_link_options(quorvik_node PRIVATE ${QUORVIK_WEB_LINK_OPTIONS}
  -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  "SHELL:--pre-js ${QUORVIK_WEB_PAGE}/node-pre.js"
  "SHELL:--js-library ${QUORVIK_WEB_LIBRARY}")
set_property(TARGET quorvik_node APPEND PROPERTY LINK_DEPENDS
  ${QUORVIK_WEB_PAGE}/node-pre.js ${QUORVIK_WEB_LIBRARY})
