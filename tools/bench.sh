#!/usr/bin/env bash
# In-process benchmarks, run by hand (they are no tests):
#   bash tools/bench.sh [MEDIAN] [BENCH...]
# Builds the benchmarks in tools/bench, runs each (or only those named, e.g.
# BenchSchermi) on the offscreen platform with Qt Test's "-median MEDIAN"
# (default 9: each figure is the median of that many runs) and prints one line
# per figure. A private PulseAudio server with a null sink is started when
# the machine has one, so that the real player meets a real audio server.
# BenchSchermi also gives the peak memory of a long use (80 screens, 2,000
# answers) as a ratio to a one-label window's over as many windows.
# Extra Qt Test options can be passed in BENCH_OPZIONI (e.g. "-callgrind").
set -euo pipefail
cd "$(dirname "$0")/.."

mediana="${1:-9}"
shift || true
build="${CARTELLA_BUILD:-build/default}"
tutti=(BenchSchermi BenchTesti BenchSuono)
scelti=("$@")
[ ${#scelti[@]} -gt 0 ] || scelti=("${tutti[@]}")

if [ ! -d "$build" ]; then
  cmake --preset default >/dev/null
fi
cmake --build "$build" --target "${scelti[@]}" >/dev/null 2>&1 || cmake --build "$build" --target "${scelti[@]}"

tmp="$(mktemp -d)"
pid_pulse=""
fine() {
  if [ -n "$pid_pulse" ]; then kill "$pid_pulse" 2>/dev/null || true; wait "$pid_pulse" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap fine EXIT
mkdir -m 700 "$tmp/xdg"
export XDG_RUNTIME_DIR="$tmp/xdg"
export QT_QPA_PLATFORM=offscreen
if command -v pulseaudio >/dev/null; then
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    --load=module-null-sink --load=module-native-protocol-unix >"$tmp/pulse.log" 2>&1 &
  pid_pulse=$!
  for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break; sleep 0.1; done
  audio="private PulseAudio server, null sink"
else
  audio="no audio server"
fi

printf 'median of %s runs, %s core(s), load %s, %s\n' "$mediana" "$(nproc)" "$(cut -d' ' -f1-3 /proc/loadavg)" "$audio"
for b in "${scelti[@]}"; do
  # shellcheck disable=SC2086
  "$build/tools/bench/$b" -median "$mediana" ${BENCH_OPZIONI:-} >"$tmp/$b.txt" 2>&1 || {
    cat "$tmp/$b.txt" >&2
    echo "$b failed" >&2
    exit 1
  }
  echo "$b"
  { grep -E '^QINFO' "$tmp/$b.txt" | grep -v primaEntrata || true; } | sed -E 's/^QINFO *: *[A-Za-z]+::/  /' | sort -u
  awk '
    /^RESULT : / { sub(/^RESULT : [A-Za-z]+::/, ""); sub(/:$/, ""); nome = $0; next }
    nome != "" && /per iteration/ { printf "  %-62s %12s %s\n", nome, $1, ($2 == "instruction" ? "instr" : $2); nome = "" }
  ' "$tmp/$b.txt"
  if [ "$b" = BenchSchermi ]; then
    # A screen's first entry in a run, in a process of its own each time,
    # straight away and after RiscaldaSchermi.
    for n in 1 2 3 4 5; do
      for riga in "Form$n" "Form$n riscaldato"; do
        for _ in $(seq "$mediana"); do
          "$build/tools/bench/$b" "primaEntrata:$riga" >"$tmp/prima.txt" 2>&1
          sed -nE 's/.*RiscaldaSchermi, all five screens: ([0-9.]+) ms.*/\1/p' "$tmp/prima.txt" >>"$tmp/riscalda.txt"
          sed -nE 's/.*primaEntrata [^:]*: ([0-9.]+) ms.*/\1/p' "$tmp/prima.txt"
        done | sort -g | awk -v riga="$riga" '{v[NR] = $1} END {
          printf "  %-62s %12s msecs\n", "primaEntrata():\"" riga "\" (first in its process)", v[int((NR + 1) / 2)] }'
      done
    done
    sort -g "$tmp/riscalda.txt" | awk '{v[NR] = $1} END {
      printf "  %-62s %12s msecs\n", "RiscaldaSchermi, all five screens (in the program: idle time)", v[int((NR + 1) / 2)] }'
    # The long use (80 screens, 2,000 answers) and its limit, a window of
    # one label as many times made and drawn, each in a process of its own:
    # the peak resident memory of each and their ratio.
    for f in usoLungo usoLungoLimite; do
      "$build/tools/bench/$b" "$f" >"$tmp/$f.txt" 2>&1
      sed -nE 's/.*VmHWM ([0-9]+) kB.*/\1/p' "$tmp/$f.txt" | tail -1 >"$tmp/$f.kb"
    done
    awk -v p="$(cat "$tmp/usoLungo.kb")" -v l="$(cat "$tmp/usoLungoLimite.kb")" 'BEGIN {
      printf "  %-62s %12s kB\n", "usoLungo, 80 screens and 2,000 answers: peak memory", p
      printf "  %-62s %12s kB\n", "usoLungoLimite, one label as many times: peak memory", l
      printf "  %-62s %12.2f (goal <= 1.30)\n", "long use, ratio of peak memory to the limit", p / l }'
  fi
done
