#!/usr/bin/env bash
# Installs what is missing, builds (incrementally) and runs the whole test
# suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/prepara.sh
# Under CI (.ci/run sets CI) the ci preset, where compiler warnings are errors.
preset=default; case "${CI:-}" in "" | 0 | false | FALSE | no | NO | off | OFF) ;; *) preset=ci ;; esac
cmake --preset "$preset" >/dev/null
cmake --build --preset default
ctest --preset default "$@"
