#!/usr/bin/env bash
# Installs what is missing, builds (incrementally) and starts the program.
# Only the program is built, with its sound module and its content folders
# (the target spartelle depends on them); tests and benchmarks are left to
# tools/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/prepara.sh
cmake --preset default >/dev/null
cmake --build --preset default --target spartelle
exec ./build/default/le-spartelle/spartelle "$@"
