# The Windows build tested from the native one: ctest cross-builds
# orvena.dll, makes a throwaway Wine prefix and compares what the DLL leaves
# behind with what the native library leaves behind for the same requests.
# All of it carries the label "wine" (skip with ctest -LE wine) and is
# reported as skipped when the cross compiler or Wine is missing.
# Built from the fixture's source, so that it does not need GoogleTest.
add_executable(orvena_write_fixture_voice write_fixture_voice.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/voice_fixture.cpp)
target_include_directories(orvena_write_fixture_voice PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)

set(ORVENA_WINE_STATE "${PROJECT_BINARY_DIR}/wine-tests")
file(MAKE_DIRECTORY "${ORVENA_WINE_STATE}")

function(orvena_wine_test step)
  add_test(NAME wine_${step}
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/wine-test.sh ${step} ${PROJECT_SOURCE_DIR}
            ${ORVENA_WINE_STATE} $<TARGET_FILE:orvena> $<TARGET_FILE:orvena_test_host>
            $<TARGET_FILE:orvena_write_fixture_voice>)
  set_tests_properties(wine_${step} PROPERTIES
    LABELS wine
    SKIP_RETURN_CODE 77
    ENVIRONMENT "CMAKE_COMMAND=${CMAKE_COMMAND}"
    ${ARGN})
endfunction()

orvena_wine_test(cross-build FIXTURES_SETUP orvena_dll TIMEOUT 600)
orvena_wine_test(prefix FIXTURES_SETUP wine_prefix TIMEOUT 300)
orvena_wine_test(prefix-cleanup FIXTURES_CLEANUP wine_prefix)
orvena_wine_test(exports FIXTURES_REQUIRED orvena_dll)
# The orvena command as orvena.exe, when the source tree has it.
if(TARGET orvena_cli)
  orvena_wine_test(cross-build-cli FIXTURES_SETUP orvena_exe TIMEOUT 600)
  set_property(TEST wine_cross-build-cli PROPERTY FIXTURES_REQUIRED orvena_dll)
  add_test(NAME wine_cli
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/wine-test.sh cli ${PROJECT_SOURCE_DIR}
            ${ORVENA_WINE_STATE} $<TARGET_FILE:orvena> $<TARGET_FILE:orvena_test_host>
            $<TARGET_FILE:orvena_write_fixture_voice> $<TARGET_FILE:orvena_cli>)
  set_tests_properties(wine_cli PROPERTIES
    LABELS wine
    SKIP_RETURN_CODE 77
    RESOURCE_LOCK wine_data_directory
    TIMEOUT 300)
  set_property(TEST wine_cli PROPERTY FIXTURES_REQUIRED orvena_exe wine_prefix)
endif()

# The scenarios share the prefix's one data directory: one at a time.
foreach(scenario fixture-voice shipped-voice missing-voice short-voice)
  orvena_wine_test(${scenario} RESOURCE_LOCK wine_data_directory TIMEOUT 300)
  set_property(TEST wine_${scenario} PROPERTY FIXTURES_REQUIRED orvena_dll wine_prefix)
endforeach()

orvena_wine_test(sapi-exports FIXTURES_REQUIRED orvena_dll)
orvena_wine_test(sapi-cross-build-64 TIMEOUT 600)

# orvena-sapi.dll, registered in a prefix and driven by its own host: the
# 32-bit build, and the 64-bit one in a 64-bit prefix.
orvena_wine_test(prefix-64 FIXTURES_SETUP wine_prefix_64 TIMEOUT 300)
orvena_wine_test(prefix-cleanup-64 FIXTURES_CLEANUP wine_prefix_64)
set_property(TEST wine_sapi-cross-build-64 PROPERTY FIXTURES_SETUP orvena_sapi_64)
foreach(bits sapi sapi-64 installer installer-64)
  add_test(NAME wine_${bits}
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/wine-test.sh ${bits} ${PROJECT_SOURCE_DIR}
            ${ORVENA_WINE_STATE} $<TARGET_FILE:orvena> $<TARGET_FILE:orvena_test_host>
            $<TARGET_FILE:orvena_write_fixture_voice> $<TARGET_FILE:orvena_sapi_reference>)
  set_tests_properties(wine_${bits} PROPERTIES
    LABELS wine
    SKIP_RETURN_CODE 77
    TIMEOUT 600)
endforeach()
set_property(TEST wine_sapi PROPERTY FIXTURES_REQUIRED orvena_dll wine_prefix)
set_property(TEST wine_sapi-64 PROPERTY FIXTURES_REQUIRED orvena_sapi_64 wine_prefix_64)
set_property(TEST wine_installer PROPERTY FIXTURES_REQUIRED orvena_dll orvena_exe orvena_sapi_64 wine_prefix)
set_property(TEST wine_installer-64 PROPERTY FIXTURES_REQUIRED orvena_dll orvena_exe orvena_sapi_64 wine_prefix_64)
# A prefix's registry holds one engine class at a time; the installer's
# step also empties the prefix's data directory, which the scenarios fill.
set_property(TEST wine_sapi PROPERTY RESOURCE_LOCK wine_prefix_registry)
set_property(TEST wine_installer PROPERTY RESOURCE_LOCK wine_prefix_registry wine_data_directory)
set_property(TEST wine_sapi-64 wine_installer-64 PROPERTY RESOURCE_LOCK wine_prefix_64_registry)
