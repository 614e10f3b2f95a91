#!/usr/bin/env bash
# The program on an X server of 256 colours (8 bits), where Qt draws no
# window: it says so on stderr and ends with status 1, at once, instead of
# showing blank screens and coming down inside Qt at the first answer box.
#   schermo_otto_bit.sh PROGRAM
set -euo pipefail
programma="$1"
command -v Xvfb >/dev/null || { echo "Xvfb is missing (package xvfb, tools/prepara.sh)" >&2; exit 1; }
cartella="$(mktemp -d)"
trap 'kill "$pid_x" 2>/dev/null || true; wait "$pid_x" 2>/dev/null || true; rm -rf "$cartella"' EXIT
mkfifo "$cartella/numero"
Xvfb -displayfd 3 -screen 0 800x600x8 -nolisten tcp -noreset 3>"$cartella/numero" >"$cartella/xvfb.log" 2>&1 &
pid_x=$!
read -r -t 20 numero <"$cartella/numero" || { cat "$cartella/xvfb.log" >&2; exit 1; }
mkdir -m 700 "$cartella/runtime"
stato=0
DISPLAY=":$numero" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$cartella/runtime" \
  timeout 30 "$programma" >"$cartella/out" 2>"$cartella/err" </dev/null || stato=$?
cat "$cartella/err"
if [ "$stato" -ne 1 ]; then
  echo "FAILED: the program ended with status $stato, not 1" >&2
  exit 1
fi
grep -q "lo schermo ha solo 8 bit di colore" "$cartella/err" || { echo "FAILED: nothing said of the colours" >&2; exit 1; }
echo "ok: 8-bit screen refused with a message"
