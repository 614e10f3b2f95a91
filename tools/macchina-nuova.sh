#!/usr/bin/env bash
# Plays a new user's first day on a fresh Debian or Ubuntu: makes a minimal
# root (mmdebstrap, variant minbase, with git and apt) of the release asked
# for, clones the project into it, and runs there, stage after stage:
#   - the teachers' build of the README (program and package only, timed),
#     then the package installed with apt, started from the path, purged;
#   - as root, the README's two commands: tools/run.sh (the program must show
#     its title window on a display of its own) and tools/test.sh;
#   - as a new user without sudo, in a clone of its own, the same two;
#   - .ci/run as root in a fresh clone, as CI runs it.
# Each stage's output goes to a log of its own; the main log has the banners,
# the times and the summary. It downloads the base system and every package,
# so it is no test and .ci/run does not run it.
#
#   sudo bash tools/macchina-nuova.sh [OPTIONS] [REPOSITORY [REF]]
#
# REPOSITORY is a git checkout (default: the one this script lives in), REF
# what is cloned from it (default HEAD); uncommitted changes are not taken.
# Options:
#   --versione REL   the release of the root: bookworm (the default), trixie,
#                    noble or resolute. Debian's come from the Debian mirror
#                    this machine's apt uses, Ubuntu's from Ubuntu's archive
#                    (main and universe, with -updates and -security),
#                    checked against Ubuntu's keyring (ubuntu-keyring)
#   --cartella DIR   make the root in DIR (new or empty; default a new folder
#                    under /var/tmp)
#   --insieme        once root has prepared the test packages, run root's test
#                    suite, the new user's stages and .ci/run at the same time:
#                    much shorter, much heavier on the machine
#   --senza-ci       leave out .ci/run
#   --salta A,B      leave out the stages so named (as the summary names them;
#                    the user's stages still need root's test packages)
#   --tieni          keep the root afterwards (it is always kept when a stage
#                    failed, to look into)
# Environment: MACCHINA_ARCHIVIO_UBUNTU, Ubuntu's archive (default
# http://archive.ubuntu.com/ubuntu); CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL, when set,
# are passed on to the builds and test runs inside; MACCHINA_LIMITE_AVVIO
# (seconds, default 1800) bounds tools/run.sh, build included.
set -euo pipefail

uso() { sed -n '/^#   sudo bash/,/^set -euo/p' "$0" | grep '^#' | sed 's/^# \{0,1\}//' >&2; exit 2; }

argomenti=("$@")
cartella=""
versione=bookworm
insieme=0
con_ci=1
salta=","
tieni=0
posizionali=()
while [ $# -gt 0 ]; do
  case "$1" in
    --cartella) [ $# -ge 2 ] || uso; cartella="$2"; shift 2 ;;
    --versione) [ $# -ge 2 ] || uso; versione="$2"; shift 2 ;;
    --insieme) insieme=1; shift ;;
    --senza-ci) con_ci=0; shift ;;
    --salta) [ $# -ge 2 ] || uso; salta=",$2,"; shift 2 ;;
    --tieni) tieni=1; shift ;;
    -h | --help) uso ;;
    -*) echo "unknown option $1" >&2; uso ;;
    *) posizionali+=("$1"); shift ;;
  esac
done
[ ${#posizionali[@]} -le 2 ] || uso
case "$versione" in
  bookworm | trixie) famiglia=debian ;;
  noble | resolute) famiglia=ubuntu ;;
  *) echo "unknown release $versione (bookworm, trixie, noble or resolute)" >&2; uso ;;
esac
sorgente="${posizionali[0]:-$(cd "$(dirname "$0")/.." && pwd)}"
ref="${posizionali[1]:-HEAD}"

if [ "$(id -u)" -ne 0 ]; then
  echo "macchina-nuova: run it as root (sudo bash $0 …): it makes a system root and chroots into it" >&2
  exit 1
fi

# Everything mounted below lives in a mount namespace of this run only: the
# host never sees the chroot's /proc, /dev or /sys, and whatever way the
# script ends they go with it. The trap unmounts them anyway, so that the
# root can be removed.
if [ -z "${MACCHINA_SPAZIO_PROPRIO:-}" ]; then
  exec env MACCHINA_SPAZIO_PROPRIO=1 unshare --mount --propagation private -- bash "$0" "${argomenti[@]}"
