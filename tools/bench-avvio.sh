#!/usr/bin/env bash
# Start-up benchmark, run by hand (it is no test):
#   bash tools/bench-avvio.sh [RUNS]      (default 21 runs of each program)
# Starts the built program and the minimal Qt Widgets window (finestra_minima)
# in turn, RUNS times each, on a private Xvfb display, and prints for both the
# median time from start to the first mapped window, to its first paint and
# to the full first screen (the last drawing into the window within the wait
# below: a focus frame that comes after the first paint is in it), and the
# median peak resident memory (VmHWM right after the map, and 1 s
# after the first paint, once any work queued behind it is done), then the
# ratios of the program to the minimal window. The fitted start
# (spartelle --ingrandita) is measured in the same turns, and its ratios to
# the minimal window printed too. SCHERMO sets the display's size (default
# 1024x768; 1920x1080 is a classroom screen, where the fitted start
# enlarges twice).
# One run of each comes first and is not counted, so that both find their
# libraries in the page cache. The order alternates from run to run.
# Both run on a desktop with a session bus and the accessibility bus, as a
# school PC's desktop session has them, so that what the program's own
# accessibility costs is counted. CONFRONTA=PROGRAM measures one more
# program in the same turns (another build of this one, say) and prints the
# ratios of the program to it.
set -euo pipefail
cd "$(dirname "$0")/.."

giri="${1:-21}"
build="${CARTELLA_BUILD:-build/default}"
attesa_ms="${ATTESA_MS:-1000}"

if [ ! -d "$build" ]; then
  cmake --preset default >/dev/null
fi
cmake --build "$build" --target spartelle finestra_minima misura_avvio >/dev/null 2>&1 \
  || cmake --build "$build" --target spartelle finestra_minima misura_avvio

programma="$build/le-spartelle/spartelle"
minima="$build/tools/avvio/finestra_minima"
misura="$build/tools/avvio/misura_avvio"

# A display number nobody uses.
n=170
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 "${SCHERMO:-1024x768}x24" -nolisten tcp >/dev/null 2>&1 &
pid_xvfb=$!
trap 'kill "$pid_xvfb" 2>/dev/null || true; wait "$pid_xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  xdpyinfo -display ":$n" >/dev/null 2>&1 && break
  sleep 0.05
done
export DISPLAY=":$n"
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

tmp="$(mktemp -d)"
fine() {
  for p in ${pid_atspi:-} ${pid_bus:-} "$pid_xvfb" ${pid_pulse:-}; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap fine EXIT
# A private runtime folder for both programs, with a PulseAudio server of its
# own (null sink) when the machine has one, as a school PC has its audio.
mkdir -m 700 "$tmp/xdg"
export XDG_RUNTIME_DIR="$tmp/xdg"
pid_pulse=""
audio="no audio server"
if command -v pulseaudio >/dev/null; then
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    --load=module-null-sink --load=module-native-protocol-unix >"$tmp/pulse.log" 2>&1 &
  pid_pulse=$!
  for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break; sleep 0.1; done
  audio="private PulseAudio server"
fi

# The session bus and the accessibility bus, where the machine has them.
pid_bus=""
pid_atspi=""
bus="no session bus"
atspi=/usr/libexec/at-spi-bus-launcher
if command -v dbus-daemon >/dev/null && [ -x "$atspi" ]; then
  dbus-daemon --session --nofork --print-address=1 --address="unix:dir=$tmp/xdg" >"$tmp/bus" 2>/dev/null &
  pid_bus=$!
  for _ in $(seq 50); do [ -s "$tmp/bus" ] && break; sleep 0.1; done
  DBUS_SESSION_BUS_ADDRESS="$(head -1 "$tmp/bus")"
  export DBUS_SESSION_BUS_ADDRESS
  "$atspi" --launch-immediately >/dev/null 2>&1 &
  pid_atspi=$!
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  bus="session and accessibility bus"
fi
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
confronta="${CONFRONTA:-}"

# A run that fails (a program that never maps on a machine too busy, say)
# is said at the end and left out of the medians.
misura_una() { # $1 = name, $2 = executable, then its arguments
  local nome="$1"
  shift
  "$misura" -a "$attesa_ms" "$@" >>"$tmp/$nome" 2>>"$tmp/errori" || echo "a run of $* failed" >>"$tmp/errori"
}

# Warm-up, not counted.
for p in "$minima" "$programma" ${confronta:+"$confronta"}; do
  "$misura" -a 0 "$p" >/dev/null 2>>"$tmp/errori" || echo "the warm-up run of $p failed" >>"$tmp/errori"
done
"$misura" -a 0 "$programma" --ingrandita >/dev/null 2>>"$tmp/errori" || echo "the warm-up run of the fitted start failed" >>"$tmp/errori"

for g in $(seq "$giri"); do
  if [ $((g % 2)) -eq 1 ]; then
    misura_una minima "$minima"; misura_una programma "$programma"
    misura_una ingrandita "$programma" --ingrandita
    misura_una intera "$minima" --schermo-intero
    [ -z "$confronta" ] || misura_una confronto "$confronta"
  else
    [ -z "$confronta" ] || misura_una confronto "$confronta"
    misura_una intera "$minima" --schermo-intero
    misura_una ingrandita "$programma" --ingrandita
    misura_una programma "$programma"; misura_una minima "$minima"
  fi
done

if [ -s "$tmp/errori" ]; then
  cat "$tmp/errori" >&2
fi

# Median of column $2 of file $1.
mediana() {
  awk -v c="$2" '{print $c}' "$1" | sort -g | awk '{v[NR]=$1} END {
    if (NR == 0) { print "nan"; exit }
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
estremo() { # $1 file, $2 column, $3 = min|max
  awk -v c="$2" '{print $c}' "$1" | sort -g | { if [ "$3" = min ]; then head -1; else tail -1; fi; }
}

printf '%s runs each, display :%s, %s core(s), load %s, %s, %s\n' "$giri" "$n" "$(nproc)" "$(cut -d' ' -f1-3 /proc/loadavg)" "$audio" "$bus"
printf '%-16s %9s %9s %9s %11s %10s %13s %13s\n' "" "map min" "map med" "map max" "paint med" "full med" "VmHWM@map" "VmHWM@end"
for nome in minima intera programma ingrandita ${confronta:+confronto}; do
  case $nome in minima) etichetta=finestra_minima ;; intera) etichetta="  full-screen" ;; programma) etichetta=spartelle ;;
    ingrandita) etichetta="--ingrandita" ;;
    *) etichetta=confronto ;; esac
  printf '%-16s %9.2f %9.2f %9.2f %11.2f %10.2f %10.0f kB %10.0f kB\n' "$etichetta" \
    "$(estremo "$tmp/$nome" 1 min)" "$(mediana "$tmp/$nome" 1)" "$(estremo "$tmp/$nome" 1 max)" \
    "$(mediana "$tmp/$nome" 2)" "$(mediana "$tmp/$nome" 5)" "$(mediana "$tmp/$nome" 3)" "$(mediana "$tmp/$nome" 4)"
