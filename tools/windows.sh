#!/usr/bin/env bash
# Makes the Windows package on Debian: cross-builds Qt for Windows once
# (kept in a cache under ~/.cache, reused while its key matches), then the
# program with it, and writes into build/windows/ a zip of the program
# folder and an NSIS installer.
#
#   bash tools/windows.sh            everything
#   bash tools/windows.sh --solo-qt  only the Qt for Windows (into the cache)
#
# Installs what it needs, only what is missing, through sudo when not root.
# The machine's apt sources are never changed: the Qt sources come through a
# sources file and a lists folder of this script's own.
set -euo pipefail

radice="$(cd "$(dirname "$0")/.." && pwd)"
uscita="$radice/build/windows"
# At most six jobs: the machine may be shared.
lavori="${SPARTELLE_LAVORI:-$(($(nproc) < 6 ? $(nproc) : 6))}"
solo_qt=0
[ "${1:-}" = "--solo-qt" ] && solo_qt=1

mingw=x86_64-w64-mingw32
toolchain="$radice/cmake/mingw-w64-x86_64.cmake"

# What it needs, installed by the one installer of the project's packages.
bash "$(dirname "$0")/prepara.sh" --windows

# --- Qt for Windows -------------------------------------------------------

# Qt for Windows is one version whatever the host runs: the one the package
# is tested with, Debian 12's, from Debian's source archive (also on Ubuntu,
# also on a newer Debian). A Windows build then changes only when this line
# does, not when the developer's machine is upgraded.
versione_deb="6.4.2+dfsg-10"
rilascio_sorgente="bookworm"
versione_qt="${versione_deb%%+*}"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
versione_compilatore="$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix) $($mingw-g++-posix -dumpfullversion)"
# moc, rcc and uic run during the cross build and write code for the Qt
# they come from: the host's own serve where they are that same version;
# elsewhere tools of that version are built once from the same source.
versione_host="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
if [ "${versione_host%%+*}" = "$versione_qt" ]; then
  host_qt=/usr
  cmake_host="/usr/lib/$multiarch/cmake"
else
  host_qt=""
fi

# Shared, because the sound module is a DLL the program loads at run time
# and it must share QtCore with the program. Debian's dfsg tarball has no
# iaccessible2, sqlite or wintab: nothing here needs them. Direct2D's
# platform plugin needs DirectWrite 3's font database as well, so both go.
# Only what the program carries is built: Core, Gui, Widgets, the Windows
# platform plugin, the Vista style and the JPEG plugin (the pictures are
# JPEGs; the faces are XPM, built into Gui). No Network (nor its TLS,
# network-information and TUIO plugins), Xml, Concurrent, Test or SQL;
# no FreeType, as Windows draws text with its own font engine here; no GIF
# or ICO plugins; no PDF, Markdown or ODF writers; none of the widgets the
# program never shows (graphics view, MDI area, dock widget, calendar and
# date editors, the file, colour, font, progress and error dialogs, wizard,
# splash screen, key-sequence editor) and no style sheets. The item views
# and the input dialog stay: the Vista style's own sources need them. Each
# would only add to the build, which on a fresh machine runs before the
# Windows tests.
opzioni_qt=(
  -release -shared -opensource -confirm-license
  -xplatform win32-g++
  -qt-zlib -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-pcre -qt-doubleconversion
  -no-freetype
  -no-opengl -no-dbus -no-feature-vulkan -no-feature-sql -no-feature-printsupport
  -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
  -no-feature-network -no-feature-xml -no-feature-concurrent -no-feature-testlib
  -no-feature-gif -no-feature-ico -no-feature-pdf
  -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-textodfwriter
  -no-feature-graphicsview -no-feature-filedialog -no-feature-mdiarea
  -no-feature-dockwidget -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-colordialog
  -no-feature-fontdialog -no-feature-wizard -no-feature-errormessage
  -no-feature-progressdialog -no-feature-splashscreen -no-feature-keysequenceedit
  -no-feature-style-stylesheet
  -no-pkg-config -no-openssl -no-icu -nomake tests -nomake examples
)

chiave="$(printf '%s\n' "$versione_deb" "$versione_compilatore" "${opzioni_qt[*]}" "$(cat "$toolchain")" \
  | sha256sum | cut -c1-16)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/le-spartelle/qt-windows"
qt_win="$cache/qt-$versione_qt-$chiave"
if [ -z "$host_qt" ]; then
  host_qt="$cache/host-qt-$versione_qt-$(printf '%s\n' "$versione_deb" "$versione_host" \
    "$(dpkg-query -W -f='${Version}' g++)" | sha256sum | cut -c1-16)"
  cmake_host="$host_qt/lib/cmake"
