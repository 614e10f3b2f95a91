#!/usr/bin/env bash
# Fails when a C++ file of the tree is not written as .clang-format says,
# naming the files and the lines clang-format would change.
#   formato.sh <source folder> [clang-format program]
set -euo pipefail
cd "$1"
programma="${2:-clang-format}"
if ! command -v "$programma" >/dev/null; then
  echo "formato: $programma is missing (Debian package clang-format)" >&2
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t file < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t file < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
if [ ${#file[@]} -eq 0 ]; then
  echo "formato: no C++ file found in $1" >&2
  exit 1
fi
"$programma" --style=file --dry-run -Werror "${file[@]}"
echo "formato: ${#file[@]} files as .clang-format says"