done
echo "(times in ms from fork; full is the last drawing within ${attesa_ms} ms of the first paint; VmHWM@end is then)"
awk -v tp="$(mediana "$tmp/programma" 1)" -v tm="$(mediana "$tmp/minima" 1)" \
    -v pp="$(mediana "$tmp/programma" 2)" -v pm="$(mediana "$tmp/minima" 2)" \
    -v fp="$(mediana "$tmp/programma" 5)" -v fm="$(mediana "$tmp/minima" 5)" \
    -v mp="$(mediana "$tmp/programma" 4)" -v mm="$(mediana "$tmp/minima" 4)" 'BEGIN {
  printf "ratio time to map     %.2f  (goal <= 1.30)\n", tp / tm
  printf "ratio time to paint   %.2f\n", pp / pm
  printf "ratio full screen     %.2f\n", fp / fm
  printf "ratio peak memory     %.2f  (goal <= 1.30)\n", mp / mm
}'
awk -v tp="$(mediana "$tmp/ingrandita" 1)" -v tm="$(mediana "$tmp/minima" 1)" \
    -v pp="$(mediana "$tmp/ingrandita" 2)" -v pm="$(mediana "$tmp/minima" 2)" \
    -v fp="$(mediana "$tmp/ingrandita" 5)" -v fm="$(mediana "$tmp/minima" 5)" \
    -v mp="$(mediana "$tmp/ingrandita" 4)" -v mm="$(mediana "$tmp/minima" 4)" 'BEGIN {
  printf "fitted start: ratio time to map %.2f (goal <= 1.10), to paint %.2f, to the full screen %.2f (goal <= 1.20), peak memory %.2f\n", tp / tm, pp / pm, fp / fm, mp / mm
}'
awk -v tp="$(mediana "$tmp/programma" 1)" -v ti="$(mediana "$tmp/intera" 1)" \
    -v fp="$(mediana "$tmp/programma" 5)" -v fi="$(mediana "$tmp/intera" 5)" \
    -v fg="$(mediana "$tmp/ingrandita" 5)" -v mg="$(mediana "$tmp/ingrandita" 4)" \
    -v mp="$(mediana "$tmp/programma" 4)" -v mi="$(mediana "$tmp/intera" 4)" 'BEGIN {
  printf "against the full-screen label: time to map %.2f, full screen %.2f (fitted %.2f), peak memory %.2f (fitted %.2f)\n", tp / ti, fp / fi, fg / fi, mp / mi, mg / mi
}'
if [ -n "$confronta" ]; then
  awk -v tp="$(mediana "$tmp/programma" 1)" -v tc="$(mediana "$tmp/confronto" 1)" \
      -v pp="$(mediana "$tmp/programma" 2)" -v pc="$(mediana "$tmp/confronto" 2)" \
      -v mp="$(mediana "$tmp/programma" 4)" -v mc="$(mediana "$tmp/confronto" 4)" 'BEGIN {
    printf "spartelle / confronto: time to map %.3f, to paint %.3f, peak memory %.3f\n", tp / tc, pp / pc, mp / mc
  }'
fi
