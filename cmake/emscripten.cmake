# The WebAssembly toolchain (preset wasm): emscripten's own toolchain file,
# found through the em-config on the PATH, so that Debian's emscripten and an
# emsdk both serve.
if(NOT ORVENA_EMSCRIPTEN_ROOT)
  find_program(ORVENA_EM_CONFIG em-config)
  if(NOT ORVENA_EM_CONFIG)
    message(FATAL_ERROR "the wasm preset needs emscripten: em-config is not on the PATH")
  endif()
  execute_process(COMMAND ${ORVENA_EM_CONFIG} EMSCRIPTEN_ROOT
    OUTPUT_VARIABLE root OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed OR NOT EXISTS "${root}/cmake/Modules/Platform/Emscripten.cmake")
    message(FATAL_ERROR "em-config names no emscripten with a CMake toolchain: '${root}'")
  endif()
  set(ORVENA_EMSCRIPTEN_ROOT "${root}" CACHE PATH "Where emscripten lies")
endif()
include("${ORVENA_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
