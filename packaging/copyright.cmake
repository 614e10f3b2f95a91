# Writes the package's machine-readable copyright file: the paragraphs of the
# source tree's .reuse/dep5, which say what is under which licence, followed
# by one stand-alone paragraph for each licence they name. The two licences
# that every Debian system keeps in /usr/share/common-licenses are pointed to
# there; any other is given in full, from LICENSES/.
#
# cmake -DDEP5=<.reuse/dep5> -DLICENZE=<LICENSES folder> -DUSCITA=<file> -P copyright.cmake

file(READ "${DEP5}" _dep5)
string(STRIP "${_dep5}" _dep5)
string(REGEX MATCHALL "\nLicense: [^\n]+" _nomi "\n${_dep5}")
list(TRANSFORM _nomi REPLACE "^\nLicense: *" "")
list(TRANSFORM _nomi STRIP)
list(REMOVE_DUPLICATES _nomi)

set(_testo "${_dep5}\n")
foreach(_nome IN LISTS _nomi)
  if(_nome STREQUAL "GPL-3.0-or-later")
    string(APPEND _testo "
License: GPL-3.0-or-later
 This program is free software: you can redistribute it and/or modify it
 under the terms of the GNU General Public License as published by the Free
 Software Foundation, either version 3 of the License, or (at your option)
 any later version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or
 FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for
 more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in \"/usr/share/common-licenses/GPL-3\".
")
  elseif(_nome STREQUAL "CC0-1.0")
    string(APPEND _testo "
License: CC0-1.0
 To the extent possible under law, the authors have dedicated all copyright
 and related and neighbouring rights to this work to the public domain
 worldwide. This work is distributed without any warranty.
 .
 On Debian systems, the complete text of the CC0 1.0 Universal Public Domain
 Dedication can be found in \"/usr/share/common-licenses/CC0-1.0\".
")
  else()
    if(NOT EXISTS "${LICENZE}/${_nome}.txt")
      message(FATAL_ERROR "${DEP5} names ${_nome}, but there is no ${LICENZE}/${_nome}.txt")
    endif()
    file(READ "${LICENZE}/${_nome}.txt" _licenza)
    # One continuation line per line of the text, a lone dot for a blank one.
    string(REGEX REPLACE "[ \t\r]+\n" "\n" _licenza "${_licenza}")
    string(STRIP "${_licenza}" _licenza)
    string(REPLACE "\n" "\n " _licenza " ${_licenza}")
    string(REGEX REPLACE "\n \n" "\n .\n" _licenza "${_licenza}")
    string(REGEX REPLACE "\n \n" "\n .\n" _licenza "${_licenza}")
    string(APPEND _testo "\nLicense: ${_nome}\n${_licenza}\n")
  endif()
endforeach()

file(WRITE "${USCITA}.nuovo" "${_testo}")
file(COPY_FILE "${USCITA}.nuovo" "${USCITA}" ONLY_IF_DIFFERENT)
file(REMOVE "${USCITA}.nuovo")
