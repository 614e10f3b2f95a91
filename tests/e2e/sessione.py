"""A desktop of the test's own: an X server, a session bus with the
accessibility bus on it, and a PulseAudio server whose only output is a null
sink that the test listens to. Everything started here is stopped again by
Sessione.chiudi(), also when the test fails half-way."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LARGHEZZA, ALTEZZA = 1024, 768
SINK = "spartelle_e2e"

# What the test needs from the system, and the package of the set-up script
# (tools/prepara.sh) that brings it.
PROGRAMMI = {
    "Xvfb": "xvfb",
    "xdotool": "xdotool",
    "dbus-daemon": "dbus",
    "pulseaudio": "pulseaudio",
    "pactl": "pulseaudio-utils",
    "parec": "pulseaudio-utils",
    "import": "imagemagick",
    "convert": "imagemagick",
    "xmodmap": "x11-xserver-utils",
}
LANCIATORE_ATSPI = "/usr/libexec/at-spi-bus-launcher"


class Mancante(Exception):
    pass


_codici = {}


def tasti_x(env, tasti):
    """xdotool's names of keys, each function key (F1 to F12) given instead
    as the code of the key whose first level it is, as a keyboard sends it:
    on Ubuntu 26.04's X keymap xdotool 3.20160805 was measured to press Alt
    with F9 and F10 by their names, so the program got Alt+F10 where the
    run pressed F10. Combinations (alt+F4) are left to xdotool."""
    schermo = env.get("DISPLAY", "")
    if schermo not in _codici:
        r = subprocess.run(["xmodmap", "-pke"], env=env, capture_output=True, text=True, check=True)
        codici = {}
        for riga in r.stdout.splitlines():
            parti = riga.split()
            if len(parti) > 3 and parti[0] == "keycode" and parti[2] == "=":
                codici.setdefault(parti[3], parti[1])
        _codici[schermo] = codici
    codici = _codici[schermo]
    return [codici.get(t, t) if t[:1] == "F" and t[1:].isdigit() else t for t in tasti]


def prepara_corsa(lavoro, tempo_massimo):
    """What every run on a desktop of its own does first: an empty work
    folder, the tools checked, and a bound on the whole run (a timeout
    raised in the run after tempo_massimo seconds; a stop from outside ends
    it through its own clean-up)."""
    shutil.rmtree(lavoro, ignore_errors=True)
    os.makedirs(lavoro)
    controlla_strumenti()

    def scaduto(*_):
        raise TimeoutError(f"the run took more than {tempo_massimo} s")
    signal.signal(signal.SIGALRM, scaduto)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped from outside"))
    signal.alarm(tempo_massimo)


def controlla_strumenti():
    """Fails loudly, naming the package, when a tool is missing."""
    mancano = []
    for programma, pacchetto in PROGRAMMI.items():
        if shutil.which(programma) is None:
            mancano.append(f"{programma} ({pacchetto})")
    if not os.access(LANCIATORE_ATSPI, os.X_OK):
        mancano.append(f"{LANCIATORE_ATSPI} (at-spi2-core)")
    for modulo, pacchetto in (("pyatspi", "python3-pyatspi"), ("numpy", "python3-numpy")):
        try:
            __import__(modulo)
        except ImportError:
            mancano.append(f"python module {modulo} ({pacchetto})")
    if mancano:
        raise Mancante("missing, install them with tools/prepara.sh: " + ", ".join(mancano))


def _discendenti(pid):
    """The pids of every process below pid, read from /proc."""
    figli = {}
    for voce in os.listdir("/proc"):
        if not voce.isdigit():
            continue
        try:
            with open(f"/proc/{voce}/stat") as f:
                campi = f.read().rsplit(")", 1)[1].split()
            figli.setdefault(int(campi[1]), []).append(int(voce))
        except (OSError, IndexError, ValueError):
            continue
    trovati, da_vedere = [], [pid]
    while da_vedere:
        p = da_vedere.pop()
        for f in figli.get(p, []):
            trovati.append(f)
            da_vedere.append(f)
    return trovati


class Sessione:
    def __init__(self, lavoro, larghezza=LARGHEZZA, altezza=ALTEZZA, utente=None):
        """utente: (uid, gid) of a user of the test's own whom the whole
        desktop runs as (run as root); None for the test's own user."""
        self.lavoro = lavoro
        self.larghezza, self.altezza = larghezza, altezza
        self.utente = utente
        self.processi = []  # (name, Popen), in starting order
        self.env = {}
        # The runtime folder holds the sockets of the bus and of the sound
        # server, and a socket's path may be 99 bytes at most for D-Bus: the
        # build tree may lie deep in a user's home, so it is a temporary
        # folder of its own (in the system's, which a desktop user of the
        # test's own can reach), removed with the desktop.
        self.runtime = tempfile.mkdtemp(prefix="spartelle-sessione-", dir="/tmp" if utente else None)
        self.casa = os.path.join(lavoro, "casa")
        self.registri = os.path.join(lavoro, "registri")
        for d in (self.runtime, self.casa, self.registri):
            os.makedirs(d, exist_ok=True)
            self.sua(d)
        os.chmod(self.runtime, 0o700)

    def sua(self, percorso):
        """Gives a folder or file made by the test to the desktop's user."""
        if self.utente:
            os.chown(percorso, *self.utente)

    # -- processes ---------------------------------------------------------
    def avvia(self, nome, argomenti, **kw):
        """Starts a process in a process group of its own, its output in the
        log folder unless told otherwise."""
        if "stdout" not in kw:
            kw["stdout"] = open(os.path.join(self.registri, nome + ".out"), "wb")
        if "stderr" not in kw:
            kw["stderr"] = open(os.path.join(self.registri, nome + ".err"), "wb")
        kw.setdefault("stdin", subprocess.DEVNULL)
        kw.setdefault("env", self.ambiente())
        if self.utente:
            kw.update(user=self.utente[0], group=self.utente[1], extra_groups=[])
        p = subprocess.Popen(argomenti, start_new_session=True, **kw)
        self.processi.append((nome, p))
        return p

    def ferma(self, p):
        """Stops p and whatever it started: first politely, then for good."""
        if p.poll() is None:
            sotto = _discendenti(p.pid)
            for segnale in (signal.SIGTERM, signal.SIGKILL):
                for pid in [p.pid] + sotto:
                    try:
                        os.kill(pid, segnale)
                    except ProcessLookupError:
                        pass
                try:
                    p.wait(timeout=3)
                    break
                except subprocess.TimeoutExpired:
                    continue
            for pid in sotto:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        for flusso in (p.stdout, p.stderr):
            if flusso and not flusso.closed:
                flusso.close()

    def chiudi(self):
        for _, p in reversed(self.processi):
            try:
                self.ferma(p)
            except Exception as e:  # keep stopping the others
                print(f"could not stop process {p.pid}: {e}")
        self.processi.clear()
        # The sockets and the home of the desktop go with it; the logs stay
        # with the screenshots.
        for d in (self.runtime, self.casa):
            shutil.rmtree(d, ignore_errors=True)

    # -- environment -------------------------------------------------------
    def ambiente(self, **extra):
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "PULSE_", "DBUS_"))}
        env.update(self.env)
        env.update(extra)
        return env

    def apri(self, gestore=None):
        self._x()
        if gestore:
            self._gestore(gestore)
        self._bus()
        self._suono()
        # What the program under test is given besides the desktop: Qt's
        # own switch that keeps its accessibility bridge on.
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env["QT_QPA_PLATFORM"] = "xcb"
        os.environ.update(self.env)

    def _x(self):
        lettura, scrittura = os.pipe()
        self.avvia("xvfb", ["Xvfb", "-displayfd", str(scrittura), "-screen", "0",
                            f"{self.larghezza}x{self.altezza}x24", "-nolisten", "tcp", "-noreset"],
                   pass_fds=(scrittura,), env=self.ambiente())
        os.close(scrittura)
        numero = b""
        scadenza = time.monotonic() + 20
        while not numero.endswith(b"\n") and time.monotonic() < scadenza:
            pezzo = os.read(lettura, 16)
            if not pezzo:
                break
            numero += pezzo
        os.close(lettura)
        if not numero.strip():
            raise RuntimeError("Xvfb did not start (see registri/xvfb.err)")
        self.env["DISPLAY"] = ":" + numero.decode().strip()
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        self.env["HOME"] = self.casa

    def _gestore(self, nome):
        """A window manager on the desktop (openbox, say), as a real desk
        has: it moves the focus, maximises and places the message boxes."""
        pacchetti = {"openbox": "openbox"}
        if shutil.which(nome) is None or shutil.which("xprop") is None:
            raise Mancante(f"missing, install them with tools/prepara.sh: {nome} ({pacchetti.get(nome, nome)}), "
                           "xprop (x11-utils)")
        self.avvia(nome, [nome, "--sm-disable"] if nome == "openbox" else [nome])
        # Up once it has claimed the screen (EWMH's check window on the root).
        scadenza = time.monotonic() + 20
        while time.monotonic() < scadenza:
            r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.ambiente(),
                               capture_output=True, text=True)
            if r.returncode == 0 and "window id" in r.stdout:
                return
            time.sleep(0.1)
        raise RuntimeError(f"the window manager {nome} did not start (see registri/{nome}.err)")

    def _bus(self):
        # The socket in the runtime folder: the session configuration would
        # put it in /tmp, and nobody removes it there after a kill.
        p = self.avvia("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address=1",
                                "--address=unix:dir=" + self.runtime], stdout=subprocess.PIPE)
        indirizzo = p.stdout.readline().decode().strip()
        if not indirizzo:
            raise RuntimeError("the session bus did not start (see registri/dbus.err)")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = indirizzo
        # The accessibility bus and its registry, as a desktop session has them.
        self.avvia("at-spi", [LANCIATORE_ATSPI, "--launch-immediately"])

    def _suono(self):
        cartella = os.path.join(self.runtime, "pulse")
        os.makedirs(cartella, exist_ok=True)
        self.sua(cartella)
        presa = os.path.join(cartella, "native")
        conf = os.path.join(self.casa, "client.conf")
        with open(conf, "w") as f:
            f.write("autospawn = no\n")
        self.env.update({
            "PULSE_RUNTIME_PATH": cartella,
            "PULSE_SERVER": "unix:" + presa,
            "PULSE_CLIENTCONFIG": conf,
        })
        self.avvia("pulseaudio", [
            "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=false",
            "--realtime=no", "--high-priority=no", "--log-target=stderr",
            "-L", f"module-native-protocol-unix socket={presa} auth-anonymous=1",
            "-L", f"module-null-sink sink_name={SINK} rate=44100 channels=2",
        ])
        scadenza = time.monotonic() + 20
        while time.monotonic() < scadenza:
            r = subprocess.run(["pactl", "list", "short", "sinks"], env=self.ambiente(),
                               capture_output=True, text=True)
            if r.returncode == 0 and SINK in r.stdout:
                return
            time.sleep(0.2)
        raise RuntimeError("PulseAudio did not start (see registri/pulseaudio.err)")
