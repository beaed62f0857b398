# The WebAssembly tests, from the native build: the package in Node against
# the native library (label web), and the page in a headless Chromium.
#
# They need emscripten (emcmake), Node with npm, and Chromium. Where those
# are missing the tests are left out, unless ORVENA_WEB_TESTS is ON (the
# default under CI): then they are registered all the same and fail, so that
# a run without the tools does not pass with the web untested.
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "false")
  set(orvena_web_default ON)
else()
  set(orvena_web_default AUTO)
endif()
set(ORVENA_WEB_TESTS ${orvena_web_default} CACHE STRING
    "WebAssembly tests: AUTO (when emscripten, node and chromium are found), ON (required), OFF")

# The native side of every comparison: the whole-text interface of the
# shared library, speaking standard input.
add_executable(orvena_speak_reference ${CMAKE_CURRENT_LIST_DIR}/reference/speak_reference.c)
target_link_libraries(orvena_speak_reference PRIVATE orvena)
target_compile_options(orvena_speak_reference PRIVATE ${ORVENA_WARNINGS})
set_target_properties(orvena_speak_reference PROPERTIES OUTPUT_NAME orvena-speak-reference)

find_program(ORVENA_EMCMAKE emcmake)
find_program(ORVENA_NODE node)
find_program(ORVENA_NPM npm)
find_program(ORVENA_CHROMIUM NAMES chromium chromium-browser)
set(orvena_web_missing "")
foreach(tool IN ITEMS EMCMAKE NODE NPM CHROMIUM)
  if(NOT ORVENA_${tool})
    string(TOLOWER ${tool} name)
    list(APPEND orvena_web_missing ${name})
  endif()
endforeach()

set(orvena_web_build ${PROJECT_BINARY_DIR}/wasm)
set(orvena_web_package ${orvena_web_build}/web/package)

if(ORVENA_WEB_TESTS STREQUAL "OFF")
  return()
elseif(orvena_web_missing)
  list(JOIN orvena_web_missing ", " missing)
  if(ORVENA_WEB_TESTS STREQUAL "ON")
    foreach(test IN ITEMS web_package web_page)
      add_test(NAME ${test} COMMAND sh -c "echo 'the web tests need ${missing}, which were not found' >&2; exit 1")
      set_tests_properties(${test} PROPERTIES LABELS web)
    endforeach()
  else()
    message(STATUS "orvena's web tests left out: ${missing} not found "
                   "(-DORVENA_WEB_TESTS=ON registers them all the same, failing)")
  endif()
  return()
endif()

# The WebAssembly build itself, in a build directory of its own inside this
# one, made again whenever the native build is. Debian's emscripten finds its
# JavaScript dependencies (acorn) through NODE_PATH.
add_custom_target(orvena_wasm_build ALL
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
          ${ORVENA_EMCMAKE} ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${orvena_web_build}
          -DCMAKE_BUILD_TYPE=Release -DORVENA_BUILD_TESTS=OFF -DORVENA_BUILD_CLI=OFF -DORVENA_BUILD_SPEECHD=OFF > ${orvena_web_build}.log
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${CMAKE_COMMAND} --build ${orvena_web_build}
  COMMENT "Building the WebAssembly module, the npm package and the page"
  VERBATIM)

# playwright-core and TypeScript from the npm registry, at the committed
# lock's versions; playwright-core drives the system's Chromium and never
# downloads a browser, TypeScript checks the package's declarations.
set(orvena_browser_deps ${PROJECT_BINARY_DIR}/web-test-deps)
add_custom_command(OUTPUT ${orvena_browser_deps}/node_modules/.package-lock.json
  COMMAND ${CMAKE_COMMAND} -E make_directory ${orvena_browser_deps}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/browser/package.json
          ${CMAKE_CURRENT_LIST_DIR}/browser/package-lock.json ${orvena_browser_deps}/
  COMMAND ${CMAKE_COMMAND} -E env PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
          ${ORVENA_NPM} ci --no-audit --no-fund --silent --prefix ${orvena_browser_deps}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/browser/package.json ${CMAKE_CURRENT_LIST_DIR}/browser/package-lock.json
  COMMENT "Installing playwright-core and TypeScript for the page and declarations tests")
add_custom_target(orvena_browser_deps ALL DEPENDS ${orvena_browser_deps}/node_modules/.package-lock.json)

set(orvena_web_env
  ORVENA_REFERENCE=$<TARGET_FILE:orvena_speak_reference>
  ORVENA_CLI=$<TARGET_FILE:orvena_cli>
  ORVENA_CHROMIUM=${ORVENA_CHROMIUM}
  ORVENA_WEB_SITE=${orvena_web_build}/web/site
  ORVENA_WEB_PACKAGE=${orvena_web_package}
  ORVENA_BROWSER_DEPS=${orvena_browser_deps}
  ORVENA_ARTIFACTS=${PROJECT_BINARY_DIR}/web-artifacts)

add_test(NAME web_package COMMAND ${ORVENA_NODE} --test ${orvena_web_package}/test/)
add_test(NAME web_page COMMAND ${ORVENA_NODE} --test ${CMAKE_CURRENT_LIST_DIR}/browser/)
set_tests_properties(web_package web_page PROPERTIES LABELS web ENVIRONMENT "${orvena_web_env}")
