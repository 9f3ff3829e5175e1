# Builds the Debian package into a fresh folder and checks it: its control
# fields, that it holds exactly the expected programs and manual pages
# (programs executable), and that each file unpacked from it equals the
# built program or the page source byte for byte.
#   cmake -DCPACK=... -DKONFIGURACE=CPackConfig.cmake -DADRESAR=<scratch>
#         -DPROGRAMY=bin/a|... -DSOUBORY_PROGRAMU=<built a>|...
#         -DSTRANKY_V_BALICKU=share/man/man1/a.1|... -DSTRANKY=<a.1>|...
#         -P check_package.cmake

foreach(seznam PROGRAMY SOUBORY_PROGRAMU STRANKY_V_BALICKU STRANKY)
  string(REPLACE "|" ";" ${seznam} "${${seznam}}")
endforeach()

function(spust)
  execute_process(COMMAND ${ARGV} OUTPUT_VARIABLE vystup ERROR_VARIABLE chyby RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGV " " prikaz)
    message(FATAL_ERROR "${prikaz}: status ${status}\n${vystup}${chyby}")
  endif()
  set(vystup "${vystup}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${ADRESAR})
file(MAKE_DIRECTORY ${ADRESAR})
spust(${CPACK} -G DEB --config ${KONFIGURACE} -B ${ADRESAR})
file(GLOB balicky ${ADRESAR}/*.deb)
list(LENGTH balicky pocet)
if(NOT pocet EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${ADRESAR}, found ${pocet}: ${balicky}")
endif()

foreach(pole "Package=drmolkit" "Maintainer=drmolkit maintainers <maintainers@example.org>")
  string(REGEX MATCH "^([^=]*)=(.*)$" _ "${pole}")
  spust(dpkg-deb -f ${balicky} ${CMAKE_MATCH_1})
  string(STRIP "${vystup}" hodnota)
  if(NOT hodnota STREQUAL CMAKE_MATCH_2)
    message(FATAL_ERROR "control field ${CMAKE_MATCH_1} is \"${hodnota}\", expected \"${CMAKE_MATCH_2}\"")
  endif()
endforeach()

# Regular files of the package, as paths under /usr, and their modes.
spust(dpkg-deb -c ${balicky})
string(REPLACE "\n" ";" radky "${vystup}")
set(nalezene)
foreach(radek IN LISTS radky)
  if(radek MATCHES "^-([rwx-]+) .* \\./usr/(.*)$")
    list(APPEND nalezene ${CMAKE_MATCH_2})
    set(rezim_${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
  elseif(radek MATCHES "^-")
    message(FATAL_ERROR "file outside /usr in the package: ${radek}")
  endif()
endforeach()

set(ocekavane ${PROGRAMY} ${STRANKY_V_BALICKU})
list(SORT ocekavane)
list(SORT nalezene)
if(NOT nalezene STREQUAL ocekavane)
  message(FATAL_ERROR "package contents differ\n expected: ${ocekavane}\n found:    ${nalezene}")
endif()
foreach(program IN LISTS PROGRAMY)
  if(NOT rezim_${program} STREQUAL "rwxr-xr-x")
    message(FATAL_ERROR "${program} has mode ${rezim_${program}}, expected rwxr-xr-x")
  endif()
endforeach()

spust(dpkg-deb -x ${balicky} ${ADRESAR}/koren)
set(v_balicku ${PROGRAMY} ${STRANKY_V_BALICKU})
set(zdroje ${SOUBORY_PROGRAMU} ${STRANKY})
foreach(cesta zdroj IN ZIP_LISTS v_balicku zdroje)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ADRESAR}/koren/usr/${cesta} ${zdroj}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "/usr/${cesta} in the package differs from ${zdroj}")
  endif()
endforeach()
