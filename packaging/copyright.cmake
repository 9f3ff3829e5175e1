# Writes the package's copyright file in Debian's machine-readable format
# from LICENSE, so that the licence and its holder are written only there.
#   cmake -DLICENCE=LICENSE -DKONTAKT="name <address>" -DVYSTUP=copyright
#         -P copyright.cmake

file(READ ${LICENCE} text)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${text}")
if(NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "${LICENCE}: no line \"Copyright (c) YEAR HOLDER\"")
endif()
set(drzitel "${CMAKE_MATCH_1}")

# The licence's own text, from its first paragraph after the copyright line,
# as a field's continuation lines: each indented by one space, an empty line
# written " .".
string(FIND "${text}" "Permission is hereby granted" zacatek)
if(zacatek EQUAL -1)
  message(FATAL_ERROR "${LICENCE}: not the MIT licence text")
endif()
string(SUBSTRING "${text}" ${zacatek} -1 podminky)
string(STRIP "${podminky}" podminky)
string(REPLACE "\n\n" "\n.\n" podminky "${podminky}")
string(REPLACE "\n" "\n " podminky "${podminky}")

file(WRITE ${VYSTUP}
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: drmolkit
Upstream-Contact: ${KONTAKT}

Files: *
Copyright: ${drzitel}
License: Expat

License: Expat
 ${podminky}
")
