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
# clang-format's releases format the same configuration differently now
# and then (a space in an empty lambda, where a call with a lambda breaks;
# 18.1.0 to 18.1.6 join or split two string literals fed to << by turns, so
# the tree never feeds << two literals in a row): 14.0.6, 18.1.3, 19.1.7 and
# 21.1.8 (Debian 12's, Ubuntu 24.04's, Debian 13's, Ubuntu 26.04's) were
# measured to agree on every file of the tree. Another release may not, and
# then the check says so and is skipped instead of failing on files nobody
# changed.
versione="$("$programma" --version | sed -n 's/.*clang-format version \([0-9][0-9]*\)\..*/\1/p' | head -n 1)"
if [ -z "$versione" ] || [ "$versione" -lt 14 ] || [ "$versione" -gt 21 ]; then
  echo "formato: SKIPPED: $programma is version ${versione:-unknown}; the style is checked with clang-format 14 to 21 only, which agree on it"
  exit 77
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
echo "formato: ${#file[@]} files as .clang-format says (clang-format $versione)"
