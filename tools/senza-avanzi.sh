#!/usr/bin/env bash
# Runs a command (the test suite) with a temporary folder of its own and
# checks, once it has ended, that it left no process running and nothing
# behind in that folder, nor in the system's temporary folder itself, where
# a program that does not heed TMPDIR (a path written out in full, a bus
# whose configuration names /tmp) would leave it, nor in HOME's own folders
# and its caches and settings, where a library keeps what it learnt. The command's own exit status is kept; leftovers turn a
# success into a failure, naming what was left.
#
# What is left in the private folder is the command's for certain. New
# names in /tmp may also come from anything else that runs on the machine
# meanwhile: those of the kinds the suite's own servers and tools make fail
# the run in CI (CI=true), where the suite runs alone; the rest, and all of
# them elsewhere, are only listed.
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

# HOME, its cache, settings, data and state folders: the names directly in
# them.
casa="${HOME:-}"
elenca_casa() {
  [ -n "$casa" ] && [ -d "$casa" ] || return 0
  find "$casa" "$casa"/.cache "$casa"/.config "$casa"/.local/share "$casa"/.local/state -mindepth 1 -maxdepth 1 \
    2>/dev/null | LC_ALL=C sort -u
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
casa_prima="$(elenca_casa)"
# The devices tests point links at: a permission changed through a link
# (a chmod that follows it) would lock every other user out of them.
dispositivi() { stat -L -c '%n %a' /dev/null /dev/zero /dev/full /dev/random /dev/urandom 2>/dev/null; }
dispositivi_prima="$(dispositivi)"
stato=0
# The command runs in a session of its own, so that whatever it started and
# left running (an orphaned busy loop, a server a test forgot to stop) can be
# told from the rest of the machine afterwards: it still carries the
# session's id, unless it made a session of its own (as daemons do). The
# session's leader writes its id before it becomes the command.
sessione_file="$propria/.sessione"
TMPDIR="$propria" setsid --wait bash -c 'echo $$ >"$0"; exec "$@"' "$sessione_file" "$@" &
figlio=$!
# Ctrl-C or a stop from CI reaches the command too, which no longer shares
# the terminal's process group.
ferma() {
  local s
  s="$(cat "$sessione_file" 2>/dev/null)"
  [ -n "$s" ] && kill -TERM -- "-$s" 2>/dev/null
}
trap 'ferma; wait "$figlio"; rm -f "$sessione_file"; rm -rf "$propria"; exit 130' INT TERM
wait "$figlio" || stato=$?
trap - INT TERM
sid="$(cat "$sessione_file" 2>/dev/null)"
rm -f "$sessione_file"
dopo="$(elenca)"
casa_dopo="$(elenca_casa)"
dispositivi_dopo="$(dispositivi)"

avanzi=0
if [ -n "$sid" ]; then
  # A zombie is no process left running: it is gone but for its parent's
  # reaping it, which init does for an orphan a moment later.
  vivi="$(ps -e -o pid=,sid=,stat=,etimes=,args= | awk -v s="$sid" '$2 == s && $3 !~ /^Z/' | cut -c1-200)"
  if [ -n "$vivi" ]; then
    echo "senza-avanzi: the run left processes running (pid, session, state, seconds, command); now stopped:" >&2
    sed 's/^/  /' <<<"$vivi" >&2
    kill -KILL -- "-$sid" 2>/dev/null
    awk '{print $1}' <<<"$vivi" | xargs -r kill -KILL 2>/dev/null
    avanzi=1
  fi
fi
if [ "$dispositivi_prima" != "$dispositivi_dopo" ]; then
  echo "senza-avanzi: the run changed the permissions of a device (before, after):" >&2
  diff <(printf '%s\n' "$dispositivi_prima") <(printf '%s\n' "$dispositivi_dopo") | sed 's/^/  /' >&2
  avanzi=1
fi
rimasti="$(cd "$propria" && find . -mindepth 1 -maxdepth 2 ! -path ./runtime ! -path './runtime/*' |
  sed 's|^\./||' | LC_ALL=C sort)"
if [ -n "$rimasti" ]; then
  echo "senza-avanzi: the run left in its temporary folder (TMPDIR):" >&2
  sed 's/^/  /' <<<"$rimasti" >&2
  avanzi=1
fi
rm -rf "$propria"

nuovi="$(LC_ALL=C comm -13 <(printf '%s\n' "$prima") <(printf '%s\n' "$dopo") | grep -vxF "$propria" | grep . || true)"
# Of the new names, those of the kinds this suite's servers and tools are
# known to leave when a test forgets its own folder (a session bus, a sound
# server, an X server, lintian, a picture saved by hand, a runtime folder)
# are its own:
# they fail the run in CI, where it runs alone. Any other new name may be
# another program's, and is only listed.
# (Another run of this script's own private folder is that run's, not a
# leftover of this one.)
nostri="$(grep -E '/(dbus-[^/]*|pulse-[^/]*|puls_[^/]*|mldbm-[^/]*|runtime-[^/]*|spartelle[^/]*|X[0-9]+|\.X[0-9]+-lock)$' <<<"$nuovi" |
  grep -vE '/spartelle-prove\.[^/]*$' || true)"
if [ -n "$nuovi" ]; then
  if [ "${CI:-}" = true ] && [ -n "$nostri" ]; then
    echo "senza-avanzi: the run left in $sistema:" >&2
    sed 's/^/  /' <<<"$nostri" >&2
    avanzi=1
  fi
  echo "senza-avanzi: new in $sistema since the run began (other programs on this machine may have made them):" >&2
  sed 's/^/  /' <<<"$nuovi" >&2
fi

# In HOME the same: what the suite's libraries and servers are known to keep
# there (libcanberra's lookup cache, Mesa's shaders, a sound server's
# settings) fails the run in CI; the rest is only listed.
nuovi_casa="$(LC_ALL=C comm -13 <(printf '%s\n' "$casa_prima") <(printf '%s\n' "$casa_dopo") | grep . || true)"
nostri_casa="$(grep -E '/(\.cache/(event-sound-cache\.tdb\.[^/]*|mesa_shader_cache[^/]*)|\.config/pulse)$' <<<"$nuovi_casa" || true)"
if [ -n "$nuovi_casa" ]; then
  if [ "${CI:-}" = true ] && [ -n "$nostri_casa" ]; then
    echo "senza-avanzi: the run left in HOME ($casa):" >&2
    sed 's/^/  /' <<<"$nostri_casa" >&2
    avanzi=1
  fi
  echo "senza-avanzi: new in HOME since the run began (other programs of this user may have made them):" >&2
  sed 's/^/  /' <<<"$nuovi_casa" >&2
fi

if [ "$avanzi" -ne 0 ]; then
  echo "senza-avanzi: a test must write under a temporary folder of its own and remove it" >&2
  [ "$stato" -ne 0 ] || stato=1
elif [ -n "$nuovi" ] || [ -n "$nuovi_casa" ]; then
  echo "senza-avanzi: nothing left in its own temporary folder; outside CI the names above are not held against it"
else
  echo "senza-avanzi: nothing left behind"
fi
exit "$stato"
