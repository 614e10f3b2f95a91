#!/usr/bin/env bash
# Installs what is missing, builds (incrementally) and runs the whole test
# suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/prepara.sh --test
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default "$@"
