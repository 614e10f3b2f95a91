#!/usr/bin/env bash
# tools/senza-avanzi.sh on commands whose leftovers are known, each run with
# a system folder of the test's own standing for /tmp: it keeps the
# command's exit status, fails on a process it left running and on anything
# left in the private TMPDIR or (in CI) in the system folder, and removes the
# private folder in every case.
#   senza_avanzi.sh <source folder>
set -uo pipefail
involucro="$1/tools/senza-avanzi.sh"
lavoro="$(mktemp -d)"
trap 'rm -rf "$lavoro"' EXIT
errori=0

# name | CI | command | expected status | text the report must hold ("" for none)
casi=(
  "clean run|true|true|0|nothing left behind"
  "clean run that fails keeps its status|true|exit 3|3|nothing left behind"
  "a file left in TMPDIR|true|touch \"\$TMPDIR/puls_no.png\"|1|puls_no.png"
  "a folder left in TMPDIR fails a failing run with its own status|true|mkdir \"\$TMPDIR/resto\"; exit 4|4|resto"
  "a socket folder left in /tmp, in CI|true|mkdir \"\$SISTEMA/dbus-prova\"|1|dbus-prova"
  "a socket folder left in /tmp, on a shared machine|false|mkdir \"\$SISTEMA/dbus-prova\"|0|dbus-prova"
  "an X socket left in /tmp/.X11-unix, in CI|true|touch \"\$SISTEMA/.X11-unix/X7\"|1|.X11-unix/X7"
  "a name of another program's in /tmp, in CI, is only listed|true|mkdir \"\$SISTEMA/altro-programma\"|0|altro-programma"
  "what is left in its own runtime folder goes with it|true|mkdir \"\$XDG_RUNTIME_DIR/pulse\"|0|nothing left behind"
  "a process left running fails the run, and is stopped|true|(exec -a \"\$MARCA\" sleep 120 &)|1|left processes running"
  "a process that ends with the run is no leftover|true|sleep 0.2 & wait|0|nothing left behind"
  "another run's private folder in /tmp, in CI, is only listed|true|mkdir \"\$SISTEMA/spartelle-prove.altra\"|0|spartelle-prove.altra"
  "libcanberra's cache left in HOME, in CI|true|mkdir -p \"\$HOME/.cache\"; : >\"\$HOME/.cache/event-sound-cache.tdb.0.x86_64\"|1|event-sound-cache.tdb.0.x86_64"
  "Mesa's cache left in a HOME that had no cache folder, in CI|true|mkdir -p \"\$HOME/.cache/mesa_shader_cache\"|1|.cache/mesa_shader_cache"
  "a cache left in HOME, on a shared machine, is only listed|false|mkdir -p \"\$HOME/.cache/mesa_shader_cache\"|0|mesa_shader_cache"
  "a name of another program's in HOME, in CI, is only listed|true|mkdir -p \"\$HOME/.config/altro\"|0|.config/altro"
)
for caso in "${casi[@]}"; do
  IFS='|' read -r nome ci comando atteso testo <<<"$caso"
  sistema="$lavoro/$RANDOM$RANDOM"
  # The name of a process the case leaves, this run's alone: another copy
  # of the suite may be playing the same case on the machine.
  marca="spartelle-avanzo-$$-$RANDOM"
  mkdir -p "$sistema/.X11-unix" "$sistema/casa"
  stato=0
  uscita="$(env -u XDG_RUNTIME_DIR HOME="$sistema/casa" CI="$ci" MARCA="$marca" TMPDIR="$sistema" SISTEMA="$sistema" SENZA_AVANZI_SISTEMA="$sistema" \
    bash "$involucro" bash -c "$comando" 2>&1)" || stato=$?
  if [ "$stato" -ne "$atteso" ]; then
    echo "FAIL: $nome: status $stato, not $atteso; it said:"
    sed 's/^/  /' <<<"$uscita"
    errori=1
  elif [ -n "$testo" ] && ! grep -qF -- "$testo" <<<"$uscita"; then
    echo "FAIL: $nome: the report does not name $testo; it said:"
    sed 's/^/  /' <<<"$uscita"
    errori=1
  elif pgrep -f "^$marca" >/dev/null; then
    echo "FAIL: $nome: a process it left is still running: $(pgrep -af "^$marca")"
    pkill -f "^$marca"
    errori=1
  elif ls -d "$sistema"/spartelle-prove.* 2>/dev/null | grep -qv '/spartelle-prove\.altra$'; then
    echo "FAIL: $nome: the private folder is still there: $(ls -d "$sistema"/spartelle-prove.*)"
    errori=1
  else
    echo "ok: $nome"
  fi
done
exit $errori
