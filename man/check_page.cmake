# Renders one manual page as man does on a terminal, with every groff
# warning enabled (without highlighting, so headings are plain text), on both the UTF-8 and the plain ASCII device. Any warning,
# an empty page or a missing heading that its section needs fails the check.
#   cmake -DGROFF=<groff> -DSTRANKA=<page> -P check_page.cmake

if(NOT GROFF)
  message(FATAL_ERROR "groff not found: install groff-base to render the manual pages")
endif()

get_filename_component(pripona ${STRANKA} LAST_EXT)
if(pripona STREQUAL ".1")
  set(nadpisy NAME SYNOPSIS DESCRIPTION FILES DIAGNOSTICS "EXIT STATUS" EXAMPLES "SEE ALSO")
else()
  set(nadpisy NAME DESCRIPTION "SEE ALSO")
endif()

foreach(zarizeni utf8 ascii)
  execute_process(
    COMMAND ${GROFF} -ww -man -T${zarizeni} -P-cbou ${STRANKA}
    OUTPUT_VARIABLE vystup
    ERROR_VARIABLE varovani
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT varovani STREQUAL "")
    message(FATAL_ERROR "${STRANKA} (-T${zarizeni}): status ${status}\n${varovani}")
  endif()
  foreach(nadpis IN LISTS nadpisy)
    string(FIND "${vystup}" "\n${nadpis}\n" nalezeno)
    if(nalezeno EQUAL -1)
      message(FATAL_ERROR "${STRANKA} (-T${zarizeni}): no section ${nadpis}")
    endif()
  endforeach()
endforeach()
