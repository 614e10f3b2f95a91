#!/usr/bin/python3
"""Held keys and hammered buttons, with the real keyboard and mouse of an X
server (XTest, through xdotool) while every core of the machine is busy.

Each case starts the program afresh on a desktop of its own (Xvfb, a session
bus with the accessibility bus, a PulseAudio server with a null sink), brings
it to the screen the case needs, then holds a key down for 1.5 s with the
server's own key repeat, or clicks a burst, with a busy loop on every core
for the length of the case. Then it reads the counts and the windows through
the accessibility tree, as a screen reader does: a key held down acts once,
a key already down when a screen, a question or a message box appears does
nothing there, a burst of clicks acts once, and two separate presses of the
same key are still two answers. Two cases also stop the program while the
key is held, from the moment it has acted until just after its release, as
a slow PC stalls: the repeats and the release reach it together.

usage: tasti.py --sorgenti DIR --lavoro DIR --programma FILE [--prove N] [--misura]

--misura prints what each case counted, N times, instead of failing: the
figures of a build before and after a change.
"""

import argparse
import os
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sessione as S  # noqa: E402

TEMPO_MASSIMO = 1200
TENUTO = 1.5  # seconds a key is held down
MENU = "Le spartelle: menù"
TITOLO = "Le spartelle: schermata iniziale"
USCITA = "Vuoi uscire dal programma?"
RITORNO = "Vuoi tornare al menù?"


def passo(msg):
    print("ok:", msg, flush=True)


ANELLO = "import time\nfine = time.monotonic() + 30\nwhile time.monotonic() < fine:\n    pass\n"


