#!/usr/bin/env bash
# Installs what is missing, builds (incrementally) and runs the whole test
# suite headless, with a temporary folder of its own that must be left
# empty (tools/senza-avanzi.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/prepara.sh
cmake --preset default
cmake --build --preset default
# Tests that share nothing run side by side, as many at once as this
# machine has cores (a -j given here comes later and wins).
bash tools/senza-avanzi.sh ctest --preset default -j "$(nproc)" "$@"
