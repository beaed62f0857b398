# Runs the noun-list generator into OUTPUT and compares it, byte for byte,
# with the committed COMMITTED.
# Usage: cmake -DGENERATOR=... -DCOMMITTED=... -DOUTPUT=... -P compare_noun_tables.cmake
foreach(part pl_PL.aff pl_PL.dic)
  if(NOT EXISTS "/usr/share/hunspell/${part}")
    message(FATAL_ERROR "/usr/share/hunspell/${part} is missing: install hunspell-pl")
  endif()
endforeach()
file(REMOVE "${OUTPUT}")
execute_process(COMMAND python3 "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the noun-list generator failed (${status})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${COMMITTED}" "${OUTPUT}" RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "stale ${COMMITTED} (a fresh copy in ${OUTPUT}); regenerate with: "
                      "python3 tools/table_generator/noun_tables.py normaliser/noun_tables.cpp")
endif()
