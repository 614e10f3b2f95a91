#!/usr/bin/env bash
# Runs a command in a real X window of its own: an Xvfb screen of the size
# given (WxH), on a display number the server picks itself, and a session
# bus of its own, as a desktop has (Qt asks it for a global menu bar), both
# stopped again when the command ends.
#   con_xvfb.sh 1920x1080 COMMAND...
set -euo pipefail
schermo="$1"
shift
command -v Xvfb >/dev/null || { echo "Xvfb is missing (package xvfb, tools/prepara.sh)" >&2; exit 1; }
command -v dbus-run-session >/dev/null || { echo "dbus-run-session is missing (package dbus)" >&2; exit 1; }
cartella="$(mktemp -d)"
trap 'kill "$pid_x" 2>/dev/null || true; wait "$pid_x" 2>/dev/null || true; rm -rf "$cartella"' EXIT
mkfifo "$cartella/numero"
Xvfb -displayfd 3 -screen 0 "${schermo}x24" -nolisten tcp -noreset 3>"$cartella/numero" \
  >"$cartella/xvfb.log" 2>&1 &
pid_x=$!
read -r -t 20 numero <"$cartella/numero" || { cat "$cartella/xvfb.log" >&2; exit 1; }
mkdir -m 700 "$cartella/runtime"
DISPLAY=":$numero" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$cartella/runtime" dbus-run-session -- "$@"
