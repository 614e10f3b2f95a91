#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own tree (build/fuzz) and
# runs each for a bounded time, side by side, starting from the committed
# seeds in tools/fuzz/corpus/<target>, with the flags of
# tools/fuzz/<target>.opzioni if there is one. A crash, a sanitizer report, a broken promise
# (the targets abort on one) or a hang fails the run. Inputs that fail are
# kept in build/fuzz/artefatti.
#   FUZZ_SECONDI: seconds per target (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/prepara.sh --test
# Under CI (.ci/run sets CI) compiler warnings are errors, as in the ci preset.
errori=OFF; case "${CI:-}" in "" | 0 | false | FALSE | no | NO | off | OFF) ;; *) errori=ON ;; esac
cmake --preset fuzz -DCMAKE_COMPILE_WARNING_AS_ERROR="$errori"
cmake --build --preset fuzz

secondi="${FUZZ_SECONDI:-60}"
artefatti=build/fuzz/artefatti
mkdir -p "$artefatti"
esito=0

# One target for its time; its verdict goes to build/fuzz/<target>.esito.
fuzza() {
  local nome="$1" semi="$2"
  local eseguibile="build/fuzz/tools/fuzz/fuzz_$nome"
  # The corpus grows in the build tree; the committed seeds stay as they are.
  local lavoro="build/fuzz/corpus/$nome"
  local registro="build/fuzz/$nome.log"
  local esito_file="build/fuzz/$nome.esito"
  mkdir -p "$lavoro"
  # Options of this target (one libFuzzer flag a line; later ones win).
  local opzioni=()
  if [ -f "tools/fuzz/$nome.opzioni" ]; then
    mapfile -t opzioni < <(grep -v '^#' "tools/fuzz/$nome.opzioni" | grep .)
  fi
  local stato=0
  ASAN_OPTIONS="detect_leaks=1:suppressions=$PWD/tools/sanitizers/asan.supp" \
  LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan.supp" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$PWD/tools/sanitizers/ubsan.supp" \
    "$eseguibile" -max_total_time="$secondi" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      "${opzioni[@]}" -print_final_stats=1 -artifact_prefix="$artefatti/$nome-" \
      "$lavoro" "$semi" >"$registro" 2>&1 || stato=$?
  echo "$stato" >"$esito_file"
}

# The targets run side by side, as many at once as the machine has cores:
# each has its whole time on a core of its own, and the run takes the time
# of one target rather than of all of them in turn.
nomi=()
for semi in tools/fuzz/corpus/*/; do
  nome="$(basename "$semi")"
  if [ ! -x "build/fuzz/tools/fuzz/fuzz_$nome" ]; then
    echo "fuzz: no target for the seeds in $semi" >&2
    esito=1
    continue
  fi
  rm -f "build/fuzz/$nome.esito"
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
    wait -n || true
  done
  echo "== fuzz_$nome for ${secondi}s"
  fuzza "$nome" "$semi" &
  nomi+=("$nome")
done
wait

for nome in "${nomi[@]}"; do
  registro="build/fuzz/$nome.log"
  stato="$(cat "build/fuzz/$nome.esito" 2>/dev/null || echo "?")"
  esecuzioni="$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$registro" | grep -oE '[0-9]+$' || true)"
  echo "fuzz_$nome: ${esecuzioni:-?} executions, exit status $stato, corpus $(ls "build/fuzz/corpus/$nome" | wc -l) inputs"
  if [ "$stato" != 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$registro"; then
    echo "fuzz_$nome FAILED; its log:" >&2
    tail -n 60 "$registro" >&2
    esito=1
  fi
done
exit $esito
