# Builds the Debian package into a fresh folder and checks it: its control
# fields, that it holds exactly the expected programs, manual pages and
# documents (programs executable), that each program is the built one
# stripped, that each page is its source compressed without a name or a time
# stamp, that the Vim and Neovim runtime files are the project's, and that
# the documents are the copyright file and the changelog.
#   cmake -DCPACK=... -DKONFIGURACE=CPackConfig.cmake -DADRESAR=<scratch>
#         -DSTRIP=<strip> -DGZIP=<gzip> -DKONTAKT="name <address>"
#         -DPROGRAMY=bin/a|... -DSOUBORY_PROGRAMU=<built a>|...
#         -DSTRANKY_V_BALICKU=share/man/man1/a.1.gz|... -DSTRANKY=<a.1>|...
#         -DVIM=share/vim/vimfiles/ftdetect/dgz.vim|... -DVIM_ZDROJ=<editors/vim>
#         -DCOPYRIGHT=<copyright> -DCHANGELOG=<changelog>
#         -P check_package.cmake

foreach(seznam PROGRAMY SOUBORY_PROGRAMU STRANKY_V_BALICKU STRANKY VIM)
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

function(stejne soubor ocekavany)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${soubor} ${ocekavany}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${soubor} from the package differs from ${ocekavany}")
  endif()
endfunction()

# A file compressed as `gzip -n9` does: no original name (flag 8 clear), a
# zero time stamp, the best compression (extra flags 2), and its content.
function(stlaceny soubor ocekavany)
  file(READ ${soubor} hlava LIMIT 10 HEX)
  string(SUBSTRING "${hlava}" 6 2 priznaky)
  string(SUBSTRING "${hlava}" 8 8 cas)
  string(SUBSTRING "${hlava}" 16 2 dalsi)
  math(EXPR jmeno "0x${priznaky} & 8")
  if(NOT hlava MATCHES "^1f8b08" OR NOT jmeno EQUAL 0 OR NOT cas STREQUAL "00000000"
     OR NOT dalsi STREQUAL "02")
    message(FATAL_ERROR "${soubor} is not compressed as gzip -n9 does (header ${hlava})")
  endif()
  spust(${GZIP} -dc ${soubor})
  file(READ ${ocekavany} obsah)
  if(NOT vystup STREQUAL obsah)
    message(FATAL_ERROR "${soubor} from the package does not unpack to ${ocekavany}")
  endif()
endfunction()

file(REMOVE_RECURSE ${ADRESAR})
file(MAKE_DIRECTORY ${ADRESAR})
spust(${CPACK} -G DEB --config ${KONFIGURACE} -B ${ADRESAR})
file(GLOB balicky ${ADRESAR}/*.deb)
list(LENGTH balicky pocet)
if(NOT pocet EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${ADRESAR}, found ${pocet}: ${balicky}")
endif()

foreach(pole "Package=drmolkit" "Maintainer=${KONTAKT}" "Section=utils" "Priority=optional")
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

set(dokumenty share/doc/drmolkit/copyright share/doc/drmolkit/changelog.gz)
set(ocekavane ${PROGRAMY} ${STRANKY_V_BALICKU} ${VIM} ${dokumenty})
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
set(koren ${ADRESAR}/koren/usr)
file(MAKE_DIRECTORY ${ADRESAR}/stripped)
foreach(cesta zdroj IN ZIP_LISTS PROGRAMY SOUBORY_PROGRAMU)
  get_filename_component(jmeno ${zdroj} NAME)
  file(COPY_FILE ${zdroj} ${ADRESAR}/stripped/${jmeno})
  spust(${STRIP} ${ADRESAR}/stripped/${jmeno})
  stejne(${koren}/${cesta} ${ADRESAR}/stripped/${jmeno})
endforeach()
foreach(cesta zdroj IN ZIP_LISTS STRANKY_V_BALICKU STRANKY)
  stlaceny(${koren}/${cesta} ${zdroj})
endforeach()
foreach(cesta IN LISTS VIM)
  string(REGEX REPLACE "^share/(vim/vimfiles|nvim/site)/" "" soubor ${cesta})
  stejne(${koren}/${cesta} ${VIM_ZDROJ}/${soubor})
endforeach()
stejne(${koren}/share/doc/drmolkit/copyright ${COPYRIGHT})
stlaceny(${koren}/share/doc/drmolkit/changelog.gz ${CHANGELOG})
