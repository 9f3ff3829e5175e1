# Renders one manual page as man does on a terminal, with every groff
# warning enabled (without highlighting, so headings are plain text), on both
# the UTF-8 and the plain ASCII device. Any warning, an empty page, a missing
# heading that its section needs or a run of empty lines fails the check.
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

  # man shows a run of empty lines as one, so a page whose text has such a
  # run (an example file's empty lines, say) shows fewer lines than it means.
  # The text is what lies between the title line and the footer line.
  string(FIND "${vystup}" "\nNAME\n" zacatek)
  string(SUBSTRING "${vystup}" ${zacatek} -1 text)
  string(REGEX REPLACE "\n[^\n]*\n*$" "" text "${text}")
  string(STRIP "${text}" text)
  string(FIND "${text}" "\n\n\n" beh)
  if(NOT beh EQUAL -1)
    string(SUBSTRING "${text}" 0 ${beh} pred)
    string(REGEX MATCH "[^\n]*$" radek "${pred}")
    string(STRIP "${radek}" radek)
    message(FATAL_ERROR "${STRANKA} (-T${zarizeni}): a run of empty lines after \"${radek}\", "
      "which man shows as one empty line")
  endif()
endforeach()
