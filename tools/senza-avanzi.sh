#!/usr/bin/env bash
# Runs a command (the test suite) with a temporary folder of its own and
# checks, once it has ended, that it left nothing behind there, nor in the
# system's temporary folder itself, where a program that does not heed
# TMPDIR (a path written out in full, a bus whose configuration names /tmp)
# would leave it. The command's own exit status is kept; leftovers turn a
# success into a failure, naming what was left.
#
# What is left in the private folder is the command's for certain. New
# names in /tmp may also come from anything else that runs on the machine
# meanwhile: they fail the run in CI (CI=true), where the suite runs alone,
# and elsewhere they are only listed.
#   senza-avanzi.sh COMMAND...
#   SENZA_AVANZI_SISTEMA: the system's temporary folder to watch (/tmp)
set -uo pipefail
if [ $# -eq 0 ]; then
  echo "usage: senza-avanzi.sh COMMAND..." >&2
  exit 2
fi
sistema="${SENZA_AVANZI_SISTEMA:-/tmp}"

# The names directly in the system folder, and in the socket folders that X
# and ICE keep there.
elenca() {
  find "$sistema" "$sistema"/.X11-unix "$sistema"/.ICE-unix -mindepth 1 -maxdepth 1 2>/dev/null | LC_ALL=C sort -u
}

propria="$(mktemp -d "${TMPDIR:-$sistema}/spartelle-prove.XXXXXXXX")" || exit 1
# Where there is no login session, Qt and libpulse fall back on folders of
# their own in /tmp for what XDG_RUNTIME_DIR would hold; the run gets one,
# removed with the private folder, as a session's is at logout.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$propria/runtime"
  export XDG_RUNTIME_DIR="$propria/runtime"
fi
prima="$(elenca)"
stato=0
TMPDIR="$propria" "$@" || stato=$?
dopo="$(elenca)"

avanzi=0
rimasti="$(cd "$propria" && find . -mindepth 1 -maxdepth 2 ! -path ./runtime ! -path './runtime/*' |
  sed 's|^\./||' | LC_ALL=C sort)"
if [ -n "$rimasti" ]; then
  echo "senza-avanzi: the run left in its temporary folder (TMPDIR):" >&2
  sed 's/^/  /' <<<"$rimasti" >&2
  avanzi=1
fi
rm -rf "$propria"

nuovi="$(LC_ALL=C comm -13 <(printf '%s\n' "$prima") <(printf '%s\n' "$dopo") | grep -vxF "$propria" | grep . || true)"
if [ -n "$nuovi" ]; then
  if [ "${CI:-}" = true ]; then
    echo "senza-avanzi: the run left in $sistema:" >&2
    avanzi=1
  else
    echo "senza-avanzi: new in $sistema since the run began (other programs on this machine may have made them):" >&2
  fi
  sed 's/^/  /' <<<"$nuovi" >&2
fi

if [ "$avanzi" -ne 0 ]; then
  echo "senza-avanzi: a test must write under a temporary folder of its own and remove it" >&2
  [ "$stato" -ne 0 ] || stato=1
elif [ -n "$nuovi" ]; then
  echo "senza-avanzi: nothing left in its own temporary folder; outside CI the names above are not held against it"
else
  echo "senza-avanzi: nothing left behind"
fi
exit "$stato"