class Carico:
    """A busy loop on every core, for as long as the block lasts: a child's
    school PC running an update, or a whiteboard's slow processor."""

    def __init__(self, attivo=True):
        self.attivo = attivo
        self.processi = []

    def __enter__(self):
        if self.attivo:
            for _ in range(os.cpu_count() or 1):
                # The loop is the process itself, and it ends on its own
                # after half a minute: killing a wrapper such as timeout(1)
                # would leave its loop spinning, orphaned, for good.
                self.processi.append(subprocess.Popen(
                    [sys.executable, "-c", ANELLO],
                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            time.sleep(0.3)
        return self

    def __exit__(self, *_):
        for p in self.processi:
            if p.poll() is None:
                p.kill()
        for p in self.processi:
            p.wait()
        self.processi.clear()


class LentoPC(Carico):
    """A slow PC: the program pinned to one core, which it shares with busy
    loops (a school PC of one core running its updates), for as long as
    the block lasts."""

    def __init__(self, pid, anelli=3):
        super().__init__()
        self.pid = pid
        self.anelli = anelli

    def __enter__(self):
        core = sorted(os.sched_getaffinity(0))[-1]
        # Every thread of the program, not just its first.
        subprocess.run(["taskset", "-a", "-p", "-c", str(core), str(self.pid)],
                       stdout=subprocess.DEVNULL, check=True)
        for _ in range(self.anelli):
            self.processi.append(subprocess.Popen(
                [sys.executable, "-c", ANELLO], preexec_fn=lambda: os.sched_setaffinity(0, {core}),
                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.3)
        return self


class Partita:
    """One run of the program, from the title screen on."""

    def __init__(self, sessione, programma, L):
        self.L = L
        self.sessione = sessione
        self.env = sessione.ambiente()
        self.processo = sessione.avvia("programma", [programma])
        self.lettore = L.Lettore("Le spartelle", self.processo.pid)
        self.lettore.finestra(TITOLO, attesa=30)

    def chiudi(self):
        self.sessione.ferma(self.processo)
        self.sessione.processi = [(n, p) for n, p in self.sessione.processi if p is not self.processo]

    def vivo(self):
        return self.processo.poll() is None

    def finito(self):
        """How the program ended, with the last of what it wrote, for a case
        where it should still be running (the log is the next case's after)."""
        detto = ""
        try:
            with open(os.path.join(self.sessione.registri, "programma.err"), errors="replace") as f:
                righe = [r.rstrip() for r in f if r.strip()]
            if righe:
                detto = " (its last words: " + " | ".join(righe[-5:]) + ")"
        except FileNotFoundError:
            pass
        return f"the program ended with status {self.processo.returncode}{detto}"

    def finestre(self):
        return [f.nome for f in self.lettore.finestre_sicure()]

    def finestra(self, nome):
        return self.lettore.finestra(nome)

    def pulsante(self, finestra, nome):
        return self.lettore.finestra(finestra).uno(ruolo="push button", nome=nome)

    def al_menu(self):
        self.L.clic(self.env, self.pulsante(TITOLO, "Avvio"))
        return self.finestra(MENU)

    def apri(self, titolo):
        self.al_menu()
        self.L.clic(self.env, self.pulsante(MENU, titolo))
        return self.finestra("Le spartelle: " + titolo)

    def conteggi(self, nome):
        f = self.lettore.finestra(nome)
        return (f.uno(ruolo="label", descrizione="risposte esatte").nome,
                f.uno(ruolo="label", descrizione="risposte errate").nome)

    def fuoco(self, nome):
        f = self.lettore.finestra(nome)
        return [n.nome for n in f.tutti() if n.fuoco]

    def tieni(self, tasto, durata=TENUTO, mentre=None):
        """Holds a key down: the X server repeats it until it is let go.
        mentre(), if given, looks at the screen while the key is still down,
        once it has been repeating for a while."""
        subprocess.run(["xdotool", "keydown", tasto], env=self.env, check=True)
        inizio = time.monotonic()
        visto = None
        if mentre:
            time.sleep(1.0)
            visto = mentre()
        time.sleep(max(0.0, durata - (time.monotonic() - inizio)))
        subprocess.run(["xdotool", "keyup", tasto], env=self.env, check=True)
        return visto

    def tieni_in_stallo(self, tasto, durata=TENUTO):
        """Holds a key down while the program stalls, as a slow PC does for a
        moment: once the key has acted (the keyboard has gone to another
        window, or a moment has passed) the program stops, and it goes on
        only after the release, to find the repeats and the release queued
        together."""
        prima = self._fuoco_x()
        subprocess.run(["xdotool", "keydown", tasto], env=self.env, check=True)
        inizio = time.monotonic()
        while time.monotonic() - inizio < 0.3 or (self._fuoco_x() == prima and time.monotonic() - inizio < 1.0):
            time.sleep(0.01)
        os.kill(self.processo.pid, signal.SIGSTOP)
        try:
            time.sleep(max(0.8, durata - (time.monotonic() - inizio)))
            subprocess.run(["xdotool", "keyup", tasto], env=self.env, check=True)
            time.sleep(0.2)
        finally:
            os.kill(self.processo.pid, signal.SIGCONT)

    def tieni_invio(self, stallo):
        """Enter held down, with the program stalling meanwhile or not."""
        if stallo:
            self.tieni_in_stallo("Return")
        else:
            self.tieni("Return")

    def _fuoco_x(self):
        r = subprocess.run(["xdotool", "getwindowfocus"], env=self.env, capture_output=True, text=True)
        return r.stdout.strip()

    def clic_ripetuti(self, nodo, volte, pausa_ms):
        x, y = nodo.centro()
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], env=self.env, check=True)
        subprocess.run(["xdotool", "click", "--repeat", str(volte), "--delay", str(pausa_ms), "1"],
                       env=self.env, check=True)
        self.L._ultimo_clic[0] = time.monotonic()

    def carico_scelto(self, modo):
        """The load a case of quick presses runs under: none, a busy loop
        on every core, or the slow PC."""
        if modo == "lento":
            return LentoPC(self.processo.pid)
        return Carico(modo == "carico")

    def quiete(self, secondi=1.0):
        """What the events brought is on screen once the program has had
        time to go through them."""
        time.sleep(secondi)


def numero(testo):
    return int(testo.strip()) if testo.strip() else 0


# -- the cases ----------------------------------------------------------------
# Each gives (what the child sees, whether that is right) after the action.
def invio_tenuto_form5(p):
    es = "trova la frazione di un numero"
    finestra = "Le spartelle: " + es
    p.apri(es)
    subprocess.run(["xdotool", "type", "--delay", "40", "999"], env=p.env, check=True)
    with Carico(p.carico):
        # The check comes on the release, not before: nothing is counted
        # while the key is still down.
        durante = p.tieni("Return", mentre=lambda: p.conteggi(finestra))
        p.quiete()
    esatti, errati = p.conteggi(finestra)
    return (f"{numero(errati)} wrong ({numero(durante[1])} while held)",
            (esatti, errati) == ("0", " 1") and durante == ("0", "0"))


def _form4(p, tasto):
    es = "colora la parte frazionaria"
    finestra = "Le spartelle: " + es
    p.apri(es)
    if "Conferma la parte colorata" not in p.fuoco(finestra):
        raise p.L.Fallito(f"«Conferma la parte colorata» has not the focus: {p.fuoco(finestra)}")
    with Carico(p.carico):
        durante = p.tieni(tasto, mentre=lambda: p.conteggi(finestra))
        p.quiete()
    esatti, errati = p.conteggi(finestra)
    # Space presses a button on its release, Enter on its press.
    prima = ("0", "0") if tasto == "space" else ("0", " 1")
    return (f"{numero(errati)} wrong ({numero(durante[1])} while held)",
            (esatti, errati) == ("0", " 1") and durante == prima)


def spazio_tenuto_form4(p):
    return _form4(p, "space")


def invio_tenuto_form4(p):
    return _form4(p, "Return")


def spazio_tenuto_form1(p):
    es = "scopri se l'unità è divisa in parti uguali"
    finestra = "Le spartelle: " + es
    p.apri(es)
    if "sì" not in p.fuoco(finestra):
        raise p.L.Fallito(f"«sì» has not the focus: {p.fuoco(finestra)}")
    with Carico(p.carico):
        p.tieni("space")
        p.quiete()
    esatti, errati = p.conteggi(finestra)
    return f"{numero(esatti)} right + {numero(errati)} wrong", numero(esatti) + numero(errati) == 1


def _invio_su_pulsante_menu(p, titolo, tab, stallo=False):
    p.al_menu()
    subprocess.run(["xdotool", "key", "--delay", "60"] + ["Tab"] * tab, env=p.env, check=True)
    p.quiete(0.3)
    if titolo not in p.fuoco(MENU):
        raise p.L.Fallito(f"«{titolo}» has not the focus after {tab} Tab: {p.fuoco(MENU)}")
    with Carico(p.carico):
        p.tieni_invio(stallo)
        p.quiete()
    finestra = "Le spartelle: " + titolo
    esatti, errati = p.conteggi(finestra)
    return f"{numero(esatti)} right + {numero(errati)} wrong", (esatti, errati) == ("0", "0")


# The menu's tab order: «Esci», then the five exercises in menu order.
def invio_tenuto_menu_form2(p):
    return _invio_su_pulsante_menu(p, "osserva il disegno e scrivi la frazione", 2)


def invio_tenuto_menu_form3(p):
    return _invio_su_pulsante_menu(p, "dalle parole alla frazione", 3)


def invio_tenuto_menu_form5(p):
    return _invio_su_pulsante_menu(p, "trova la frazione di un numero", 5)


def invio_in_stallo_menu_form3(p):
    return _invio_su_pulsante_menu(p, "dalle parole alla frazione", 3, stallo=True)


def _resta_domanda(p, sotto, domanda):
    """After the key: one question box is up over its screen, and the
    program is alive."""
    if not p.vivo():
        return p.finito(), False
    finestre = p.finestre()
    return f"windows {finestre}", sorted(finestre) == sorted([sotto, "Le spartelle"]) and _domanda_su(p, domanda)


def _domanda_su(p, domanda):
    for f in p.lettore.finestre_sicure():
        if f.trova(ruolo="label", nome=domanda):
            return True
    return False


def _invio_su_esci(p, stallo=False):
    p.al_menu()
    with Carico(p.carico):
        p.tieni_invio(stallo)
        p.quiete()
    return _resta_domanda(p, MENU, USCITA)


def invio_tenuto_menu_esci(p):
    return _invio_su_esci(p)


def invio_in_stallo_menu_esci(p):
    return _invio_su_esci(p, stallo=True)


def invio_tastierino_titolo(p):
    with Carico(p.carico):
        p.tieni("KP_Enter")
        p.quiete()
    if not p.vivo():
        return p.finito(), False
    finestre = p.finestre()
    return f"windows {finestre}", finestre == [MENU]


def _clic_su_avvio(p, volte, pausa):
    avvio = p.pulsante(TITOLO, "Avvio")
    time.sleep(p.L.PAUSA_TRA_CLIC)
    with Carico(p.carico):
        p.clic_ripetuti(avvio, volte, pausa)
        p.quiete()
    if not p.vivo():
        return p.finito(), False
    finestre = p.finestre()
    return f"windows {finestre}", finestre == [MENU]


def tre_clic_avvio(p):
    return _clic_su_avvio(p, 3, 210)


def cinque_clic_avvio(p):
    return _clic_su_avvio(p, 5, 100)


def doppio_lento_avvio_410(p):
    return _clic_su_avvio(p, 2, 410)


def doppio_lento_avvio_500(p):
    return _clic_su_avvio(p, 2, 500)


def doppio_lento_avvio_600(p):
    return _clic_su_avvio(p, 2, 600)


def doppio_clic_no_form4(p):
    """«Vuoi tornare al menù?» over «colora la parte frazionaria»: its «No»
    lies partly over «Conferma la parte colorata». A double click where they
    overlap: the first answers No, the second must confirm nothing."""
    es = "colora la parte frazionaria"
    finestra = "Le spartelle: " + es
    f = p.apri(es)
    conferma = f.uno(ruolo="push button", nome="Conferma la parte colorata")
    esci = [m for m in f.trova(ruolo="menu item") if m.nome == "Esci"][0]
    p.L.clic(p.env, esci)
    box = p.lettore.aspetta(lambda fs: next((w for w in fs if w.trova(ruolo="label", nome=RITORNO)), None),
                            "the question " + RITORNO)
    no = box.uno(ruolo="push button", nome="No")
    x1, y1 = max(no.rett[0], conferma.rett[0]), max(no.rett[1], conferma.rett[1])
    x2 = min(no.rett[0] + no.rett[2], conferma.rett[0] + conferma.rett[2])
    y2 = min(no.rett[1] + no.rett[3], conferma.rett[1] + conferma.rett[3])
    if x2 <= x1 or y2 <= y1:
        raise p.L.Fallito(f"«No» {no.rett} does not overlap «Conferma la parte colorata» {conferma.rett}")
    x, y = (x1 + x2) // 2, (y1 + y2) // 2
    time.sleep(p.L.PAUSA_TRA_CLIC)
    with Carico(p.carico):
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], env=p.env, check=True)
        subprocess.run(["xdotool", "click", "--repeat", "2", "--delay", "80", "1"], env=p.env, check=True)
        p.quiete()
    esatti, errati = p.conteggi(finestra)
    return (f"{numero(errati)} wrong, windows {p.finestre()} (overlap {x2 - x1}x{y2 - y1} px)",
            (esatti, errati) == ("0", "0") and p.finestre() == [finestra])


