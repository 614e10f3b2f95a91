#!/usr/bin/env bash
# Installs what is missing, builds (incrementally) and runs the whole test
# suite headless, with a temporary folder of its own that must be left
# empty (tools/senza-avanzi.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/prepara.sh --test
# Under CI (.ci/run sets CI) the ci preset, where compiler warnings are errors.
preset=default; case "${CI:-}" in "" | 0 | false | FALSE | no | NO | off | OFF) ;; *) preset=ci ;; esac
cmake --preset "$preset"
cmake --build --preset default
# Tests that share nothing run side by side, as many at once as this
# machine has cores (a -j given here comes later and wins).
bash tools/senza-avanzi.sh ctest --preset default -j "$(nproc)" "$@"
