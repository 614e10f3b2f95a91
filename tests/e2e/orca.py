#!/usr/bin/python3
"""The program played by ear, as a child who cannot see the screen plays it:
with the real screen reader, Orca, and the keyboard alone.

On a desktop of its own (Xvfb, openbox, a session bus with the accessibility
bus, a PulseAudio server with a null sink) the test starts
speech-dispatcher with one output module of its own, which writes every
message it is given to speak to a file, then Orca and the program with Qt's
accessibility on. It plays with xdotool's keys only (the main Enter and the
top-row digits: the keypad belongs to Orca) and knows the question of each
screen only from what Orca said: from the spoken words it types the answers.
For Form3 and Form5 (and Form4, with --form4) it checks that the question,
the outcome of a wrong and of a right answer and the counts were spoken; for
Form1 and Form2 that the screen said it is made for the eyes and which
exercises are for the ears, that the outcomes and the counts were spoken,
and that nothing spoken names a picture file or its set. On every screen it
checks the order and the length of what is said: the outcome is the first
thing heard after the answer's key (its position is printed), a wrong
answer says what was given, the next question is said once, the entry's
notification is short and says how to go back. Escape and Alt+F4 are
played on an exercise and on the menu: each asks its question, and No
leaves the screen as it was.

Orca allows one instance per user on a machine (it looks for any process of
the user named orca), whatever its display and bus. So the whole desktop
runs as a throw-away user of the test's own, made with useradd for this run
and removed with userdel at its end (stale ones of runs that died are
removed at the next start): no other Orca of the machine stops this one, and
this one stops no other. That needs root; elsewhere the test is skipped, and
says why, as it is when Orca does not start.

With --tardi the way in and out alone is played, with Qt's link to the
screen reader made to come up only after the title screen is active, as it
often does on a busy machine: the title screen must be heard all the same.

usage: orca.py --sorgenti DIR --lavoro DIR --programma FILE [--form4 | --tardi]
"""

import argparse
import grp
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sessione as S  # noqa: E402
from esercizi import PAROLE_NUMERI as NUMERI, frazione_parlata as frazione  # noqa: E402

SALTATO = 77  # ctest's SKIP_RETURN_CODE for this test
TEMPO_MASSIMO = 780
ATTESA = 120.0  # seconds for one thing to be said, on a loaded machine (Orca is slow there)
PREFISSO_UTENTE = "spartelle-orca-"
MODULO = "/usr/lib/speech-dispatcher-modules/sd_generic"
PROGRAMMI = {"orca": "orca", "speech-dispatcher": "speech-dispatcher", "openbox": "openbox",
             "xprop": "x11-utils", "useradd": "passwd", "userdel": "passwd"}

# What no spoken word of a picture screen may match: the picture's file,
# its folder or its set would give the answer away.
# useradd and userdel live in /usr/sbin, which an ordinary user's PATH
# leaves out on Debian: they are looked for there too, and run from where
# they were found.
CERCA_SBIN = os.pathsep.join([os.environ.get("PATH", os.defpath), "/usr/sbin", "/sbin"])


def strumento(nome):
    return shutil.which(nome, path=CERCA_SBIN)


SEGRETI = {"Form1": r"jpg|sino|\b[sn]\d+\b", "Form2": r"jpg|parti/|\b\d+\.jpg"}

# The menu, heard: its name, or (Orca does not always say the name of a
# window that comes back) the description of «Esci», which has the focus.
MENU = r"Le spartelle: menù|esce dal programma"

# The longest entry notification, in characters: about a hundred, with the
# way back.
LUNGHEZZA_ENTRATA = 115
COME_TORNARE = "Per tornare al menù premi Esc."
# The items of an exercise screen's menu bar, from left to right, and what
# each says it does as the highlight reaches it.
BARRA = [("Azzera conteggio", "rimette a zero esatti ed errati"),
         ("Informazioni", "chi ha fatto il programma"),
         ("Esci", "torna al menù degli esercizi")]
# Orca's own words, the role it says before a notification and the names
# of the keys it echoes before what a key does: Italian where its
# translations are installed (Debian's orca package holds them), English
# where they are not (Ubuntu moves them into a language pack, and Orca 46
# and 50 there say «notification», «return»). What the run judges is what
# the program says, always in Italian; Orca's own words are only where
# they fall, so either language of them is taken.
NOTIFICA = r"(?:notifica|notification)"
INVIO = ("invio", "spazio", "return", "enter", "space")
ECO = {*INVIO, "tab", "escape", "esc"}