fi

# Debian's archive: the mirror the machine already uses for Debian's own
# packages, or Debian's own where it has none (an Ubuntu machine). The
# machine's apt sources are left as they are: a sources file, lists and
# archives folder of this script's own, signed by Debian's keyring.
scarica_sorgente() {
  local lavoro="$1" uri
  mkdir -p "$lavoro/apt/lists/partial" "$lavoro/apt/archives/partial" "$lavoro/sorgente"
  uri="$(
    {
      grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' || true
      grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        | sed -E 's/^deb +(\[[^]]*\] +)?//' | awk '{print $1}' || true
    } 2>/dev/null | grep -E '/debian/?$' | head -n1 || true
  )"
  [ -n "$uri" ] || uri="http://deb.debian.org/debian"
  printf 'deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] %s %s main\n' \
    "$uri" "$rilascio_sorgente" >"$lavoro/apt/sources.list"
  local apt_privato=(
    -o "Dir::Etc::SourceList=$lavoro/apt/sources.list"
    -o "Dir::Etc::SourceParts=-"
    -o "Dir::State::Lists=$lavoro/apt/lists"
    -o "Dir::Cache::Archives=$lavoro/apt/archives"
    -o "Dir::Cache::pkgcache="
    -o "Dir::Cache::srcpkgcache="
  )
  apt-get "${apt_privato[@]}" update -qq
  if ! (cd "$lavoro/sorgente" && apt-get "${apt_privato[@]}" source -qq "qt6-base=$versione_deb"); then
    echo "qt6-base $versione_deb is not in $uri $rilascio_sorgente: cannot build Qt for Windows" >&2
    exit 1
  fi
}

# The host tools (moc, rcc, uic and the rest of qtbase's) of the pinned
# version, for a host whose own Qt is another: a host Qt of just Core, Gui
# and Widgets, without the platform plugins the program never loads here.
costruisci_host_qt() {
  local lavoro="$cache/lavoro-host-$chiave" src
  rm -rf "$lavoro"
  scarica_sorgente "$lavoro"
  src="$(find "$lavoro/sorgente" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base*' | head -n1)"
  mkdir -p "$lavoro/build"
  (
    cd "$lavoro/build"
    "$src/configure" -prefix "$lavoro/prefisso" -release -shared -opensource -confirm-license \
      -qt-zlib -qt-pcre -qt-doubleconversion -no-icu -no-opengl -no-dbus -no-xcb -no-feature-vulkan \
      -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-testlib \
      -no-feature-concurrent -nomake tests -nomake examples -- -G Ninja
    cmake --build . --parallel "$lavori"
    cmake --install .
  )
  mv "$lavoro/prefisso" "$host_qt"
  rm -rf "$lavoro"
}

costruisci_qt() {
  local lavoro="$cache/lavoro-$chiave"
  rm -rf "$lavoro"
  scarica_sorgente "$lavoro"
  local src
  src="$(find "$lavoro/sorgente" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base*' | head -n1)"

  mkdir -p "$lavoro/build"
  (
    cd "$lavoro/build"
    "$src/configure" -prefix "$lavoro/prefisso" "${opzioni_qt[@]}" \
      -qt-host-path "$host_qt" -- \
      -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DQT_HOST_PATH_CMAKE_DIR="$cmake_host"
    cmake --build . --parallel "$lavori"
    cmake --install .
  )
  mv "$lavoro/prefisso" "$qt_win"
  rm -rf "$lavoro"
}

# Two runs at once for one user (two clones' test suites, say) share the
# cache: the second waits for the first's Qt instead of building it again
# in the same work folder under its feet.
mkdir -p "$cache"
exec 9>"$cache/.costruzione-$chiave.lock"
flock 9
if [ "$host_qt" != /usr ] && [ ! -f "$host_qt/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "Building Qt $versione_qt's host tools into $host_qt (once; the host's Qt is $versione_host)"
  costruisci_host_qt
