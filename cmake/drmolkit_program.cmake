# One program of the kit, laid out as every program folder is: its code as
# the library <name>_core, a thin main.cpp installed into bin/, and its
# tests (built when BUILD_TESTING is on), which find the built program
# through <NAME>_PROGRAM.
#
#   drmolkit_program(name SOURCES core.cpp... INTERFACE header.h... TESTS test.cpp...)
#
# The headers named after INTERFACE are what the library offers the other
# programs; they may include only each other and the headers of common/ and
# platform/. A target that links <name>_core sees them alone, through a
# folder of links to them in the build tree; every other header of the
# folder is the program's own, seen by its sources, its main.cpp and its
# tests. Tests and fuzz targets of other folders may see everything: they
# link <name>_internals, which adds the whole folder.
function(drmolkit_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;INTERFACE;TESTS")
  set(rozhrani ${CMAKE_CURRENT_BINARY_DIR}/interface)
  # Links left by an earlier list would still be seen.
  file(REMOVE_RECURSE ${rozhrani})
  file(MAKE_DIRECTORY ${rozhrani})
  foreach(hlavicka IN LISTS ARG_INTERFACE)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${hlavicka} ${rozhrani}/${hlavicka} SYMBOLIC)
  endforeach()

  add_library(${name}_core ${ARG_SOURCES})
  target_include_directories(${name}_core
    PUBLIC ${rozhrani}
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_core PUBLIC common platform)

  add_library(${name}_internals INTERFACE)
  target_include_directories(${name}_internals INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_internals INTERFACE ${name}_core)

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_internals)
  install(TARGETS ${name} RUNTIME DESTINATION bin)

  if(NOT BUILD_TESTING)
    return()
  endif()
  add_executable(${name}_test ${ARG_TESTS})
  target_link_libraries(${name}_test PRIVATE ${name}_internals testing GTest::gtest_main)
  string(TOUPPER ${name} jmeno_velkymi)
  target_compile_definitions(${name}_test PRIVATE
    ${jmeno_velkymi}_PROGRAM="$<TARGET_FILE:${name}>")
  add_dependencies(${name}_test ${name})
  gtest_discover_tests(${name}_test)
endfunction()