fi

commit="$(git -C "$sorgente" rev-parse --verify "$ref^{commit}")"
if [ -z "$cartella" ]; then
  cartella="$(mktemp -d /var/tmp/macchina-nuova.XXXXXX)"
elif [ -e "$cartella" ] && [ -n "$(ls -A "$cartella")" ]; then
  echo "macchina-nuova: $cartella is not empty" >&2
  exit 1
fi
mkdir -p "$cartella"
cartella="$(cd "$cartella" && pwd)"
radice="$cartella/radice"
registri="$cartella/registri"
mkdir -p "$radice" "$registri"
registro="$registri/macchina-nuova.log"
exec > >(tee -a "$registro") 2>&1

inizio=$(date +%s)
riepilogo="$registri/riepilogo.txt"
: >"$riepilogo"
fallite=0
pid_xvfb=""

ora() { date -u +%H:%M:%S; }
durata() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
banner() { printf '\n======== %s UTC  %s\n' "$(ora)" "$*"; }

fine() {
  local stato=$?
  set +e
  [ -n "$pid_xvfb" ] && kill "$pid_xvfb" 2>/dev/null && wait "$pid_xvfb" 2>/dev/null
  for m in dev/shm dev/pts dev/null dev/zero dev/full dev/random dev/urandom dev/tty dev sys proc; do
    mountpoint -q "$radice/$m" 2>/dev/null && umount -l "$radice/$m"
  done
  banner "summary (whole run $(durata $(($(date +%s) - inizio))))"
  cat "$riepilogo"
  # Nothing is removed while anything is still mounted inside the root.
  if [ "$fallite" -eq 0 ] && [ "$stato" -eq 0 ] && [ "$tieni" -eq 0 ] \
     && ! awk '{print $5}' /proc/self/mountinfo | grep -q "^$radice/"; then
    rm -rf "$radice"
    echo "root removed; logs in $registri"
  else
    echo "root kept in $radice; logs in $registri"
  fi
  [ "$fallite" -eq 0 ] || stato=1
  exit "$stato"
}
trap fine EXIT
trap 'exit 130' INT TERM

# fase NAME COMMAND…: one stage, its output in a log of its own, its time and
# outcome in the summary. A failed stage is reported; the stages after it
# that do not need it still run.
fase() {
  local nome="$1"; shift
  local log="$registri/$nome.log" t0 t1 stato=0
  if [[ "$salta" == *",$nome,"* ]]; then
    banner "skip   $nome"
    printf '%-22s skipped\n' "$nome" >>"$riepilogo"
    return 0
  fi
  t0=$(date +%s)
  banner "start  $nome"
  "$@" >"$log" 2>&1 || stato=$?
  t1=$(date +%s)
  if [ "$stato" -eq 0 ]; then
    banner "passed $nome ($(durata $((t1 - t0))))"
    printf '%-22s passed  %8s\n' "$nome" "$(durata $((t1 - t0)))" >>"$riepilogo"
  else
    banner "FAILED $nome ($(durata $((t1 - t0))), exit status $stato); the end of $log:"
    tail -n 40 "$log" | sed 's/^/    /'
    printf '%-22s FAILED  %8s  (exit status %s, %s)\n' "$nome" "$(durata $((t1 - t0)))" "$stato" "$log" >>"$riepilogo"
    fallite=$((fallite + 1))
  fi
  return "$stato"
}

# --- on the host: what this script itself needs ----------------------------
banner "macchina-nuova: $sorgente at $commit, in $cartella"
strumenti=()
command -v mmdebstrap >/dev/null || strumenti+=(mmdebstrap)
command -v Xvfb >/dev/null || strumenti+=(xvfb)
command -v xwininfo >/dev/null || strumenti+=(x11-utils)
command -v xdotool >/dev/null || strumenti+=(xdotool)
if [ ${#strumenti[@]} -gt 0 ]; then
  echo "installing on this machine: ${strumenti[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${strumenti[@]}"
fi

# The Debian mirror and security mirror of this machine's apt sources
# (one-line or deb822), the first of each.
archivio_debian=""
sicurezza_debian=""
while read -r uri; do
  case "${uri%/}" in
    */debian-security) [ -n "$sicurezza_debian" ] || sicurezza_debian="${uri%/}" ;;
    */debian) [ -n "$archivio_debian" ] || archivio_debian="${uri%/}" ;;
  esac