def due_invii_form5(p):
    """Typing fast loses nothing: Enter twice, 60 ms apart, is two answers."""
    es = "trova la frazione di un numero"
    finestra = "Le spartelle: " + es
    p.apri(es)
    subprocess.run(["xdotool", "type", "--delay", "40", "999"], env=p.env, check=True)
    with Carico(p.carico):
        subprocess.run(["xdotool", "key", "--delay", "60", "Return", "Return"], env=p.env, check=True)
        p.quiete()
    esatti, errati = p.conteggi(finestra)
    return f"{numero(errati)} wrong", (esatti, errati) == ("0", " 2")


def due_spazi_form4(p):
    """Space twice, 60 ms apart, on the confirmation: two wrong answers."""
    es = "colora la parte frazionaria"
    finestra = "Le spartelle: " + es
    p.apri(es)
    with Carico(p.carico):
        subprocess.run(["xdotool", "key", "--delay", "60", "space", "space"], env=p.env, check=True)
        p.quiete()
    esatti, errati = p.conteggi(finestra)
    return f"{numero(errati)} wrong", (esatti, errati) == ("0", " 2")


def doppio_clic_sbagliato_form1(p):
    """Two clicks on a wrong answer are two answers, as before."""
    es = "scopri se l'unità è divisa in parti uguali"
    finestra = "Le spartelle: " + es
    f = p.apri(es)
    # Which button is wrong is not readable: both are tried, and whichever
    # does not bring a new question must have counted twice.
    si = f.uno(ruolo="push button", nome="sì")
    time.sleep(p.L.PAUSA_TRA_CLIC)
    with Carico(p.carico):
        p.clic_ripetuti(si, 2, 80)
        p.quiete()
    esatti, errati = p.conteggi(finestra)
    return (f"{numero(esatti)} right + {numero(errati)} wrong",
            (esatti, errati) in ((" 1", "0"), ("0", " 2")))


