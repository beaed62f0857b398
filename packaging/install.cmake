# Installation: the versioned library, the public headers, the voice, a
# pkg-config file and a CMake package (find_package(orvena) gives
# orvena::orvena).
include(CMakePackageConfigHelpers)

install(TARGETS orvena EXPORT orvenaTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(FILES include/orvena/orvena.h include/orvena/orvena_ext.h include/orvena/orvena_text.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvena COMPONENT development)

file(GLOB ORVENA_VOICE_FILES "${PROJECT_SOURCE_DIR}/voice/*.bin")
if(ORVENA_VOICE_FILES)
  install(FILES ${ORVENA_VOICE_FILES} DESTINATION "${ORVENA_DATA_DIR}" COMPONENT runtime)
endif()

configure_file(packaging/orvena.pc.in "${PROJECT_BINARY_DIR}/orvena.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/orvena.pc"
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)

set(ORVENA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/orvena)
install(EXPORT orvenaTargets NAMESPACE orvena:: DESTINATION ${ORVENA_CMAKE_DIR} COMPONENT development)
configure_package_config_file(packaging/orvenaConfig.cmake.in
  "${PROJECT_BINARY_DIR}/orvenaConfig.cmake" INSTALL_DESTINATION ${ORVENA_CMAKE_DIR})
write_basic_package_version_file("${PROJECT_BINARY_DIR}/orvenaConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/orvenaConfig.cmake" "${PROJECT_BINARY_DIR}/orvenaConfigVersion.cmake"
  DESTINATION ${ORVENA_CMAKE_DIR} COMPONENT development)

# The manual names the installed voice directory.
configure_file(packaging/orvena.1 "${PROJECT_BINARY_DIR}/orvena.1" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/orvena.1" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)

# The speech-dispatcher module configuration, for the administrator to copy
# into speech-dispatcher's modules directory.
install(FILES packaging/speech-dispatcher/orvena.conf
  DESTINATION ${CMAKE_INSTALL_DATADIR}/orvena/speech-dispatcher COMPONENT runtime)

# The Python binding is plain Python over the library: installed as it is,
# where Debian's python3 looks for packages under the prefix.
set(ORVENA_PYTHON_DIR "lib/python3/dist-packages" CACHE STRING
    "Directory (under the prefix) for the Python binding")
install(DIRECTORY python/orvena DESTINATION "${ORVENA_PYTHON_DIR}" COMPONENT runtime
  PATTERN "__pycache__" EXCLUDE)
