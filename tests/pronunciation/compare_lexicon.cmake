# The committed lexicon is what its generator writes now from the word list.
execute_process(COMMAND ${PYTHON} ${GENERATOR} ${WORD_LIST} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed (${status}); is the word list ${WORD_LIST} installed (wpolish)?")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what ${GENERATOR} writes now: regenerate it")
endif()