class Saltato(Exception):
    pass


class Fallito(AssertionError):
    pass


def passo(msg):
    print("ok:", msg, flush=True)


# -- the throw-away user --------------------------------------------------------
def togli_utente(nome):
    uid = pwd.getpwnam(nome).pw_uid
    for voce in os.listdir("/proc"):
        if voce.isdigit():
            try:
                if os.stat(f"/proc/{voce}").st_uid == uid:
                    os.kill(int(voce), signal.SIGKILL)
            except (OSError, ProcessLookupError):
                pass
    subprocess.run([strumento("userdel") or "userdel", nome], check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def togli_utenti_rimasti():
    """The users of runs that died without removing theirs."""
    for voce in pwd.getpwall():
        m = re.fullmatch(re.escape(PREFISSO_UTENTE) + r"(\d+)", voce.pw_name)
        if m and not os.path.exists(f"/proc/{m.group(1)}"):
            togli_utente(voce.pw_name)


def uid_libero():
    """A system uid with no user and no process: useradd would give the one
    a run just removed, and a process of that run not yet reaped (an Orca
    left a zombie) would count, for Orca, as another Orca of this user."""
    occupati = {v.pw_uid for v in pwd.getpwall()} | {g.gr_gid for g in grp.getgrall()}
    for voce in os.listdir("/proc"):
        if voce.isdigit():
            try:
                occupati.add(os.stat(f"/proc/{voce}").st_uid)
            except OSError:
                pass
    return next(u for u in range(999, 100, -1) if u not in occupati)


def crea_utente(casa):
    nome = f"{PREFISSO_UTENTE}{os.getpid()}"
    # The other Orca run of the suite, started at the same moment, may take
    # the same free uid or hold the password file's lock: useradd then
    # fails, and is tried again with the uid free by then.
    for _ in range(20):
        r = subprocess.run([strumento("useradd") or "useradd", "--system", "--no-create-home", "--home-dir", casa,
                            "--shell", "/usr/sbin/nologin", "--uid", str(uid_libero()), "--user-group", nome],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if r.returncode == 0:
            break
        time.sleep(0.2 + 0.1 * (os.getpid() % 7))
    else:
        raise Fallito(f"useradd failed 20 times (status {r.returncode}): {r.stderr.strip()}")
    voce = pwd.getpwnam(nome)
    return nome, (voce.pw_uid, voce.pw_gid)


# -- what Orca says -------------------------------------------------------------
class Orecchio:
    """The messages that reached the speech synthesiser, one a line."""

    def __init__(self, file):
        self.file = file

    def righe(self):
        # Each message as UTF-8, or else as ISO-8859-1: what the output
        # module recodes to for a language it has no entry for (Orca 46
        # asks for the locale's, «c» under C.UTF-8). Italian's letters are
        # all in both.
        try:
            with open(self.file, "rb") as f:
                grezze = f.read().splitlines()
        except FileNotFoundError:
            return []
        righe = []
        for grezza in grezze:
            try:
                riga = grezza.decode("utf-8")
            except UnicodeDecodeError:
                riga = grezza.decode("iso-8859-1")
            if riga.strip():
                righe.append(riga.strip())
        return righe

    def segna(self):
        return len(self.righe())

    def primo(self, segno):
        """The first thing said after the answer's key (Enter or the space
        bar, the last one said before the outcome), leaving out the keys'
        own names and the role word Orca puts before a notification."""
        righe = self.righe()[segno:]
        esito = next((k for k, r in enumerate(righe) if "Giusto" in r or "Sbagliato" in r), len(righe))
        tasto = max((k for k, r in enumerate(righe[:esito]) if r.lower() in INVIO), default=-1)
        for riga in righe[tasto + 1:]:
            # The echo of what was typed, and the role word alone, which
            # Orca 50 says apart from the notification's text.
            if riga.lower() in ECO or re.fullmatch(r"\d+|\w", riga) or re.fullmatch(NOTIFICA, riga):
                continue
            return re.sub("^" + NOTIFICA + " ", "", riga)
        return ""

    def detto(self, segno):
        # Orca speaks a sentence at a time; a notification's sentences are
        # read here as the one text they were.
        return " ".join(self.righe()[segno:])

    def aspetta(self, segno, schema, che_cosa, attesa=ATTESA):
        scadenza = time.monotonic() + attesa
        while True:
            detto = self.detto(segno)
            m = re.search(schema, detto)
            if m:
                return m
            if time.monotonic() > scadenza:
                raise Fallito(f"Orca did not say {che_cosa} (/{schema}/); it said: {detto!r}")
            time.sleep(0.1)


class Gioco:
    def __init__(self, sessione, orecchio, processo):
        self.s = sessione
        self.env = sessione.ambiente()
        self.orecchio = orecchio
        self.processo = processo
        self.detto = {}  # per screen, what Orca said there
        self.misure = {}  # per screen: the entry's length, the outcomes' positions

    def tasto(self, *tasti):
        # A child answers once it has taken in what came up: Enter, Space or
        # Escape within a double click (400 ms) of a window showing does
        # nothing there, and Orca starts speaking sooner than that.
        if {"Return", "KP_Enter", "space", "Escape"} & set(tasti):
            time.sleep(0.5)
        subprocess.run(["xdotool", "key", "--delay", "120", *S.tasti_x(self.env, tasti)], env=self.env, check=True)

    def scrivi(self, testo):
        subprocess.run(["xdotool", "type", "--delay", "120", testo], env=self.env, check=True)

    def fai(self, azione, schema, che_cosa):
        """Does something, then waits until Orca has said it; gives the match."""
        if self.processo.poll() is not None:
            raise Fallito(f"the program ended by itself with status {self.processo.returncode}")
        segno = self.orecchio.segna()
        azione()
        try:
            return self.orecchio.aspetta(segno, schema, che_cosa)
        except Fallito as e:
            # Qt 6.4 waits 100 ms for the screen reader's answer to each key;
            # when it gives up it says so, and the key may never act.
            with open(os.path.join(self.s.registri, "programma.err"), errors="replace") as f:
                if "keyEventError" in f.read():
                    raise Fallito(f"{e}\n(the program logged QSpiApplication::keyEventError: Qt stopped waiting "
                                  "for Orca's answer to a key, see registri/programma.err)") from None
            raise

    # -- the way in and out ------------------------------------------------
    def avvio(self):
        self.orecchio.aspetta(0, r"Le spartelle: schermata iniziale.*Avvio", "the title screen and «Avvio»")
        self.fai(lambda: self.tasto("Return"), MENU, "the menu, on «Esci»")
        passo("title screen and menu, by ear")

    def apri(self, posto):
        """Tab from «Esci» to the menu's button of the screen, each button
        heard on the way, and Enter; gives the mark from which the screen
        speaks."""
        for nome, _, titolo, _ in SCHERMI[:posto]:
            self.fai(lambda: self.tasto("Tab"), re.escape(titolo), f"the menu button «{titolo}»")
        segno = self.orecchio.segna()
        self.tasto("Return")
        return segno

    def voce(self, tasto, posto):
        """A key that brings the bar's highlight to an item: its name, then
        what it does."""
        nome, fa = BARRA[posto]
        self.fai(lambda: self.tasto(tasto), rf"{re.escape(nome)}\. {re.escape(fa)}\.",
                 f"the menu bar's «{nome}» and what it does, «{fa}»")

    def torna_al_menu(self):
        # F10 takes the menu bar («Azzera conteggio»), Right twice «Esci»;
        # each item says what it does.
        for posto, tasto in enumerate(("F10", "Right", "Right")):
            self.voce(tasto, posto)
        passo("the menu bar's items, each with what it does: " + ", ".join(f"«{n}»: «{fa}»" for n, fa in BARRA))
        self.fai(lambda: self.tasto("Return"), r"Vuoi tornare al menù\?", "the question «Vuoi tornare al menù?»")
        self.fai(lambda: self.tasto("Return"), MENU, "the menu again, on «Esci»")

    def esc_e_alt_f4(self):
        """The ways out a child tries: Escape asks, No stays; Alt+F4 asks
        the same, Yes goes back to the menu."""
        self.fai(lambda: self.tasto("Escape"), r"Vuoi tornare al menù\?", "Escape's «Vuoi tornare al menù?»")
        self.fai(lambda: self.tasto("Escape"), r"numeratore|denominatore", "the screen again after No")
        self.fai(lambda: self.tasto("alt+F4"), r"Vuoi tornare al menù\?", "Alt+F4's «Vuoi tornare al menù?»")
        self.fai(lambda: self.tasto("Return"), MENU, "the menu after Yes")
        passo("Escape and Alt+F4 on an exercise ask «Vuoi tornare al menù?»")

    def alt_f4_sul_menu(self):
        self.fai(lambda: self.tasto("alt+F4"), r"Vuoi uscire dal programma\?", "Alt+F4's «Vuoi uscire dal programma?»")
        self.fai(lambda: self.tasto("Escape"), r"Esci", "the menu's «Esci» again after No")
        if self.processo.poll() is not None:
            raise Fallito(f"Alt+F4 on the menu ended the program (status {self.processo.returncode})")
        passo("Alt+F4 on the menu asks «Vuoi uscire dal programma?», and No stays")

    def azzera(self):
        self.voce("F10", 0)
        self.fai(lambda: self.tasto("Return"), r"Conteggio azzerato: esatti 0, errati 0\.",
                 "that the counts are zero")

    def esci(self):
        self.fai(lambda: self.tasto("Return"), r"Vuoi uscire dal programma\?", "«Vuoi uscire dal programma?»")
        self.tasto("Return")
        try:
            stato = self.processo.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Fallito("the program did not end after «Sì»")
        if stato != 0:
            raise Fallito(f"the program ended with status {stato}")
        passo("«Esci», «Sì», status 0")

    def schermo(self, posto):
        nome, _, titolo, gioca = SCHERMI[posto - 1]
        inizio = time.monotonic()
        segno = self.apri(posto)
        gioca(self, segno)
        if nome == "Form3":
            self.esc_e_alt_f4()
        else:
            self.torna_al_menu()
        self.detto[nome] = self.orecchio.detto(segno)
        if nome in SEGRETI:
            trovato = re.search(SEGRETI[nome], self.detto[nome])
            if trovato:
                raise Fallito(f"{nome}: Orca said {trovato.group(0)!r}, which gives the answer away: "
                              f"{self.detto[nome]!r}")
            passo(f"{nome}: nothing spoken names a picture, its folder or its set")
        print(f"orca: {nome} «{titolo}» ... ok ({time.monotonic() - inizio:.1f} s)", flush=True)

    # -- the screens -----------------------------------------------------------
    def esito(self, nome, azione, schema, che_cosa):
        """An answer: Orca must say its outcome before anything else (the
        focus it moves, the next question); the position of «Giusto» or
        «Sbagliato» in the first thing said is kept for the report."""
        segno = self.orecchio.segna()
        m = self.fai(azione, schema, che_cosa)
        primo = self.orecchio.primo(segno)
        posto = min((primo.find(p) for p in ("Giusto", "Sbagliato") if p in primo), default=-1)
        self.misure.setdefault(nome, {}).setdefault("esito", []).append(posto)
        if posto != 0:
            raise Fallito(f"{nome}: the outcome is not the first thing said after the answer: {primo!r} "
                          f"(all: {self.orecchio.detto(segno)!r})")
        return m, segno

    def una_volta(self, nome, segno, parole):
        """The next question's words are said once after the answer that
        brought it, however Orca gets to them (notification, focus,
        description)."""
        time.sleep(2)
        detto = self.orecchio.detto(segno)
        volte = len(re.findall(re.escape(parole), detto))
        if volte != 1:
            raise Fallito(f"{nome}: «{parole}» said {volte} times after the right answer: {detto!r}")
        passo(f"{nome}: the next question «{parole}» said once, after the outcome")

    def entrata(self, nome, segno, schema, che_cosa):
        """The entry's notification: what to do and the way back, short."""
        m = self.orecchio.aspetta(segno, NOTIFICA + r" (" + schema + r")", che_cosa)
        avviso = m.group(1)
        self.misure.setdefault(nome, {})["entrata"] = (len(avviso), len(self.orecchio.detto(segno)))
        if len(avviso) > LUNGHEZZA_ENTRATA:
            raise Fallito(f"{nome}: the entry's notification is {len(avviso)} characters long: {avviso!r}")
        if len(re.findall(re.escape(COME_TORNARE), self.orecchio.detto(segno))) != 1:
            raise Fallito(f"{nome}: the way back said more than once: {self.orecchio.detto(segno)!r}")
        passo(f"{nome}: on entry «{avviso}» ({len(avviso)} characters)")
        return m

    def sbagliato(self, nome, errati, esatti, scritto, azione):
        dato = f"hai scritto {scritto}" if scritto != "" else "la casella è vuota"
        resto = r" È ancora nella casella\." if scritto != "" else ""
        self.esito(nome, azione, rf"Sbagliato: {re.escape(dato)}\. Riprova\. Errati: {errati}, esatti {esatti}\.{resto}",
                   f"«Sbagliato: {dato}. Riprova. Errati: {errati}, esatti {esatti}.»")

    def form3(self, segno):
        q = self.entrata("Form3", segno, r"(\w+ \w+): sei nel numeratore, scrivilo e premi Invio\. " +
                         re.escape(COME_TORNARE), "the question on entry, with the box and the way back").group(2)
        n, d = frazione(q)
        passo(f"Form3: on entry «{q}» -> {n}/{d}")
        # A wrong numerator, confirmed twice: each counts and is told, with
        # what is still in the box.
        self.sbagliato("Form3", 1, 0, n + 1, lambda: (self.scrivi(str(n + 1)), self.tasto("Return")))
        self.sbagliato("Form3", 2, 0, n + 1, lambda: self.tasto("Return"))
        # The right numerator: the denominator's box, which tells the question.
        self.fai(lambda: (self.tasto("ctrl+a", "BackSpace"), self.scrivi(str(n)), self.tasto("Return")),
                 re.escape(q) + r": scrivi il denominatore e premi Invio", "the denominator's box with the question")
        m, dopo = self.esito("Form3", lambda: (self.scrivi(str(d)), self.tasto("Return")),
                             r"Giusto! Esatti: 1, errati 2\..*?Nuova domanda: (\w+ \w+): scrivi il numeratore e "
                             r"premi Invio", "«Giusto! Esatti: 1, errati 2.» and the next question")
        frazione(m.group(1))
        self.una_volta("Form3", dopo, m.group(1) + ": scrivi il numeratore")
        passo(f"Form3: wrong twice (Errati 1, 2), right (Esatti 1), next question «{m.group(1)}»")

    def form5(self, segno):
        m = self.entrata("Form5", segno, r"(\w+ \w+) di (\w+): sei nel risultato, scrivilo e premi Invio\. " +
                         re.escape(COME_TORNARE), "the question on entry, with the box and the way back")
        m = re.match(r"(\w+ \w+) di (\w+)", m.group(1))
        n, d = frazione(m.group(1))
        intero = NUMERI.get(m.group(2))
        if intero is None or intero % d:
            raise Fallito(f"not a question of this screen: {m.group(0)!r}")
        risultato = intero // d * n
        passo(f"Form5: on entry «{m.group(1)} di {m.group(2)}» -> {n}/{d} of {intero} = {risultato}")
        self.sbagliato("Form5", 1, 0, risultato + 1, lambda: (self.scrivi(str(risultato + 1)), self.tasto("Return")))
        m, dopo = self.esito("Form5", lambda: (self.tasto("ctrl+a", "BackSpace"), self.scrivi(str(risultato)),
                                               self.tasto("Return")),
                             r"Giusto! Esatti: 1, errati 1\..*?Nuova domanda: (\w+ \w+) di (\w+): scrivi il "
                             r"risultato e premi Invio", "«Giusto! Esatti: 1, errati 1.» and the next question")
        self.una_volta("Form5", dopo, f"{m.group(1)} di {m.group(2)}: scrivi")
        passo(f"Form5: wrong (Errati 1), right (Esatti 1), next question «{m.group(1)} di {m.group(2)}»")
        self.azzera()
        passo("Form5: «Azzera conteggio» told")

    def form4(self, segno):
        q = self.entrata("Form4", segno, r"(\w+ \w+): colora le caselle con Spazio, poi premi Conferma\. " +
                         re.escape(COME_TORNARE), "the question on entry, with the way back").group(2)
        n, d = frazione(q)
        # Nothing coloured yet: confirming is wrong, and says so.
        self.esito("Form4", lambda: self.tasto("space"),
                   r"Sbagliato: non hai colorato nessuna casella\. Riprova\. Errati: 1, esatti 0\.",
                   "«Sbagliato: non hai colorato nessuna casella.»")
        # The figure is one stop of the tab order; the arrows walk its cells.
        # Each Tab is heard once the control it reaches is said (the key's
        # own name comes first).
        fermate = r"casella 1 di \d+|Conferma la parte colorata"
        for _ in range(8):
            if self.fai(lambda: self.tasto("Tab"), fermate, "the next control").group(0).startswith("casella"):
                break
        else:
            raise Fallito("Tab never reached the figure's first cell")
        for i in range(n):
            if i:
                self.fai(lambda: self.tasto("Right"), rf"casella {i + 1} di {d}", f"cell {i + 1}")
            # The new state and the count; never «spuntata».
            self.fai(lambda: self.tasto("space"), rf"\bcolorata, {i + 1} di {d}\b",
                     f"«colorata, {i + 1} di {d}»")
        for _ in range(8):
            if not self.fai(lambda: self.tasto("Tab"), fermate, "the next control").group(0).startswith("casella"):
                break
        else:
            raise Fallito("Tab never left the figure for «Conferma la parte colorata»")
        self.fai(lambda: self.tasto("space"), r"scrivi il numeratore e premi Invio", "the numerator's box")
        self.fai(lambda: (self.scrivi(str(n)), self.tasto("Return")), r"scrivi il denominatore e premi Invio",
                 "the denominator's box")
        m, dopo = self.esito("Form4", lambda: (self.scrivi(str(d)), self.tasto("Return")),
                             r"Giusto! Esatti: 1, errati 1\..*?Nuova domanda: (\w+ \w+): colora la parte",
                             "«Giusto! Esatti: 1, errati 1.» and the next question")
        self.una_volta("Form4", dopo, m.group(1) + ": colora")
        if "spuntat" in self.orecchio.detto(segno):
            raise Fallito("Form4: Orca said «spuntata» of a cell")
        passo(f"Form4: «{q}» by keyboard: wrong (Errati 1), {n} cells coloured, right (Esatti 1)")

    def form1(self, segno):
        self.entrata("Form1", segno, r"Disegni da guardare: a orecchio vai al 3, 4 o 5\. " +
                     re.escape(COME_TORNARE), "that the screen is for the eyes, on entry")
        # «sì» has the focus. The picture cannot be heard, so the child
        # answers «sì» until it is wrong, then «no», which is then right.
        esatti = 0
        for _ in range(16):
            m, _ = self.esito("Form1", lambda: self.tasto("space"),
                              r"Giusto! Esatti: (\d+), errati 0\..*?Nuova domanda: scegli sì o no\.|"
                              r"Sbagliato: hai scelto sì\. Riprova\. Errati: 1, esatti \d+\.", "the outcome of «sì»")
            if m.group(1) is None:
                break
            esatti += 1
            if int(m.group(1)) != esatti:
                raise Fallito(f"Orca said {m.group(0)!r} after {esatti} right answers")
        else:
            raise Fallito("sixteen pictures in a row with equal parts")
        self.fai(lambda: self.tasto("Tab"), r"\bno\b", "the button «no»")
        self.esito("Form1", lambda: self.tasto("space"), rf"Giusto! Esatti: {esatti + 1}, errati 1\.",
                   f"«Giusto! Esatti: {esatti + 1}, errati 1.»")
        passo(f"Form1: outcomes and counts told ({esatti + 1} right, 1 wrong)")

    def form2(self, segno):
        self.entrata("Form2", segno, r"Disegni da guardare: a orecchio vai al 3, 4 o 5\. Sei nel "
                     r"numeratore\. " + re.escape(COME_TORNARE), "that the screen is for the eyes, on entry")
        # No drawing shows a numerator of 0.
        self.sbagliato("Form2", 1, 0, 0, lambda: (self.scrivi("0"), self.tasto("Return")))
        passo("Form2: the outcome of a wrong answer and its count told")


# The menu's exercise buttons in their order after «Esci».
SCHERMI = [("Form1", 1, "scopri se l'unità è divisa in parti uguali", Gioco.form1),
           ("Form2", 2, "osserva il disegno e scrivi la frazione", Gioco.form2),
           ("Form3", 3, "dalle parole alla frazione", Gioco.form3),
           ("Form4", 4, "colora la parte frazionaria", Gioco.form4),
           ("Form5", 5, "trova la frazione di un numero", Gioco.form5)]


def ruoli_della_barra(registro):
    """The role of each item of the bar when the highlight reached it, as
    Orca took it from the accessibility bus (its debug log): a menu item.
    Orca's speech leaves a menu item's role out, so the log is where it
    shows; the log is read once Orca has ended. (The menu's own «Esci» is
    a push button, and is left out of this.)"""
    with open(registro, errors="replace") as f:
        log = f.read()
    for nome, _ in BARRA:
        if f"object:state-changed:focused for [menu item | {nome}]" not in log:
            ruoli = sorted(set(re.findall(r"focused for \[([^|\]]+) \| " + re.escape(nome) + r"\]", log)))
            raise Fallito(f"the menu bar's «{nome}» never reached the screen reader as a menu item "
                          f"(focused as: {ruoli or 'nothing'})")
    passo("the menu bar's items reached Orca as menu items: " + ", ".join(f"«{n}»" for n, _ in BARRA))


def avvia_voce(s, lavoro, parlato):
    """speech-dispatcher with one output module: each message to the file."""
    conf = os.path.join(lavoro, "voce")
    os.makedirs(os.path.join(conf, "modules"), exist_ok=True)
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write(f'LogLevel 3\nLogDir "{s.registri}"\n'
                'AddModule "registra" "sd_generic" "registra.conf"\n'
                'DefaultModule registra\nDefaultLanguage "it"\n')
    # sd_generic runs the command through the shell with $DATA in single
    # quotes, a quote in the text escaped.
    with open(os.path.join(conf, "modules", "registra.conf"), "w") as f:
        f.write(f"GenericExecuteSynth \"printf '%s\\\\n' '$DATA' >> {parlato}\"\n"
                # UTF-8 for the languages Orca asks for (it takes the
                # locale's: «c» under C.UTF-8); the module has no default
                # charset of its own to set.
                'GenericLanguage "it" "it" "utf-8"\nGenericLanguage "en" "en" "utf-8"\n'
                'GenericLanguage "c" "c" "utf-8"\nAddVoice "it" "MALE1" "it"\nDefaultVoice "MALE1"\n')
    for d, _, nomi in os.walk(conf):
        s.sua(d)
        for n in nomi:
            s.sua(os.path.join(d, n))
    s.avvia("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", conf])
    presa = os.path.join(s.runtime, "speech-dispatcher", "speechd.sock")
    scadenza = time.monotonic() + 30
    while not os.path.exists(presa):
        if time.monotonic() > scadenza:
            raise Saltato("speech-dispatcher did not start (see registri/speech-dispatcher.err)")
        time.sleep(0.1)


def aspetta_attiva(s, processo, attesa=ATTESA):
    """Waits until the window manager has made a window of processo the
    active one."""
    scadenza = time.monotonic() + attesa
    while True:
        r = subprocess.run(["xdotool", "getactivewindow", "getwindowpid"], env=s.ambiente(),
                           capture_output=True, text=True)
        if r.returncode == 0 and r.stdout.strip() == str(processo.pid):
            return
        if processo.poll() is not None:
            raise Fallito(f"the program ended by itself with status {processo.returncode}")
        if time.monotonic() > scadenza:
            raise Fallito(f"no window of the program became active (xdotool: {r.stdout.strip()!r})")
        time.sleep(0.1)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--sorgenti", required=True)
    a.add_argument("--lavoro", required=True)
    a.add_argument("--programma", required=True)
    a.add_argument("--form4", action="store_true", help="play Form4 too, by keyboard alone")
    a.add_argument("--tardi", action="store_true",
                   help="Qt's link to the screen reader comes up after the first window is active; "
                        "the way in and out only")
    args = a.parse_args()

    # Before anything is looked for: without root no throw-away user can
    # be made, whatever is installed.
    if os.geteuid() != 0:
        raise Saltato("Orca runs as a throw-away user of the test's own, and only root can make one")
    mancano = [f"{p} ({k})" for p, k in PROGRAMMI.items() if strumento(p) is None]
    if not os.access(MODULO, os.X_OK):
        mancano.append(f"{MODULO} (speech-dispatcher)")
    if mancano:
        sys.exit("FAILED: missing, install them with tools/prepara.sh --test: " + ", ".join(mancano))
    S.controlla_strumenti()

    lavoro = os.path.abspath(args.lavoro)
    S.prepara_corsa(lavoro, TEMPO_MASSIMO)
    togli_utenti_rimasti()

    # The desktop's user must reach its home, its logs and the program, and
    # a build tree under root's home (closed to others, as on a fresh
    # Debian) is out of its reach: the run takes place in a folder of its
    # own in /tmp, with a copy of the program's folder, and its logs come
    # back to the work folder at the end.
    scena = tempfile.mkdtemp(prefix="spartelle-orca-", dir="/tmp")
    os.chmod(scena, 0o755)
    eseguibile = os.path.join(scena, "programma", os.path.basename(args.programma))
    shutil.copytree(os.path.dirname(os.path.abspath(args.programma)), os.path.dirname(eseguibile), symlinks=True)
    casa = os.path.join(scena, "casa")
    os.makedirs(casa)
    nome, utente = crea_utente(casa)
    s = None
    try:
        os.chown(scena, *utente)
        s = S.Sessione(scena, utente=utente)
        prova = subprocess.run(["test", "-x", eseguibile], user=utente[0], group=utente[1], extra_groups=[])
        if prova.returncode != 0:
            raise Saltato(f"the throw-away user cannot run {eseguibile} (a folder on the way is closed to others)")
        s.apri("openbox")
        # Orca's settings, caches and its dconf in the desktop's own home.
        s.env.update(XDG_CONFIG_HOME=os.path.join(s.casa, "config"), XDG_DATA_HOME=os.path.join(s.casa, "dati"),
                     XDG_CACHE_HOME=os.path.join(s.casa, "cache"), GSETTINGS_BACKEND="memory",
                     LANGUAGE="it", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        passo(f"desktop up on {s.env['DISPLAY']} with openbox, as the user {nome}")
        parlato = os.path.join(scena, "parlato.txt")
        avvia_voce(s, scena, parlato)
        orecchio = Orecchio(parlato)
        # Started before the program, as at login.
        orca = s.avvia("orca", ["orca", "--debug-file", os.path.join(s.registri, "orca-debug.txt")])
        try:
            orecchio.aspetta(0, r"\w", "its start", attesa=60)
        except Fallito:
            raise Saltato(f"Orca did not start (status {orca.poll()}, see registri/orca.out and orca.err)")
        passo("Orca up, speaking to the file: " + orecchio.detto(0))
        segno = orecchio.segna()
        if args.tardi:
            # On a busy machine Qt's link to the screen reader (it asks the
            # accessibility bus's launcher for the bus's address, and waits
            # for the answer in the background) often comes up after the
            # title screen is active. Here always: the launcher is held
            # still until the window manager has made the window active.
            # Orca's own start asks the launcher too, just after its first
            # words (its debug log is written in blocks, so it cannot say
            # when): a moment for it first.
            time.sleep(3)
            lanciatore = next(p for n, p in s.processi if n == "at-spi")
            os.kill(lanciatore.pid, signal.SIGSTOP)
            try:
                programma = s.avvia("programma", [eseguibile])
                aspetta_attiva(s, programma)
                passo("the title screen active, before Qt's link to the screen reader")
            finally:
                os.kill(lanciatore.pid, signal.SIGCONT)
        else:
            programma = s.avvia("programma", [eseguibile])
        gioco = Gioco(s, orecchio, programma)
        gioco.avvio()
        for posto, (nome_schermo, *_) in enumerate(SCHERMI, 1):
            if args.tardi or (nome_schermo == "Form4" and not args.form4):
                continue
            gioco.schermo(posto)
        if not args.tardi:
            gioco.alt_f4_sul_menu()
        gioco.esci()
        for nome_schermo, misure in gioco.misure.items():
            entrata = misure.get("entrata")
            print(f"orca: {nome_schermo}: entry notification {entrata[0] if entrata else '-'} characters "
                  f"({entrata[1] if entrata else '-'} said in all until it), outcome at "
                  f"{misure.get('esito', [])} in the first thing said after the answer", flush=True)
        with open(os.path.join(scena, "detto.txt"), "w") as f:
            f.write("\n".join(orecchio.righe()[segno:]) + "\n")
        passo(f"all Orca said is in {os.path.join(lavoro, 'detto.txt')}")
    finally:
        signal.alarm(0)
        if s:
            s.chiudi()
        togli_utente(nome)
        # The logs stay in the work folder, the test's own; the rest goes.
        shutil.copytree(scena, lavoro, dirs_exist_ok=True, symlinks=True,
                        ignore=shutil.ignore_patterns("programma", "casa"))
        shutil.rmtree(scena, ignore_errors=True)
    if not args.tardi:
        ruoli_della_barra(os.path.join(lavoro, "registri", "orca-debug.txt"))

if __name__ == "__main__":
    try:
        main()
    except Saltato as e:
        print(f"SKIPPED: {e}", flush=True)
        sys.exit(SALTATO)