# -- quick presses -------------------------------------------------------------
# A press that comes within the double-click interval (400 ms) of the press
# that brought a screen or a question up, or of its showing, does nothing
# there: the question is asked, and not answered.
TASTI_XDOTOOL = {"Enter": "Return", "Space": "space", "keypad Enter": "KP_Enter"}
MODI = {"idle": "riposo", "loaded": "carico", "on the slow PC": "lento"}


def _premi(p, tasti, pausa_ms):
    comando = ["xdotool", "key", "--delay", str(pausa_ms)] + [TASTI_XDOTOOL[t] for t in tasti]
    # The child's hands keep their time on a busy machine: xdotool's own
    # sleeps, late among the busy loops, would stretch 400 ms to 500, which
    # is two separate presses.
    if os.geteuid() == 0:
        comando = ["nice", "-n", "-10"] + comando
    subprocess.run(comando, env=p.env, check=True)


def _veloci_sul_titolo(p, modo, pausa):
    """Enter three times on the title: the menu, at most its question, and
    the program still running."""
    # The title can be seen: the first press is the child's own.
    p.quiete(0.6)
    with p.carico_scelto(modo):
        _premi(p, ["Enter"] * 3, pausa)
        p.quiete(1.5)
    if not p.vivo():
        return p.finito(), False
    finestre = p.finestre()
    if finestre == [MENU]:
        return f"windows {finestre}", True
    return f"windows {finestre}", sorted(finestre) == sorted([MENU, "Le spartelle"]) and _domanda_su(p, USCITA)


