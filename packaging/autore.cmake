# Who the package and its description name, from the three settings of the
# information box: the author set for the build, or else the project itself.
# A Debian Maintainer field wants a name and an address; where the build gave
# none, the address is in the top-level domain .invalid, reserved so that it
# can never be registered nor reached: it says plainly that there is no one
# to write to. The web page, and the screenshots under it, are named only
# when the build gave one. The texts go into XML escaped.
#
# spartelle_autore(AUTORE SITO MAIL) sets, in the caller's scope:
#   SPARTELLE_CHI          the name (Vendor, Maintainer, developer_name)
#   SPARTELLE_MANUTENTORE  "name <address>", for the Maintainer and the changelog
#   SPARTELLE_XML_AUTORE   the name, escaped for the AppStream metainfo
#   SPARTELLE_XML_SITO     the metainfo's homepage and screenshots, or nothing
function(spartelle_xml testo uscita)
  string(REPLACE "&" "&amp;" testo "${testo}")
  string(REPLACE "<" "&lt;" testo "${testo}")
  string(REPLACE ">" "&gt;" testo "${testo}")
  string(REPLACE "\"" "&quot;" testo "${testo}")
  set(${uscita} "${testo}" PARENT_SCOPE)
endfunction()

function(spartelle_autore autore sito mail)
  if(autore STREQUAL "")
    set(autore "Progetto Le spartelle")
  endif()
  if(mail STREQUAL "")
    set(mail "nessun-indirizzo@le-spartelle.invalid")
  endif()
  spartelle_xml("${autore}" _xml_autore)
  set(_xml_sito "")
  if(NOT sito STREQUAL "")
    spartelle_xml("${sito}" _sito)
    string(CONFIGURE [=[
  <url type="homepage">@_sito@</url>
  <screenshots>
    <screenshot type="default">
      <caption>Il menù degli esercizi</caption>
      <image>@_sito@/schermate/menu.png</image>
    </screenshot>
    <screenshot>
      <caption>Colora la parte frazionaria</caption>
      <image>@_sito@/schermate/form4.png</image>
    </screenshot>
    <screenshot>
      <caption>Trova la frazione di un numero</caption>
      <image>@_sito@/schermate/form5.png</image>
    </screenshot>
  </screenshots>
]=] _xml_sito @ONLY)
  endif()
  set(SPARTELLE_CHI "${autore}" PARENT_SCOPE)
  set(SPARTELLE_MANUTENTORE "${autore} <${mail}>" PARENT_SCOPE)
  set(SPARTELLE_XML_AUTORE "${_xml_autore}" PARENT_SCOPE)
  set(SPARTELLE_XML_SITO "${_xml_sito}" PARENT_SCOPE)
endfunction()
