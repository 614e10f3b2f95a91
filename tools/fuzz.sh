#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own tree (build/fuzz) and
# runs each for a bounded time, starting from the committed seeds in
# tools/fuzz/corpus/<target>, with the flags of tools/fuzz/<target>.opzioni
# if there is one. A crash, a sanitizer report, a broken promise
# (the targets abort on one) or a hang fails the run. Inputs that fail are
# kept in build/fuzz/artefatti.
#   FUZZ_SECONDI: seconds per target (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/prepara.sh
cmake --preset fuzz
cmake --build --preset fuzz

secondi="${FUZZ_SECONDI:-60}"
artefatti=build/fuzz/artefatti
mkdir -p "$artefatti"
esito=0
for semi in tools/fuzz/corpus/*/; do
  nome="$(basename "$semi")"
  eseguibile="build/fuzz/tools/fuzz/fuzz_$nome"
  if [ ! -x "$eseguibile" ]; then
    echo "fuzz: no target for the seeds in $semi" >&2
    esito=1
    continue
  fi
  # The corpus grows in the build tree; the committed seeds stay as they are.
  lavoro="build/fuzz/corpus/$nome"
  mkdir -p "$lavoro"
  registro="build/fuzz/$nome.log"
  # Options of this target (one libFuzzer flag a line; later ones win).
  opzioni=()
  if [ -f "tools/fuzz/$nome.opzioni" ]; then
    mapfile -t opzioni < <(grep -v '^#' "tools/fuzz/$nome.opzioni" | grep .)
  fi
  echo "== fuzz_$nome for ${secondi}s"
  stato=0
  ASAN_OPTIONS="detect_leaks=1:suppressions=$PWD/tools/sanitizers/asan.supp" \
  LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan.supp" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$PWD/tools/sanitizers/ubsan.supp" \
    "$eseguibile" -max_total_time="$secondi" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      "${opzioni[@]}" -print_final_stats=1 -artifact_prefix="$artefatti/$nome-" \
      "$lavoro" "$semi" >"$registro" 2>&1 || stato=$?
  esecuzioni="$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$registro" | grep -oE '[0-9]+$' || true)"
  echo "fuzz_$nome: ${esecuzioni:-?} executions, exit status $stato, corpus $(ls "$lavoro" | wc -l) inputs"
  if [ "$stato" -ne 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$registro"; then
    echo "fuzz_$nome FAILED; its log:" >&2
    tail -n 60 "$registro" >&2
    esito=1
  fi
done
exit $esito
