# Runs the table generator into OUTPUT and compares every file it writes,
# byte for byte, with its committed copy in COMMITTED.
# Usage: cmake -DGENERATOR=... -DCOMMITTED=... -DOUTPUT=... -P compare_generated_tables.cmake
set(tables rule_index_tables.cpp context_class_tables.cpp)

file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the table generator failed (${status})")
endif()

set(stale "")
foreach(table IN LISTS tables)
  if(NOT EXISTS "${OUTPUT}/${table}")
    message(FATAL_ERROR "the table generator wrote no ${table}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${COMMITTED}/${table}" "${OUTPUT}/${table}"
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND stale "${table}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "stale generated tables in phonetics/: ${stale} (fresh copies in ${OUTPUT}); "
                      "regenerate with: cmake --build build --target regenerate_tables")
endif()