fi
if [ ! -f "$qt_win/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "Building Qt $versione_qt for Windows into $qt_win (once; this takes a while)"
  costruisci_qt
fi
exec 9>&-
echo "Qt for Windows: $qt_win"
[ "$solo_qt" -eq 1 ] && exit 0

# --- The program ----------------------------------------------------------

costruzione="$radice/build/windows-cross"
cartella="$uscita/Le spartelle"
versione="$(sed -nE 's/^project\(LeSpartelle VERSION ([0-9.]+).*/\1/p' "$radice/CMakeLists.txt")"
# A build tree made with another Qt for Windows (its options changed) keeps
# that Qt in its cache: the program would be compiled against one Qt and
# carry the DLLs of the other. Such a tree starts again.
if [ -f "$costruzione/CMakeCache.txt" ] && ! grep -qF "Qt6_DIR:PATH=$qt_win/" "$costruzione/CMakeCache.txt"; then
  rm -rf "$costruzione"
fi

# Under CI (.ci/run sets CI) compiler warnings are errors, as in the ci preset.
errori=OFF; case "${CI:-}" in "" | 0 | false | FALSE | no | NO | off | OFF) ;; *) errori=ON ;; esac
cmake -S "$radice" -B "$costruzione" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="$errori" \
  -DCMAKE_PREFIX_PATH="$qt_win" \
  -DCMAKE_FIND_ROOT_PATH="$qt_win" \
  -DQT_HOST_PATH="$host_qt" \
  -DQT_HOST_PATH_CMAKE_DIR="$cmake_host" \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$costruzione" --parallel "$lavori"

rm -rf "$uscita"
mkdir -p "$uscita"
cmake --install "$costruzione" --prefix "$cartella" --strip >/dev/null

# The guide as Windows' Notepad reads it everywhere: a BOM, CRLF lines.
guida="$cartella/guida-insegnanti.txt"
{ printf '\357\273\277'; sed 's/$/\r/' "$radice/content/guida-insegnanti.txt"; } >"$guida"

# What the program needs from Qt and from MinGW's runtime, beside it.
for dll in Qt6Core Qt6Gui Qt6Widgets; do
  cp "$qt_win/bin/$dll.dll" "$cartella/"
done
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$($mingw-g++-posix -print-file-name="$dll")" "$cartella/"
done
mkdir -p "$cartella/platforms" "$cartella/imageformats" "$cartella/styles" "$cartella/translations"
cp "$qt_win/plugins/platforms/qwindows.dll" "$cartella/platforms/"
cp "$qt_win/plugins/imageformats/qjpeg.dll" "$cartella/imageformats/"
cp "$qt_win/plugins/styles/"*.dll "$cartella/styles/" 2>/dev/null || true
cp "$(dpkg -L qt6-translations-l10n | grep '/qtbase_it\.qm$' | head -n1)" "$cartella/translations/"
$mingw-strip --strip-unneeded "$cartella"/*.dll "$cartella"/*/*.dll

# The font the screens are drawn in, which Windows lacks: loaded from here
# only where it is missing.
mkdir -p "$cartella/caratteri"
for stile in Regular Bold Italic BoldItalic; do
  cp "$(dpkg -L fonts-liberation | grep "/LiberationSans-$stile\.ttf$" | head -n1)" "$cartella/caratteri/"
done

# Licences: the program's own, and those of what it carries.
mkdir -p "$cartella/licenze"
cp "$radice"/LICENSES/*.txt "$cartella/licenze/"
# QtCore's package is libqt6core6t64 where time_t became 64-bit (Ubuntu 24.04 on).
cp "$(ls /usr/share/doc/libqt6core6/copyright /usr/share/doc/libqt6core6t64/copyright 2>/dev/null | head -n1)" \
  "$cartella/licenze/Qt.txt"
cp /usr/share/common-licenses/LGPL-3 "$cartella/licenze/Qt-LGPL-3.0.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$cartella/licenze/MinGW-runtime-GCC.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$cartella/licenze/MinGW-w64.txt"
cp /usr/share/doc/fonts-liberation/copyright "$cartella/licenze/Liberation-fonts.txt"

# --- The zip and the installer -------------------------------------------

(cd "$uscita" && zip -qr9 "le-spartelle-$versione-windows.zip" "Le spartelle")

# The uninstaller removes exactly the files the installer laid, then the
# folders it made if they are empty: never a folder's whole content, which
# could hold a teacher's own files. One still in use goes when the computer
# next starts.
elenco="$costruzione/file-installati.nsh"
(
  cd "$cartella"
  find . -type f | sort | sed -E 's#^\./##; s#/#\\#g; s#.*#  Delete /REBOOTOK "$INSTDIR\\&"#'
  find . -mindepth 1 -type d | sort -r | sed -E 's#^\./##; s#/#\\#g; s#.*#  !insertmacro TOGLI_CARTELLA "$INSTDIR\\&"#'
) >"$elenco"
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSIONE="$versione" \
  -DKB="$(du -sk --apparent-size "$cartella" | cut -f1)" \
  -DICONA="$costruzione/packaging/windows/spartelle.ico" \
  -DCARTELLA="$cartella" \
  -DELENCO="$elenco" \
  -DUSCITA="$uscita/le-spartelle-$versione-installa.exe" \
  "$radice/packaging/windows/spartelle.nsi"

ls -l "$uscita"
