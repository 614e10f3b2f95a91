# Who the package and its description name, from the three settings of the
# information box: the author set for the build, or else the project itself.
# A Debian Maintainer field wants a name and an address; where the build gave
# none, the address is in the top-level domain .invalid, reserved so that it
# can never be registered nor reached: it says plainly that there is no one
# to write to. The home page is the build's web page, or else the
# project's: AppStream wants one in every description. Screenshots, which a
# software centre fetches, are named only under a page the build gave. The
# texts go into XML escaped.
#
# spartelle_autore(AUTORE SITO MAIL) sets, in the caller's scope:
#   SPARTELLE_CHI          the name (Vendor, Maintainer, the metainfo's developer)
#   SPARTELLE_MANUTENTORE  "name <address>", for the Maintainer and the changelog
#   SPARTELLE_PAGINA       the home page (the package's Homepage)
#   SPARTELLE_XML_AUTORE   the metainfo's developer element
#   SPARTELLE_XML_SITO     the metainfo's homepage, and the screenshots, if any
function(spartelle_xml testo uscita)
  string(REPLACE "&" "&amp;" testo "${testo}")
  string(REPLACE "<" "&lt;" testo "${testo}")
  string(REPLACE ">" "&gt;" testo "${testo}")
  string(REPLACE "\"" "&quot;" testo "${testo}")
  set(${uscita} "${testo}" PARENT_SCOPE)
endfunction()

# The project's own names: its home page, and its id as a developer in
# AppStream (the page's domain, reversed).
set(SPARTELLE_PAGINA_PROGETTO "https://lespartelle.it")
set(SPARTELLE_ID_SVILUPPATORE "it.lespartelle")

function(spartelle_autore autore sito mail)
  # AppStream identifies a developer by a reverse domain of theirs, and
  # AppStream 1.0 (Ubuntu 24.04) fails a description whose developer has none.
  # The project's is known; an author the build names packages under its own
  # desktop id (SPARTELLE_ID, the caller's), whose domain part is theirs, as
  # a software centre expects the developer's id to match the program's.
  set(_id "${SPARTELLE_ID_SVILUPPATORE}")
  if(autore STREQUAL "")
    set(autore "Progetto Le spartelle")
  else()
    string(REGEX REPLACE "\\.[^.]*$" "" _id "${SPARTELLE_ID}")
  endif()
  spartelle_xml("${_id}" _xml_id)
  set(_id_sviluppatore " id=\"${_xml_id}\"")
  if(mail STREQUAL "")
    set(mail "nessun-indirizzo@le-spartelle.invalid")
  endif()
  spartelle_xml("${autore}" _nome)
  set(_xml_autore "<developer${_id_sviluppatore}>\n    <name>${_nome}</name>\n  </developer>")
  set(_pagina "${sito}")
  if(_pagina STREQUAL "")
    set(_pagina "${SPARTELLE_PAGINA_PROGETTO}")
  endif()
  spartelle_xml("${_pagina}" _xml_pagina)
  set(_xml_sito "  <url type=\"homepage\">${_xml_pagina}</url>\n")
  if(NOT sito STREQUAL "")
    string(CONFIGURE [=[
  <screenshots>
    <screenshot type="default">
      <caption>Il menù degli esercizi</caption>
      <image>@_xml_pagina@/schermate/menu.png</image>
    </screenshot>
    <screenshot>
      <caption>Colora la parte frazionaria</caption>
      <image>@_xml_pagina@/schermate/form4.png</image>
    </screenshot>
    <screenshot>
      <caption>Trova la frazione di un numero</caption>
      <image>@_xml_pagina@/schermate/form5.png</image>
    </screenshot>
  </screenshots>
]=] _schermate @ONLY)
    string(APPEND _xml_sito "${_schermate}")
  endif()
  set(SPARTELLE_CHI "${autore}" PARENT_SCOPE)
  set(SPARTELLE_MANUTENTORE "${autore} <${mail}>" PARENT_SCOPE)
  set(SPARTELLE_PAGINA "${_pagina}" PARENT_SCOPE)
  set(SPARTELLE_XML_AUTORE "${_xml_autore}" PARENT_SCOPE)
  set(SPARTELLE_XML_SITO "${_xml_sito}" PARENT_SCOPE)
endfunction()