done < <(for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  case "$f" in
    *.sources) awk 'tolower($1) == "uris:" { for (i = 2; i <= NF; i++) print $i }' "$f" ;;
    *) sed -E -n 's/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+).*/\2/p' "$f" ;;
  esac
done)

# Debian 12 has no ubuntu-keyring (it came with Debian 13): there it is
# taken from Debian 13's archive, checked with Debian's own keyring through
# an apt configuration of this run's own, and only unpacked in the run's
# folder; the machine's own apt is left as it is.
portachiavi_ubuntu() {
  local apt="$cartella/apt-ubuntu-keyring" deb
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/chiavi"
  printf 'deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] %s trixie main\n' \
    "${archivio_debian:-http://deb.debian.org/debian}" >"$apt/sources.list"
  local o=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache::Archives="$apt/archives" -o APT::Sandbox::User=root)
  apt-get "${o[@]}" update -qq >&2
  apt-get "${o[@]}" install -y -qq --download-only --no-install-recommends ubuntu-keyring >&2
  for deb in "$apt"/archives/ubuntu-keyring_*.deb; do dpkg-deb -x "$deb" "$apt/chiavi"; done
  echo "$apt/chiavi/usr/share/keyrings/ubuntu-archive-keyring.gpg"
}

# Where the root's packages come from, as one-line sources for mmdebstrap,
# which also writes them into the root: its apt later finds its packages
# there.
fonti=()
chiavi=()
if [ "$famiglia" = debian ]; then
  if [ -n "$archivio_debian" ]; then
    fonti+=("deb $archivio_debian $versione main" "deb $archivio_debian $versione-updates main")
    [ -z "$sicurezza_debian" ] || fonti+=("deb $sicurezza_debian $versione-security main")
  else
    echo "no Debian mirror among this machine's apt sources: mmdebstrap's default mirror is used"
  fi
else
  archivio="${MACCHINA_ARCHIVIO_UBUNTU:-http://archive.ubuntu.com/ubuntu}"
  for suite in "$versione" "$versione-updates" "$versione-security"; do
    fonti+=("deb $archivio $suite main universe")
  done
  portachiavi=/usr/share/keyrings/ubuntu-archive-keyring.gpg
  if [ ! -s "$portachiavi" ]; then
    if apt-cache policy ubuntu-keyring 2>/dev/null | grep -q '^ *Candidate: *[0-9]'; then
      echo "installing on this machine: ubuntu-keyring"
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ubuntu-keyring
    else
      echo "no ubuntu-keyring in this machine's archive: Debian 13's, unpacked for this run only"
      portachiavi="$(portachiavi_ubuntu)"
    fi
  fi
  chiavi=(--keyring="$portachiavi")
