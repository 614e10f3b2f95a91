#!/usr/bin/env bash
# Installs what is missing, builds (incrementally) and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/prepara.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec ./build/default/le-spartelle/spartelle
