# What the package and its AppStream description name for each way a build
# may set the information box's three texts: the Maintainer, the developer,
# the home page (the build's, or else the project's), screenshots only under
# the build's; and the description stays valid AppStream whatever the texts
# hold (an ampersand, quotes).
#   cmake -DSORGENTI=SOURCE_DIR -DLAVORO=WORK_DIR -P autore.cmake
include("${SORGENTI}/packaging/autore.cmake")
set(SPARTELLE_ID "it.lespartelle.spartelle")
set(PROJECT_VERSION "1.0.0")
file(REMOVE_RECURSE "${LAVORO}")
file(MAKE_DIRECTORY "${LAVORO}")
set(falliti 0)

# caso(NAME AUTORE SITO MAIL MAINTAINER DEVELOPER_IN_XML HOMEPAGE_IN_XML SCREENSHOTS)
function(caso nome autore sito mail manutentore sviluppatore pagina schermate)
  spartelle_autore("${autore}" "${sito}" "${mail}")
  set(meta "${LAVORO}/${nome}.metainfo.xml")
  configure_file("${SORGENTI}/packaging/spartelle.metainfo.xml.in" "${meta}" @ONLY)
  file(READ "${meta}" testo)
  set(errori "")
  if(NOT SPARTELLE_MANUTENTORE STREQUAL manutentore)
    string(APPEND errori "\n  Maintainer «${SPARTELLE_MANUTENTORE}», expected «${manutentore}»")
  endif()
  string(FIND "${testo}" "${sviluppatore}" i)
  if(i LESS 0)
    string(APPEND errori "\n  no ${sviluppatore}")
  endif()
  string(REGEX MATCHALL "<url type=\"homepage\">[^<]*</url>" url "${testo}")
  if(NOT url STREQUAL "<url type=\"homepage\">${pagina}</url>")
    string(APPEND errori "\n  homepage ${url}, expected ${pagina}")
  endif()
  # Only the opening tags are counted: an escaped "&amp;" holds a ";", which
  # would split a matched address in two as a CMake list.
  string(REGEX MATCHALL "<image>" immagini "${testo}")
  list(LENGTH immagini n)
  if(NOT n EQUAL schermate)
    string(APPEND errori "\n  ${n} screenshots, expected ${schermate}")
  endif()
  foreach(segnaposto "example.org" "org.example" "developer_name" "Nome dell'autore" "@")
    if(NOT segnaposto STREQUAL "@")
      string(FIND "${testo}" "${segnaposto}" i)
    else()
      string(REGEX MATCH "@[A-Z_]+@" i "${testo}")
      if(i STREQUAL "")
        set(i -1)
      endif()
    endif()
    if(NOT i EQUAL -1)
      string(APPEND errori "\n  the metainfo shows «${segnaposto}»")
    endif()
  endforeach()
  execute_process(COMMAND appstreamcli validate --no-net "${meta}" RESULT_VARIABLE stato OUTPUT_VARIABLE uscita
                  ERROR_VARIABLE uscita)
  if(NOT stato EQUAL 0)
    string(APPEND errori "\n  appstreamcli validate (status ${stato}):\n${uscita}")
  endif()
  if(errori STREQUAL "")
    message(STATUS "${nome}: Maintainer «${SPARTELLE_MANUTENTORE}», metainfo valid")
  else()
    message(STATUS "FAILED ${nome}:${errori}")
    math(EXPR n "${falliti} + 1")
    set(falliti ${n} PARENT_SCOPE)
  endif()
endfunction()

set(progetto "<developer id=\"it.lespartelle\">\n    <name>Progetto Le spartelle</name>\n  </developer>")
caso(nulla "" "" ""
     "Progetto Le spartelle <nessun-indirizzo@le-spartelle.invalid>" "${progetto}" "https://lespartelle.it" 0)
# A school that names itself packages under its own desktop id, whose
# domain part is the developer's id.
set(SPARTELLE_ID "test.scuola.spartelle")
caso(tutto "Scuola \"Rodari\" & C." "https://scuola.test/spartelle?a=1&b=2" "segreteria@scuola.test"
     "Scuola \"Rodari\" & C. <segreteria@scuola.test>"
     "<developer id=\"test.scuola\">\n    <name>Scuola &quot;Rodari&quot; &amp; C.</name>\n  </developer>"
     "https://scuola.test/spartelle?a=1&amp;b=2" 3)
caso(solo_mail "" "" "segreteria@scuola.test"
     "Progetto Le spartelle <segreteria@scuola.test>" "${progetto}" "https://lespartelle.it" 0)
caso(solo_autore "Scuola <Rodari>" "" ""
     "Scuola <Rodari> <nessun-indirizzo@le-spartelle.invalid>"
     "<developer id=\"test.scuola\">\n    <name>Scuola &lt;Rodari&gt;</name>\n  </developer>" "https://lespartelle.it" 0)
set(SPARTELLE_ID "it.lespartelle.spartelle")
caso(solo_sito "" "https://scuola.test" ""
     "Progetto Le spartelle <nessun-indirizzo@le-spartelle.invalid>" "${progetto}" "https://scuola.test" 3)

if(falliti GREATER 0)
  message(FATAL_ERROR "${falliti} way(s) of setting the information box's texts give a package that is wrong")
endif()