fi
if [ ${#fonti[@]} -gt 0 ]; then
  echo "sources of the $versione root:"
  printf '  %s\n' "${fonti[@]}"
fi

crea_radice() {
  local include=git,ca-certificates
  # Ubuntu's minbase has neither apt nor the keyring that lets it check the
  # archive later.
  [ "$famiglia" = debian ] || include=apt,ubuntu-keyring,$include
  mmdebstrap --variant=minbase --include="$include" --mode=root "${chiavi[@]}" "$versione" "$radice" "${fonti[@]}"
  # What a first boot and the installer leave and minbase does not: a
  # machine id (the session bus refuses to start without one), the name
  # server, a hosts file that knows localhost.
  tr -d '-' </proc/sys/kernel/random/uuid >"$radice/etc/machine-id"
  cp -L /etc/resolv.conf "$radice/etc/resolv.conf"
  if ! grep -qw localhost "$radice/etc/hosts" 2>/dev/null; then
    printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' >>"$radice/etc/hosts"
  fi
}

# /proc, /sys and a /dev of the root's own (the devices a system has, a new
# instance of devpts, its own /dev/shm): Xvfb, the session bus, PulseAudio
# and the sanitizers need them.
monta() {
  mount -t proc proc "$radice/proc"
  mount -t sysfs sys "$radice/sys"
  mount -t tmpfs -o mode=755,nosuid dev "$radice/dev"
  for d in null zero full random urandom tty; do
    touch "$radice/dev/$d"
    mount --bind "/dev/$d" "$radice/dev/$d"
  done
  mkdir -p "$radice/dev/pts" "$radice/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts "$radice/dev/pts"
  ln -s pts/ptmx "$radice/dev/ptmx"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$radice/dev/shm"
  ln -s /proc/self/fd "$radice/dev/fd"
  ln -s /proc/self/fd/0 "$radice/dev/stdin"
  ln -s /proc/self/fd/1 "$radice/dev/stdout"
  ln -s /proc/self/fd/2 "$radice/dev/stderr"
}

# The commit, as a git bundle inside the root that every user may read;
# each clone below is made from it with the root's own git. (A repository
# owned by root would be refused to the other user as of dubious ownership.)
deposito() {
  local nudo="$cartella/deposito.git"
  git init -q --bare "$nudo"
  git -C "$sorgente" push -q "$nudo" "$commit:refs/heads/main"
  git -C "$nudo" symbolic-ref HEAD refs/heads/main
  mkdir -p "$radice/srv"
  git -C "$nudo" bundle create "$radice/srv/le-spartelle.bundle" HEAD main
  rm -rf "$nudo"
  chmod a+r "$radice/srv/le-spartelle.bundle"
  # A fresh user, no sudo (the root has none at all), with the runtime
  # folder a login gives it.
  chroot "$radice" useradd --create-home --shell /bin/bash allievo
  for u in root allievo; do
    local id
    id="$(chroot "$radice" id -u "$u")"
    install -d -m 700 -o "$id" -g "$id" "$radice/run/user/$id"
  done
}

# dentro USER COMMAND: a login-like shell in the root, with nothing of this
# machine's environment but the display and the build parallelism.
dentro() {
  local utente="$1"; shift
  local casa=/root id
  # Root's PATH and an ordinary user's as a login gives them (/etc/profile):
  # the user's has no sbin, where useradd and the like live.
  local percorso=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  if [ "$utente" != root ]; then
    casa="/home/$utente"
    percorso=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
  fi
  id="$(chroot "$radice" id -u "$utente")"
  local ambiente=(HOME="$casa" USER="$utente" LOGNAME="$utente" SHELL=/bin/bash
    PATH="$percorso" LANG=C.UTF-8 TERM=dumb
    XDG_RUNTIME_DIR="/run/user/$id")
  [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] && ambiente+=(CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL")
  [ -n "${CTEST_PARALLEL_LEVEL:-}" ] && ambiente+=(CTEST_PARALLEL_LEVEL="$CTEST_PARALLEL_LEVEL")
  [ -n "${sul_display:-}" ] && ambiente+=(DISPLAY="$DISPLAY_NUOVA")
  chroot "$radice" runuser -u "$utente" -- env -i "${ambiente[@]}" bash -c "cd && $*" </dev/null
}

clona() { # USER FOLDER
  dentro "$1" "git clone -q /srv/le-spartelle.bundle $2 && git -C $2 log -1 --format='%h %s'"
}

# A display of its own on the host, reached from the root through the
# abstract socket that the root shares with the host.
avvia_xvfb() {
  local numero
  numero="$(mktemp "$cartella/display.XXXXXX")"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$numero" >"$registri/xvfb.log" 2>&1 &
  pid_xvfb=$!
  for _ in $(seq 100); do [ -s "$numero" ] && break; sleep 0.1; done
  [ -s "$numero" ] || { echo "Xvfb did not start (see $registri/xvfb.log)" >&2; return 1; }
  DISPLAY_NUOVA=":$(cat "$numero")"
}

# finestra USER COMMAND: runs COMMAND (it ends by exec'ing the program, which
# would not return) on the display, waits for the title window to be mapped, shows its
# size, and ends the program.
finestra() {
  local utente="$1" comando="$2" limite="${MACCHINA_LIMITE_AVVIO:-1800}" id="" t=0
  sul_display=1 dentro "$utente" "$comando" &
  local pid=$!
  while [ -z "$id" ] && [ "$t" -lt "$limite" ] && kill -0 "$pid" 2>/dev/null; do
    sleep 2
    t=$((t + 2))
    id="$(DISPLAY="$DISPLAY_NUOVA" xdotool search --onlyvisible --name '^Le spartelle$' 2>/dev/null | head -1 || true)"
  done
  if [ -z "$id" ]; then
    echo "no title window after ${t}s"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 1
  fi
  echo "title window after ${t}s:"
  DISPLAY="$DISPLAY_NUOVA" xwininfo -id "$id" | grep -E 'Window id|Absolute|Width|Height|Map State'
  # The program is what the command became (run.sh execs it), the last of
  # the chain chroot, runuser, bash: it is ended by its own process id, and
  # runuser then ends as it would after the program's own exit.
  local tutti foglie=() p
  tutti="$(discendenti "$pid")"
  for p in $tutti; do
    [ -n "$(cat /proc/"$p"/task/*/children 2>/dev/null)" ] || foglie+=("$p")
  done
  echo "ending ${foglie[*]:-nothing}: $(for p in "${foglie[@]}"; do cat /proc/"$p"/comm 2>/dev/null; done | tr '\n' ' ')"
  [ ${#foglie[@]} -eq 0 ] || kill -TERM "${foglie[@]}" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local rimasti=""
  for p in $tutti; do
    if [ -e /proc/"$p" ] && ! grep -q '^[^)]*) Z' /proc/"$p"/stat 2>/dev/null; then rimasti+=" $p"; fi
  done
  # shellcheck disable=SC2086
  [ -z "$rimasti" ] || { echo "still running after TERM:$rimasti"; kill -KILL $rimasti; return 1; }
}

discendenti() { # PID: its children, theirs, and so on
  local c
  # shellcheck disable=SC2013
  for c in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    echo "$c"
    discendenti "$c"
  done
}

# The README's teachers' section, word for word, on a machine that has had
# nothing installed yet; then the package is installed, started and purged.
insegnanti() {
  local esito=0
  clona root insegnanti || return 1
  dentro root "cd insegnanti && time bash tools/prepara.sh && time cmake --preset default >/dev/null \
    && time cmake --build --preset default --target spartelle_pacchetto \
    && (cd build/default && time cpack -G DEB) && ls -l build/default/pacchetto/" || return 1
  dentro root "apt-get install -y -qq ./insegnanti/build/default/pacchetto/le-spartelle_*.deb" || return 1
  finestra root "exec le-spartelle" || esito=1
  dentro root "apt-get purge -y -qq le-spartelle && ! dpkg -s le-spartelle >/dev/null 2>&1" || esito=1
  return "$esito"
}

esegui_ci() {
  clona root ci && dentro root "cd ci && CI=true bash .ci/run"
}

utente_run() { clona allievo le-spartelle && finestra allievo "cd le-spartelle && exec bash tools/run.sh"; }
utente_test() { dentro allievo "cd le-spartelle && bash tools/test.sh"; }

fase base crea_radice || exit 1
monta
fase deposito deposito || exit 1
avvia_xvfb
fase insegnanti insegnanti || true
fase root_clone clona root le-spartelle || exit 1
fase root_run finestra root "cd le-spartelle && exec bash tools/run.sh" || true

if [ "$insieme" -eq 0 ]; then
  fase root_test dentro root "cd le-spartelle && bash tools/test.sh" || true
  fase allievo_run utente_run || true
  fase allievo_test utente_test || true
  [ "$con_ci" -eq 0 ] || fase ci esegui_ci || true
else
  # What root's test.sh installs first, so that the user's run and .ci/run
  # find it when they start beside it.
  fase root_prepara_test dentro root "cd le-spartelle && bash tools/prepara.sh --test" || true
  fase root_test dentro root "cd le-spartelle && bash tools/test.sh" &
  p1=$!
  { fase allievo_run utente_run && fase allievo_test utente_test; } &
  p2=$!
  p3=""
  if [ "$con_ci" -eq 1 ]; then
    fase ci esegui_ci &
    p3=$!
  fi
  for p in $p1 $p2 $p3; do
    wait "$p" || fallite=$((fallite + 1))
  done
fi
