# One program of the kit, laid out as every program folder is: its code as
# the library <name>_core, a thin main.cpp installed into bin/, and its
# tests (built when BUILD_TESTING is on), which find the built program
# through <NAME>_PROGRAM.
#
#   drmolkit_program(name SOURCES core.cpp... TESTS test.cpp...)
function(drmolkit_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;TESTS")
  add_library(${name}_core ${ARG_SOURCES})
  target_include_directories(${name}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_core PUBLIC common platform)

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_core)
  install(TARGETS ${name} RUNTIME DESTINATION bin)

  if(NOT BUILD_TESTING)
    return()
  endif()
  add_executable(${name}_test ${ARG_TESTS})
  target_link_libraries(${name}_test PRIVATE ${name}_core testing GTest::gtest_main)
  string(TOUPPER ${name} jmeno_velkymi)
  target_compile_definitions(${name}_test PRIVATE
    ${jmeno_velkymi}_PROGRAM="$<TARGET_FILE:${name}>")
  add_dependencies(${name}_test ${name})
  gtest_discover_tests(${name}_test)
endfunction()
