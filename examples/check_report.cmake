# Writes the example report afresh in an empty folder and compares it with
# the shipped examples/DRMOL.XTR byte for byte.
file(REMOVE_RECURSE ${ADRESAR})
file(MAKE_DIRECTORY ${ADRESAR})
execute_process(COMMAND ${PROGRAM} WORKING_DIRECTORY ${ADRESAR} RESULT_VARIABLE vysledek)
if(NOT vysledek EQUAL 0)
  message(FATAL_ERROR "example_report failed: ${vysledek}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ADRESAR}/DRMOL.XTR ${OCEKAVANY}
  RESULT_VARIABLE rozdil)
if(NOT rozdil EQUAL 0)
  message(FATAL_ERROR "examples/DRMOL.XTR differs from what the report writer makes now")
endif()
