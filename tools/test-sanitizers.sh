#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (gcc, build/asan) and runs the whole suite
# under them. Any report fails the run, except the library ones listed, with
# their reasons, in tools/sanitizers/*.supp.
#
# The tree is built at -O1 with line tables only (-g1, in the preset): a
# report still names every frame's function, file and line, and the build
# takes about half the time of -O2 -g, which on a machine of two cores is
# minutes of every CI run.
#
# intercept_tls_get_addr=0 (in the preset): a library that the screens load
# and unload at run time leaves its dynamic TLS block registered, and
# LeakSanitizer's tracer then reads it after it is gone and crashes at exit
# ("Tracer caught signal 11", DTLS at a small address) instead of checking
# for leaks. Without the interception the thread-local blocks are not
# scanned as roots; the program's own memory is never held only there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/prepara.sh --test
# Under CI (.ci/run sets CI) compiler warnings are errors, as in the ci preset.
errori=OFF; case "${CI:-}" in "" | 0 | false | FALSE | no | NO | off | OFF) ;; *) errori=ON ;; esac
cmake --preset asan -DCMAKE_COMPILE_WARNING_AS_ERROR="$errori"
cmake --build --preset asan
registro=build/asan/ctest-sanitizers.log
esito=0
# The package tests are left out: they would build a package of this tree,
# sanitizers and all, and judge it as one to pass on (lintian) or install
# it. The program itself still runs end to end (e2e_programma). So are the
# Windows tests (label windows): they cross-build and run the Windows
# program under Wine, which no sanitizer of this build reaches. So is the run
# by ear (label orca): it plays every screen under the sanitizers, but with a
# screen reader Qt 6.4 keeps a copy of each key until the reader answers, and
# the copies still waiting when the program ends are never freed (a leak in
# libQt6Gui's accessibility bridge, under its key handling, whose frames have
# no names to suppress it by without hiding the program's own key handling).
# One test more than the machine has cores: under the sanitizers the
# end-to-end runs spend much of their time waiting on a screen or a sound
# server, and the core one of them leaves idle goes to the next test (with
# one test a core, a machine of two cores stood idle a fifth of this stage).
# A -j given here comes later and wins.
bash tools/senza-avanzi.sh ctest --preset asan -j "$(($(nproc) + 1))" -E '^(e2e_pacchetto|packaging_deb)$' -LE 'windows|orca' "$@" 2>&1 | tee "$registro" || esito=$?
# A report that did not end its process with a failure (a child process, a
# test that caught the abort) still fails the run.
if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: UndefinedBehaviorSanitizer' \
     "$registro" build/asan/Testing/Temporary/LastTest.log 2>/dev/null; then
  echo "test-sanitizers: sanitizer report found (see $registro)" >&2
  esito=1
fi
exit $esito
