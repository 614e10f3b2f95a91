#!/usr/bin/env bash
# Installs what is missing on Debian or Ubuntu, only the packages that are
# missing, through sudo when not root. When nothing is missing it changes
# nothing and needs no sudo.
#   bash tools/prepara.sh          what building, packaging and running the program needs
#   bash tools/prepara.sh --test   that, and what the test suite, the sanitizer
#                                  and fuzzing runs and the benchmarks need besides,
#                                  the Windows package's among them
#   bash tools/prepara.sh --windows  what making the Windows package and playing
#                                  it under Wine needs (tools/windows.sh)
set -euo pipefail

pacchetti=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev
  libxkbcommon-dev        # looked for by Qt's CMake files; without it configuring says "Could NOT find XKB"
  qt6-translations-l10n fonts-liberation
  libcanberra-dev libcanberra-pulse
  libxcb1-dev libxcb-randr0-dev  # the fitted start asks the X server for the screen before Qt starts
  qt6-base-private-dev    # and sets Qt's scale for a screen that changes size
  dpkg-dev file           # cpack's .deb and the libraries it depends on
)

# Only the tests need these: a display and a desktop of their own, a sound
# server, the screen-reader bus and the screen reader, the package and
# licence checks, clang.
pacchetti_test=(
  xvfb xauth x11-utils xdotool imagemagick openbox
  xserver-xephyr x11-xserver-utils  # a screen resized with RandR (xrandr) under the fitted start
  orca speech-dispatcher  # the screen reader, and the speech server it writes to a file through
  dbus at-spi2-core python3 python3-pyatspi python3-numpy
  pulseaudio pulseaudio-utils libpulse-dev
  pipewire pipewire-pulse wireplumber
  desktop-file-utils appstream
  libxcb1-dev libxcb-damage0-dev
  libx11-dev              # XKB's detectable key repeat, asked of the X server
  clang libclang-rt-dev clang-format
  reuse lintian man-db    # the licence and package checks
  fonts-dejavu-core fonts-urw-base35  # needed by the tests only: font worlds the program must look the same in
)

# The Windows package: a cross compiler, Qt for Windows built from Debian's
# source, the installer, and the tests under Wine, read by OCR. The test
# suite builds it too, so --test installs these as well: a user without
# sudo then finds them once root has prepared the machine.
pacchetti_windows=(
  g++-mingw-w64-x86-64-posix cmake ninja-build perl python3
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n fonts-liberation dpkg-dev xz-utils
  nsis zip icoutils debian-archive-keyring
  wine wine64 fonts-wine xvfb xauth xdotool imagemagick tesseract-ocr tesseract-ocr-ita
  pulseaudio pulseaudio-utils python3-numpy
)

case "${1:-}" in
  "") ;;
  --test) pacchetti+=("${pacchetti_test[@]}" "${pacchetti_windows[@]}") ;;
  --windows) pacchetti=("${pacchetti_windows[@]}") ;;
  *)
    echo "usage: bash tools/prepara.sh [--test | --windows]" >&2
    exit 2
    ;;
esac

mancanti=()
for p in "${pacchetti[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    mancanti+=("$p")
  fi
done

if [ ${#mancanti[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    sudo=""
  elif command -v sudo >/dev/null; then
    sudo="sudo"
  else
    # Whoever reads this is often a teacher at a machine set up with a root
    # password: the message is in Italian, and the command it gives installs
    # just what this script would.
    echo "Mancano dei pacchetti e non c'è sudo per installarli." >&2
    echo "Si diventa amministratore con «su -» e si scrive:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${mancanti[*]}" >&2
    echo "poi si torna utente normale («exit») e si ripete il comando." >&2
    exit 1
  fi
  # sudo clears the environment, so the frontend is set inside it: else
  # debconf falls back to asking on the terminal.
  echo "Installing: ${mancanti[*]}"
  $sudo apt-get update -qq
  # Another run installing at the same time holds the lock a while: wait.
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${mancanti[@]}"
fi