def _veloci_sul_menu(p, modo, pausa, tasti):
    """Two presses on the menu, where «Esci» has the focus: the exit
    question, up and unanswered."""
    p.al_menu()
    p.quiete(0.6)
    with p.carico_scelto(modo):
        _premi(p, tasti, pausa)
        p.quiete(1.5)
    return _resta_domanda(p, MENU, USCITA)


def _veloci_sulla_barra(p, modo, pausa, volte):
    """«Esci» highlighted on an exercise's menu bar, then Enter two or three
    times: the question, up and unanswered, over the exercise."""
    es = "trova la frazione di un numero"
    finestra = "Le spartelle: " + es
    p.apri(es)
    p.quiete(0.6)
    # F10 takes the keyboard to the bar, on its first item; «Esci» is the third.
    subprocess.run(["xdotool", "key", "--delay", "150", *S.tasti_x(p.env, ["F10", "Right", "Right"])], env=p.env,
                   check=True)
    p.quiete(0.8)
    with p.carico_scelto(modo):
        _premi(p, ["Enter"] * volte, pausa)
        p.quiete(1.5)
    return _resta_domanda(p, finestra, RITORNO)


def invio_e_spazio_insieme_menu(p):
    """Enter and Space held down together on «Esci»: asked, not answered."""
    p.al_menu()
    p.quiete(0.6)
    with Carico(p.carico):
        subprocess.run(["xdotool", "keydown", "Return", "sleep", "0.05", "keydown", "space", "sleep", "1.5",
                        "keyup", "space", "keyup", "Return"], env=p.env, check=True)
        p.quiete()
    return _resta_domanda(p, MENU, USCITA)


def _caso(funzione, nome, *argomenti):
    def caso(p):
        return funzione(p, *argomenti)
    caso.__name__ = nome
    return caso


CASI_VELOCI = []
for _descr, _modo in MODI.items():
    # 380, not 400: xdotool's gaps come out a few ms longer than asked,
    # and a window that shows within a few ms of the press that brought it
    # ends its wait 400 ms after that press, so a pair asked for 400 ms
    # apart is as often two separate presses as one quick double.
    for _pausa in (20, 200, 380):
        CASI_VELOCI += [
            (f"title, Enter three times {_pausa} ms apart, {_descr}",
             _caso(_veloci_sul_titolo, f"tre_invii_titolo_{_pausa}_{_modo}", _modo, _pausa)),
            (f"menu, Enter twice {_pausa} ms apart on «Esci», {_descr}",
             _caso(_veloci_sul_menu, f"due_invii_menu_{_pausa}_{_modo}", _modo, _pausa, ["Enter", "Enter"])),
            (f"Form5, «Esci» on the bar, Enter twice {_pausa} ms apart, {_descr}",
             _caso(_veloci_sulla_barra, f"due_invii_barra_{_pausa}_{_modo}", _modo, _pausa, 2)),
        ]
    CASI_VELOCI += [
        (f"Form5, «Esci» on the bar, Enter three times 200 ms apart, {_descr}",
         _caso(_veloci_sulla_barra, f"tre_invii_barra_200_{_modo}", _modo, 200, 3)),
    ]
for _tasti in (["Space", "Space"], ["Enter", "Space"], ["keypad Enter", "Enter"]):
    _nome = "_".join(t.replace("keypad ", "tastierino_").lower() for t in _tasti)
    CASI_VELOCI.append((f"menu, {' then '.join(_tasti)} 100 ms apart on «Esci», loaded",
                        _caso(_veloci_sul_menu, f"{_nome}_menu_100", "carico", 100, _tasti)))

