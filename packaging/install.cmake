# Installation: the versioned library, the public headers, the voice, a
# pkg-config file and a CMake package (find_package(orvena) gives
# orvena::orvena).
include(CMakePackageConfigHelpers)

# The command finds the library installed beside it, under any prefix.
if(TARGET orvena_cli)
  file(RELATIVE_PATH orvena_bin_to_lib "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}")
  set_target_properties(orvena_cli PROPERTIES INSTALL_RPATH "$ORIGIN/${orvena_bin_to_lib}")
endif()
if(TARGET orvena_server)
  file(RELATIVE_PATH orvena_bin_to_lib "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}")
  set_target_properties(orvena_server PROPERTIES INSTALL_RPATH "$ORIGIN/${orvena_bin_to_lib}")
endif()

install(TARGETS orvena EXPORT orvenaTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(FILES include/orvena/orvena.h include/orvena/orvena_ext.h include/orvena/orvena_text.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvena COMPONENT development)

# Every file goes under the prefix given at install time (DESTDIR before it),
# which may differ from the configured one: the library finds the voice
# relative to itself, and the pkg-config file and the CMake package find the
# library and headers relative to themselves.
# Each voice of the repository (a directory of voices/ with a description,
# voice.txt) goes to voices/<name>/, its five files and its description.
file(GLOB orvena_voice_descriptions "${PROJECT_SOURCE_DIR}/voices/*/voice.txt")
foreach(description ${orvena_voice_descriptions})
  get_filename_component(voice_dir "${description}" DIRECTORY)
  get_filename_component(voice_name "${voice_dir}" NAME)
  file(GLOB voice_files "${voice_dir}/*.bin")
  install(FILES ${voice_files} "${description}"
    DESTINATION "${ORVENA_VOICES_INSTALL_DIR}/${voice_name}" COMPONENT runtime)
endforeach()

# orvena.pc names the prefix by its own place (${pcfiledir}), so it holds
# wherever the tree is installed or moved to.
set(orvena_pc_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
cmake_path(ABSOLUTE_PATH orvena_pc_dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE orvena_pc_full_dir)
file(RELATIVE_PATH orvena_pc_to_prefix "${orvena_pc_full_dir}" "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "/$" "" orvena_pc_to_prefix "${orvena_pc_to_prefix}")
set(ORVENA_PC_PREFIX "\${pcfiledir}/${orvena_pc_to_prefix}")
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(ORVENA_PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(ORVENA_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
configure_file(packaging/orvena.pc.in "${PROJECT_BINARY_DIR}/orvena.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/orvena.pc"
  DESTINATION "${orvena_pc_dir}" COMPONENT development)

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