CASI = [
    ("Form5, a wrong text, Enter held", invio_tenuto_form5),
    ("Form4, «Conferma la parte colorata», Space held", spazio_tenuto_form4),
    ("Form4, «Conferma la parte colorata», Enter held", invio_tenuto_form4),
    ("Form1, Space held on «sì»", spazio_tenuto_form1),
    ("menu, Enter held on the button of Form2", invio_tenuto_menu_form2),
    ("menu, Enter held on the button of Form3", invio_tenuto_menu_form3),
    ("menu, Enter held on the button of Form5", invio_tenuto_menu_form5),
    ("menu, Enter held on «Esci»", invio_tenuto_menu_esci),
    ("menu, Enter held on the button of Form3 while the program stalls", invio_in_stallo_menu_form3),
    ("menu, Enter held on «Esci» while the program stalls", invio_in_stallo_menu_esci),
    ("title, keypad Enter held", invio_tastierino_titolo),
    ("title, three clicks 210 ms apart on «Avvio»", tre_clic_avvio),
    ("title, five clicks 100 ms apart on «Avvio»", cinque_clic_avvio),
    ("title, a slow double click (410 ms) on «Avvio»", doppio_lento_avvio_410),
    ("title, a slow double click (500 ms) on «Avvio»", doppio_lento_avvio_500),
    ("title, a slow double click (600 ms) on «Avvio»", doppio_lento_avvio_600),
    ("Form4, a double click on «No» of «Vuoi tornare al menù?»", doppio_clic_no_form4),
    ("Form5, Enter pressed twice quickly", due_invii_form5),
    ("Form4, Space pressed twice quickly", due_spazi_form4),
    ("Form1, a double click on «sì»", doppio_clic_sbagliato_form1),
    ("menu, Enter and Space held together on «Esci»", invio_e_spazio_insieme_menu),
] + CASI_VELOCI


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--sorgenti", required=True)
    a.add_argument("--lavoro", required=True)
    a.add_argument("--programma", required=True)
    a.add_argument("--prove", type=int, default=1, help="how many times each case is played")
    a.add_argument("--misura", action="store_true", help="print the figures instead of failing")
    a.add_argument("--senza-carico", action="store_true", help="leave the cores idle")
    a.add_argument("--casi", help="only the cases whose function names are given, comma-separated")
    a.add_argument("--salta", help="the cases whose function names are given, comma-separated, are not played")
    args = a.parse_args()

    S.prepara_corsa(args.lavoro, TEMPO_MASSIMO)
    import lettore as L

    casi = CASI
    if args.casi:
        scelti = set(args.casi.split(","))
        casi = [c for c in CASI if c[1].__name__ in scelti]
    if args.salta:
        saltati = set(args.salta.split(","))
        casi = [c for c in casi if c[1].__name__ not in saltati]
        for descrizione, caso in CASI:
            if caso.__name__ in saltati:
                print(f"skipped: {descrizione}", flush=True)
    # 800 x 600: the smallest screen a school still has, where the exit
    # question's «No» falls over «Conferma la parte colorata».
    s = S.Sessione(args.lavoro, 800, 600)
    falliti = []
    inizio = time.monotonic()
    try:
        s.apri()
        passo(f"desktop up on {s.env['DISPLAY']}, session bus, accessibility bus, sound server")
        for descrizione, caso in casi:
            esiti = []
            for _ in range(args.prove):
                p = Partita(s, args.programma, L)
                p.carico = not args.senza_carico
                try:
                    esiti.append(caso(p))
                except L.Fallito as e:
                    esiti.append((f"could not play: {str(e).splitlines()[0]}", False))
                finally:
                    p.chiudi()
            riga = f"{descrizione}: " + "; ".join(v for v, _ in esiti)
            if all(ok for _, ok in esiti):
                passo(riga)
            else:
                print("FAILED:", riga, flush=True)
                falliti.append(riga)
    finally:
        signal.alarm(0)
        s.chiudi()
    print(f"e2e: {len(casi) - len(falliti)} passed, {len(falliti)} failed, in {time.monotonic() - inizio:.0f} s",
          flush=True)
    if falliti and not args.misura:
        sys.exit(1)


if __name__ == "__main__":
    try:
        main()
    except S.Mancante as e:
        sys.exit(f"FAILED: {e}")
