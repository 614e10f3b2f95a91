#!/usr/bin/python3
"""The Windows package under Wine, on an X server of the test's own: the
NSIS installer run silently into a fresh Wine prefix, the installed program
played from the title screen to the end (every exercise with a wrong and a
right answer, read back from the screen), and the silent uninstall, after
which nothing of the program may be left in the prefix.

Wine has no bridge from Windows' accessibility to AT-SPI, so everything is
read from screenshots, as a sighted child reads it: the pictures by their
pixels (figure.py), the faces by their pixels, the counts, the questions
and the message boxes by OCR (tesseract). Clicks go through xdotool; keys
too, into a box that was clicked first.

With --suono, only the sound: a right answer's WAV reaches a PulseAudio
null sink through Wine's own audio driver, and is told apart from the other
files by its samples (ascolto.py).

usage: windows.py --installatore EXE --sorgenti DIR --lavoro DIR [--suono]"""

import argparse
import difflib
import ntpath
import os
import re
import shutil
import subprocess
import sys
import time

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ascolto import Orecchio  # noqa: E402
from esercizi import NUMERI, ORDINALI, leggi_lista  # noqa: E402
from figure import Figure  # noqa: E402
from lettore import Fallito, colore, come_appare, distanza, immagine_xpm, schermata  # noqa: E402
from sessione import SINK, Sessione  # noqa: E402

LARGHEZZA, ALTEZZA = 1024, 768
NOME = "Le spartelle"
PROGRAMMA = r"C:\Program Files\Le spartelle\spartelle.exe"
ATTESA = 20.0

STRUMENTI = {"wine": "wine64", "wineserver": "wine64", "Xvfb": "xvfb", "xdotool": "xdotool",
             "import": "imagemagick", "convert": "imagemagick", "tesseract": "tesseract-ocr",
             "pulseaudio": "pulseaudio", "parec": "pulseaudio-utils"}


def twip(*v):
    """Twips to pixels at 96 dots per inch."""
    return tuple(round(x / 15) for x in v)


# The designed places of what the test clicks or reads, in twips within
# the window's client area (below the menu bar on the exercise screens).
AVVIO = twip(2415, 4995, 4425, 1425)
MENU = {"Form1": twip(480, 240, 3240, 840), "Form2": twip(480, 1320, 3240, 840),
        "Form3": twip(480, 2400, 3240, 840), "Form4": twip(480, 3600, 3240, 840),
        "Form5": twip(3960, 240, 3240, 840)}
ESCI_MENU = twip(3000, 5640, 3255, 735)
VOLTO = twip(7200, 360, 975, 855)
ESATTI = twip(7665, 1320, 975, 615)
ERRATI = twip(7650, 1815, 855, 615)


class Rett:
    """A place on the screen, as figure.Figure wants it."""

    def __init__(self, rett):
        self.rett = rett


def passo(msg):
    print(f"[{time.strftime('%H:%M:%S')}] {msg}", flush=True)


# -- OCR ----------------------------------------------------------------------
# The brightest channel under which a pixel counts as part of a black text.
SCURO = 110


def parole(env, img, rett, psm=11, cifre=False, fattore=3):
    """The words tesseract reads in a part of the screen, each with its
    place on the screen: [(text, (x, y, w, h))]. The part is enlarged
    (three times unless told): the screens' smaller texts are 11 pixels
    high."""
    x0, y0, w, h = rett
    # Every text the test reads is black, on backgrounds of every colour:
    # the dark pixels alone, black on white, whatever the colour around.
    scuri = img[y0:y0 + h, x0:x0 + w].max(axis=2) < SCURO
    ritaglio = np.ascontiguousarray(np.where(scuri, 0, 255).astype(np.uint8))
    png = subprocess.run(["convert", "-size", f"{w}x{h}", "-depth", "8", "gray:-",
                          "-resize", f"{fattore * 100}%", "png:-"], input=ritaglio.tobytes(), env=env,
                         capture_output=True, check=True).stdout
    argomenti = ["tesseract", "stdin", "stdout", "-l", "ita", "--psm", str(psm)]
    if cifre:
        argomenti += ["-c", "tessedit_char_whitelist=0123456789"]
    # One thread: tesseract's own threads only slow a small picture down.
    tsv = subprocess.run(argomenti + ["tsv"], input=png, env={**env, "OMP_THREAD_LIMIT": "1"},
                         capture_output=True, check=True).stdout
    trovate = []
    for riga in tsv.decode("utf-8", "replace").splitlines()[1:]:
        campi = riga.split("\t")
        if len(campi) == 12 and campi[11].strip():
            px, py, pw, ph = (int(v) // fattore for v in campi[6:10])
            trovate.append((campi[11].strip(), (x0 + px, y0 + py, pw, ph)))
    return trovate


def testo(env, img, rett, **kw):
    return " ".join(p for p, _ in parole(env, img, rett, **kw))


# -- the program under Wine -------------------------------------------------------
class Wine:
    def __init__(self, sessione, prefisso):
        self.s = sessione
        self.prefisso = prefisso
        # Wine keeps its server's socket folder under TMPDIR, and a server
        # that is killed leaves it there: the test's own folder holds it.
        self.temporanea = prefisso + "-tmp"
        os.makedirs(self.temporanea, exist_ok=True)
        self.env = sessione.ambiente(WINEPREFIX=prefisso, TMPDIR=self.temporanea, WINEDEBUG="-all", WINEARCH="win64",
                                     # No offer to download Mono or Gecko into the fresh prefix, and no
                                     # Linux menu entries made from the Start menu's.
                                     WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")

    def esegui(self, *argomenti, attesa=300):
        r = subprocess.run(["wine", *argomenti], env=self.env, capture_output=True, timeout=attesa)
        return r.returncode

    def aspetta_server(self, attesa=300):
        try:
            subprocess.run(["wineserver", "-w"], env=self.env, timeout=attesa, check=False)
        except subprocess.TimeoutExpired:
            # Say what kept the prefix's server up, instead of a traceback.
            vivi = subprocess.run(["ps", "-eo", "pid,etimes,args"], capture_output=True, text=True).stdout
            vivi = [r for r in vivi.splitlines() if re.search(r"\.exe|wine", r, re.IGNORECASE)]
            raise Fallito(f"Wine's programs were still running after {attesa} s:\n  " + "\n  ".join(vivi))

    def prepara(self):
        """A fresh prefix. Two settings make Wine's windows behave as on a
        desk: unmanaged windows (otherwise clicks on message boxes act late
        or get lost), and Wine's own fonts in the prefix's Fonts folder
        (otherwise message boxes and menus fall back to a serif)."""
        shutil.rmtree(self.prefisso, ignore_errors=True)
        subprocess.run(["wineboot", "--init"], env=self.env, capture_output=True, timeout=300, check=True)
        self.aspetta_server()
        self.esegui("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/t", "REG_SZ", "/d", "N",
                    "/f")
        caratteri = os.path.join(self.prefisso, "drive_c", "windows", "Fonts")
        os.makedirs(caratteri, exist_ok=True)
        origine = self.cartella_font_wine()
        for nome in os.listdir(origine):
            shutil.copy(os.path.join(origine, nome), caratteri)
        self.aspetta_server()

    @staticmethod
    def cartella_font_wine():
        r = subprocess.run(["dpkg", "-L", "fonts-wine"], capture_output=True, text=True)
        for riga in r.stdout.splitlines():
            if riga.rstrip("/").endswith("/fonts") and os.path.isdir(riga) and os.listdir(riga):
                return riga
        raise Fallito("Wine's fonts are not installed (fonts-wine)")

    def unix(self, percorso_windows):
        """A path on the prefix's drive C."""
        assert percorso_windows[:3].upper() == "C:\\"
        return os.path.join(self.prefisso, "drive_c", *percorso_windows[3:].split("\\"))


def fotografia_del_prefisso(radice):
    """Every file and folder under the prefix's drive C and its registry
    files' text that names the program."""
    voci = set()
    for cartella, sotto, nomi in os.walk(os.path.join(radice, "drive_c")):
        for n in sotto + nomi:
            voci.add(os.path.relpath(os.path.join(cartella, n), radice))
    return voci


def registro_nomina(radice):
    """The lines of the prefix's registry that name the program (Wine's own
    notes of the test's sound server, named after the test, aside)."""
    trovate = []
    for nome in ("system.reg", "user.reg", "userdef.reg"):
        p = os.path.join(radice, nome)
        if os.path.exists(p):
            with open(p, encoding="utf-8", errors="replace") as f:
                trovate += [f"{nome}: {r.strip()}" for r in f if re.search(r"le ?spartelle", r, re.IGNORECASE)]
    return trovate


class Partita:
    """The installed program played as a child plays it."""

    def __init__(self, sessione, wine, sorgenti, lavoro):
        self.s = sessione
        self.w = wine
        self.env = wine.env
        self.sorgenti = sorgenti
        self.contenuti = os.path.join(sorgenti, "content")
        self.lavoro = lavoro
        self.schermate = os.path.join(lavoro, "schermate")
        os.makedirs(self.schermate, exist_ok=True)
        self.volti = {n: immagine_xpm(self.env, os.path.join(sorgenti, "risorse", f"faccia_{n}.xpm"))
                      for n in ("ride", "triste")}
        self.lista = leggi_lista(os.path.join(self.contenuti, "parti", "lista.txt"))
        self.barra = 0  # the height of an exercise screen's menu bar, once seen
        self.ultimo_clic = 0.0

    # -- eyes and hands --------------------------------------------------
    def foto(self, nome=None):
        png = os.path.join(self.schermate, nome + ".png") if nome else None
        return schermata(self.env, LARGHEZZA, ALTEZZA, png)

    def clic(self, x, y):
        # More than the double-click interval after the click before.
        attesa = self.ultimo_clic + 0.6 - time.monotonic()
        if attesa > 0:
            time.sleep(attesa)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], env=self.env, check=True)
        subprocess.run(["xdotool", "click", "1"], env=self.env, check=True)
        self.ultimo_clic = time.monotonic()

    def clic_su(self, rett, barra=True):
        x, y, w, h = rett
        self.clic(x + w // 2, y + h // 2 + (self.barra if barra else 0))

    def scrivi_in(self, casella, valore):
        """Clicks the box, empties it, types the value and presses Enter."""
        self.clic_su(casella)
        time.sleep(0.2)
        subprocess.run(["xdotool", "key", "--delay", "60", "End", *["BackSpace"] * 6], env=self.env, check=True)
        subprocess.run(["xdotool", "type", "--delay", "60", str(valore)], env=self.env, check=True)
        subprocess.run(["xdotool", "key", "--delay", "60", "Return"], env=self.env, check=True)

    def aspetta(self, condizione, che_cosa, attesa=ATTESA):
        scadenza = time.monotonic() + attesa
        while True:
            img = self.foto()
            esito = condizione(img)
            # A condition may give back the screenshot it was met on.
            if isinstance(esito, np.ndarray) or esito:
                return esito
            if time.monotonic() > scadenza:
                self.foto("fallito")
                raise Fallito(f"timed out waiting for {che_cosa} (the screen is in schermate/fallito.png)")
            time.sleep(0.3)

    def vede(self, img, rett, attesi):
        t = testo(self.env, img, rett)
        return all(re.search(a, t, re.IGNORECASE) for a in attesi) and t

    def in_barra(self, r, bordo=0):
        """A designed place on the screen; with bordo, that much inside it,
        off a label's border lines, which OCR would take for letters."""
        x, y, w, h = r
        return x + bordo, y + self.barra + bordo, w - 2 * bordo, h - 2 * bordo

    # -- the frame ------------------------------------------------------------
    def trova_barra(self, img):
        """The menu bar's height: the rows at the top, down to where the
        screen's background starts, seen in a column that nothing else on
        any exercise screen crosses."""
        x = 620
        fondo = colore(img, x, 400)
        for y in range(8, 60):
            if colore(img, x, y) == fondo and colore(img, x, y + 1) == fondo:
                return y
        raise Fallito("no menu bar found at the top of the exercise screen")

    def volto(self, img):
        r = self.in_barra(VOLTO)
        x, y, w, h = r
        sfondo = colore(img, x - 4, y + h // 2)
        d = {n: distanza(img, r, come_appare(rgba, w, h, sfondo)) for n, rgba in self.volti.items()}
        return min(d, key=d.get), d

    def conti(self, img):
        def uno(r):
            # Under Wine the counts are drawn in a serif face, whose 0 and 1
            # OCR may take for letters.
            t = testo(self.env, img, self.in_barra(r), psm=7).translate(str.maketrans("oOQDlI|", "0000111"))
            if not t.isdigit():
                t = testo(self.env, img, self.in_barra(r), psm=10, cifre=True)
            return int(t) if t.isdigit() else None
        return uno(ESATTI), uno(ERRATI)

    def dopo_risposta(self, giusta, prima, che_cosa):
        """The face and the counts after an answer: the laughing face and
        one more right, or the sad face and one more wrong."""
        attesi = (prima[0] + 1, prima[1]) if giusta else (prima[0], prima[1] + 1)
        faccia = "ride" if giusta else "triste"

        def c(img):
            v, _ = self.volto(img)
            return v == faccia and self.conti(img) == attesi and img
        img = self.aspetta(c, f"{faccia} face and counts {attesi} after {che_cosa}")
        return img, attesi

    # -- screens -----------------------------------------------------------------
    def titolo(self):
        self.aspetta(lambda img: self.vede(img, (0, 0, 634, 300), ["Spartelle"]), "the title screen", 60)
        self.foto("titolo")

    def al_menu(self, clic):
        clic()
        img = self.aspetta(lambda img: self.vede(img, (0, 0, 634, 440), ["scopri", "osserva", "parole",
                                                                           "colora", "trova"]), "the menu")
        return img

    def esercizio(self, nome):
        passo(f"{nome}: from the menu")
        self.clic_su(MENU[nome], barra=False)

        def entrato(img):
            t = testo(self.env, img, (0, 0, 634, 40))
            return re.search("Azzera", t) and re.search("Esci", t) and img
        img = self.aspetta(entrato, f"the exercise screen {nome}")
        if not self.barra:
            self.barra = self.trova_barra(img)
            passo(f"the menu bar is {self.barra} pixels high")
        img = self.aspetta(lambda i: self.volto(i)[0] == "triste" and self.conti(i) == (0, 0) and i,
                           "the sad face and counts 0, 0 on entry")
        getattr(self, "gioca_" + nome.lower())(img)
        self.foto(nome.lower())
        self.esci_da_esercizio()

    def clic_in_barra(self, parola):
        img = self.foto()
        for p, r in parole(self.env, img, (0, 0, 634, max(self.barra, 20))):
            if p.startswith(parola):
                x, y, w, h = r
                self.clic(x + w // 2, y + h // 2)
                return
        raise Fallito(f"no {parola!r} in the menu bar")

    def rispondi_si(self, domanda):
        """The message box with that question, answered «Sì»: the nearest
        «Sì» below the question (the screen behind may show a «sì» too)."""
        def trovata(img):
            voci = parole(self.env, img, (0, 0, LARGHEZZA, ALTEZZA))
            dove = [r for p, r in voci if re.search(domanda, p, re.IGNORECASE)]
            if not dove:
                return None
            qx, qy = dove[0][0], dove[0][1]
            # The box's own buttons stand under the question, not the
            # screen's «sì» beside the box.
            sotto = [(p, r) for p, r in voci if qy < r[1] < qy + 120 and abs(r[0] - qx) < 200]
            si = [r for p, r in sotto if re.fullmatch(r"s[iìí]", p, re.IGNORECASE)]
            if si:
                return min(si, key=lambda r: abs(r[0] - qx))
            # «Sì» has the focus, and the program's thick frame around it
            # may hide its word from tesseract: with the box's «No» read,
            # Enter answers «Sì», the default.
            return "invio" if any(re.fullmatch(r"no", p, re.IGNORECASE) for p, _ in sotto) else None
        dove = self.aspetta(trovata, f"the question {domanda!r}")
        self.foto("domanda_" + re.sub(r"\W+", "_", domanda).strip("_"))
        if dove == "invio":
            subprocess.run(["xdotool", "key", "Return"], env=self.env, check=True)
            return
        x, y, w, h = dove
        self.clic(x + w // 2, y + h // 2)

    def esci_da_esercizio(self):
        self.clic_in_barra("Esci")
        self.al_menu(lambda: self.rispondi_si("tornare"))

    # -- the five exercises --------------------------------------------------------
    def gioca_form1(self, img):
        figura = Figure(self.env, self.contenuti, self.foto).quale(Rett(self.in_barra(twip(2280, 240, 4005, 4005))),
                                                                    "sino")
        si, no = twip(1320, 4440, 1815, 1335), twip(4800, 4440, 1815, 1335)
        giusto, sbagliato = (si, no) if figura.startswith("s") else (no, si)
        passo(f"Form1 shows {figura}")
        self.clic_su(sbagliato)
        _, conti = self.dopo_risposta(False, (0, 0), "the wrong button")
        self.clic_su(giusto)
        self.dopo_risposta(True, conti, "the right button")

    def due_caselle(self, casella1, casella2, n, d, conti):
        """The two-box flow: a wrong denominator first, then the right one."""
        self.scrivi_in(casella1, n)
        time.sleep(0.5)
        self.scrivi_in(casella2, d + 1)
        _, conti = self.dopo_risposta(False, conti, f"the denominator {d + 1} for {n}/{d}")
        self.scrivi_in(casella2, d)
        return self.dopo_risposta(True, conti, f"{n}/{d}")

    def gioca_form2(self, img):
        figura = Figure(self.env, self.contenuti, self.foto).quale(Rett(self.in_barra(twip(240, 120, 4005, 4005))),
                                                                    "parti")
        n, d = self.lista[int(figura.split(".")[0])]
        passo(f"Form2 shows {figura}: {n}/{d}")
        self.due_caselle(twip(5160, 1320, 975, 735), twip(5160, 2520, 975, 735), n, d, (0, 0))

    def nome_frazione(self, rett, denominatori):
        """The fraction named in a label, read by OCR and taken as the
        nearest of the names that can be asked."""
        nomi = {}
        for d in denominatori:
            for n in range(1, d + 1):
                nomi[("un " if n == 1 else NUMERI[n] + " ") + ORDINALI[d] + ("o" if n == 1 else "i")] = (n, d)

        def letto(img):
            t = testo(self.env, img, self.in_barra(rett, bordo=4), psm=7).lower()
            vicino = difflib.get_close_matches(re.sub(r"\s+", " ", t), nomi, n=1, cutoff=0.6)
            if vicino:
                passo(f"read {t!r}: {vicino[0]}")
                return nomi[vicino[0]]
            return None
        return self.aspetta(letto, "a fraction name")

    def gioca_form3(self, img):
        n, d = self.nome_frazione(twip(240, 480, 6375, 855), range(1, 21))
        self.due_caselle(twip(2520, 1920, 975, 735), twip(2520, 3120, 975, 735), n, d, (0, 0))

    def gioca_form4(self, img):
        n, d = self.nome_frazione(twip(240, 480, 6015, 855), range(2, 10))
        conferma = twip(4440, 3840, 1695, 735)
        # Nothing coloured is never the answer: the wrong sequence.
        self.clic_su(conferma)
        _, conti = self.dopo_risposta(False, (0, 0), "confirming no coloured cell")
        for x, y in CELLE[d][:n]:
            self.clic(*self.cella(x, y))
        self.clic_su(conferma)
        time.sleep(0.5)
        self.scrivi_in(twip(4920, 1440, 975, 735), n)
        time.sleep(0.5)
        self.scrivi_in(twip(4920, 2640, 975, 735), d)
        self.dopo_risposta(True, conti, f"{n} cells and {n}/{d}")

    def cella(self, x, y):
        # Cells lie in a frame at 360, 1440; each is 855 twips a side (1335 in halves).
        lato = 1335 if (x, y) in CELLE[2] else 855
        cx, cy = twip(360 + x + lato // 2, 1440 + y + lato // 2)
        return cx, cy + self.barra

    def gioca_form5(self, img):
        domanda = twip(360, 2400, 4215, 975)
        # OCR may take the slash for a letter or a stroke («7I7», «7|7»,
        # «7l7») or for a digit («717»), and may glue «di» to a number: a
        # question the screen can ask is looked for with any such stand-in
        # in the slash's place, then with any one character of the figures
        # before «di» standing for it, at a few enlargements.
        def domande(letto):
            letto = re.sub(r"[Il|!\\(){}\[\]]", "/", letto)
            m = re.search(r"(\d+)\s*/+\s*(\d+)\s*d\s*[il1/]\s*(\d+)", letto)
            if m:
                yield tuple(map(int, m.groups()))
            m = re.search(r"(\d{3,4})\s*d\s*[il1/]\s*(\d+)", letto)
            if m:
                t, intero = m.group(1), int(m.group(2))
                for i in range(1, len(t) - 1):
                    yield int(t[:i]), int(t[i + 1:]), intero

        letture, trovate = [], []
        for fattore in (3, 4, 2, 5):
            letto = testo(self.env, img, self.in_barra(domanda, bordo=4), psm=7, fattore=fattore)
            letture.append(letto)
            trovate = [(n, d, intero) for n, d, intero in domande(letto)
                       if 2 <= d <= 10 and 1 <= n <= d and intero % d == 0 and 2 <= intero <= 100]
            if trovate:
                break
        if not trovate:
            raise Fallito(f"Form5: no question the screen asks in {letture}")
        n, d, intero = trovate[0]
        giusto = intero // d * n
        passo(f"Form5 asks {n}/{d} di {intero}: {giusto}")
        casella = twip(4680, 2400, 1215, 975)
        self.scrivi_in(casella, giusto + 1)
        _, conti = self.dopo_risposta(False, (0, 0), f"{giusto + 1}")
        self.scrivi_in(casella, giusto)
        self.dopo_risposta(True, conti, f"{giusto}")


# Left and top of the cells inside the frame of each denominator, in twips,
# in the order they are coloured.
CELLE = {
    2: [(720, 960), (2040, 960)],
    3: [(480, 1080), (1320, 1080), (2160, 1080)],
    4: [(840, 720), (1680, 720), (840, 1560), (1680, 1560)],
    5: [(600, 720), (1440, 720), (2280, 720), (1080, 1560), (1920, 1560)],
    6: [(x, y) for y in (720, 1560) for x in (600, 1440, 2280)],
    7: [(x, y) for y in (360, 1200) for x in (600, 1440, 2280)] + [(1440, 2040)],
    8: [(x, y) for y in (360, 1200) for x in (600, 1440, 2280)] + [(1080, 2040), (1920, 2040)],
    9: [(x, y) for y in (360, 1200, 2040) for x in (600, 1440, 2280)],
}


def installa(wine, installatore):
    passo("silent install into a fresh prefix")
    prima = fotografia_del_prefisso(wine.prefisso)
    esito = wine.esegui(installatore, "/S")
    wine.aspetta_server()
    if esito != 0:
        raise Fallito(f"the installer ended with {esito}")
    programma = wine.unix(PROGRAMMA)
    if not os.path.isfile(programma):
        raise Fallito(f"no {PROGRAMMA} after the install")
    voci = wine.unix(r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Le spartelle")
    trovate = sorted(os.listdir(voci)) if os.path.isdir(voci) else []
    for attesa in ("Le spartelle.lnk", "Ingrandita, per la LIM e gli schermi grandi.lnk",
                   "Guida per gli insegnanti.lnk"):
        if attesa not in trovate:
            raise Fallito(f"the Start menu holds {trovate}, not {attesa!r}")
    cartella = os.path.dirname(programma)
    for parte in ("Qt6Core.dll", "spartelle_suono.dll", "qt.conf", "guida-insegnanti.txt",
                  os.path.join("platforms", "qwindows.dll"), os.path.join("imageformats", "qjpeg.dll"),
                  os.path.join("caratteri", "LiberationSans-Regular.ttf"), os.path.join("suoni", "no.wav"),
                  os.path.join("sino", "s1.jpg"), os.path.join("parti", "lista.txt")):
        if not os.path.isfile(os.path.join(cartella, parte)):
            raise Fallito(f"the install lacks {parte}")
    return prima


def disinstalla(wine, prima):
    passo("silent uninstall")
    disinstalla_exe = ntpath.join(ntpath.dirname(PROGRAMMA), "Disinstalla.exe")
    esito = wine.esegui(disinstalla_exe, "/S")
    # The uninstaller copies itself aside and runs from there: wait for it.
    wine.aspetta_server()
    rimasti = sorted(v for v in fotografia_del_prefisso(wine.prefisso) - prima
                     if "spartelle" in v.lower() or "Disinstalla" in v)
    nel_registro = registro_nomina(wine.prefisso)
    if rimasti or nel_registro or esito != 0:
        raise Fallito(f"the uninstaller ended with {esito}, leaving behind {rimasti + nel_registro}")


def avvia(sessione, wine, *argomenti):
    return sessione.avvia("spartelle", ["wine", PROGRAMMA, *argomenti], env=wine.env)


def partita(sessione, wine, sorgenti, lavoro):
    p = Partita(sessione, wine, sorgenti, lavoro)
    passo("start the installed program")
    programma = avvia(sessione, wine)
    p.titolo()
    p.al_menu(lambda: p.clic_su(AVVIO, barra=False))
    p.foto("menu")
    for nome in ("Form1", "Form2", "Form3", "Form4", "Form5"):
        p.esercizio(nome)
    passo("«Esci», then «Sì»")
    p.clic_su(ESCI_MENU, barra=False)
    p.rispondi_si("uscire")
    try:
        esito = programma.wait(timeout=ATTESA)
    except subprocess.TimeoutExpired:
        raise Fallito("the program is still running after «Esci» and «Sì»")
    if esito != 0:
        raise Fallito(f"the program ended with {esito}")
    passo("the program ended with 0")


def suono(sessione, wine, sorgenti, lavoro):
    """A right answer on the first exercise, heard at the null sink."""
    p = Partita(sessione, wine, sorgenti, lavoro)
    orecchio = Orecchio(sessione, os.path.join(sorgenti, "content", "suoni"), SINK)
    avvia(sessione, wine)
    p.titolo()
    p.al_menu(lambda: p.clic_su(AVVIO, barra=False))
    p.clic_su(MENU["Form1"], barra=False)
    img = p.aspetta(lambda i: re.search("Esci", testo(p.env, i, (0, 0, 634, 40))) and i, "Form1")
    p.barra = p.trova_barra(img)
    figura = Figure(p.env, p.contenuti, p.foto).quale(Rett(p.in_barra(twip(2280, 240, 4005, 4005))), "sino")
    si, no = twip(1320, 4440, 1815, 1335), twip(4800, 4440, 1815, 1335)
    # The first sound loads the player; a moment for it, as for a child.
    time.sleep(2)
    for giusta, bottone in ((False, no if figura.startswith("s") else si), (True, si if figura.startswith("s") else no)):
        segno = orecchio.segna()
        p.clic_su(bottone)
        nome, quanto, durata = orecchio.ascolta(segno, attesa=8.0)
        attesi = ("si1.wav", "si2.wav", "si3.wav", "si4.wav") if giusta else ("no.wav",)
        passo(f"{'right' if giusta else 'wrong'} answer: heard {nome} ({quanto:.2f}, {durata:.2f} s)")
        if nome not in attesi:
            raise Fallito(f"a {'right' if giusta else 'wrong'} answer should sound like {attesi}, "
                          f"the sink heard {nome} (correlation {quanto:.2f})")


# -- display scaling ---------------------------------------------------------------
# The dots per inch Windows' display settings give for 125 % and 150 %.
SCALE = (120, 144)


def righe_del_riquadro(env, img, fattore=2):
    """The information box's text as OCR reads it, as rows of the screen
    from its third line down: [(top, words)]. The box is found by its third
    line's first word; its title bar and the hyphens of its second line lie
    above."""
    voci = parole(env, img, (0, 0, LARGHEZZA, ALTEZZA), psm=11, fattore=fattore)
    inizio = [r for p, r in voci if p.startswith("Software")]
    if not inizio:
        return None
    x0, y0, _, alta = inizio[0]
    # Specks OCR takes for punctuation, well under a letter's height, make
    # no row; a word belongs to the row whose middle its own middle is near.
    vicine = sorted((r[1] + r[3] / 2, r[0], p) for p, r in voci
                    if -40 < r[0] - x0 < 800 and -alta < r[1] - y0 < 120 and r[3] > alta / 3)
    righe = []
    for y, x, p in vicine:
        if righe and abs(y - righe[-1][0]) <= alta / 2:
            righe[-1][1].append((x, p))
        else:
            righe.append((y, [(x, p)]))
    return [(y, " ".join(p for _, p in sorted(parole_riga))) for y, parole_riga in righe]


def scale(sessione, wine, sorgenti, lavoro):
    """At 125 % and 150 % display scaling: the fitted start covers the
    whole screen, to its last row and column, and the information box
    keeps each of its lines on one line."""
    for dpi in SCALE:
        passo(f"{dpi} dpi")
        wine.esegui("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d",
                    str(dpi), "/f")
        wine.aspetta_server()
        p = Partita(sessione, wine, sorgenti, os.path.join(lavoro, str(dpi)))

        for argomenti in (["--ingrandita"], []):
            quale = "the fitted start" if argomenti else "the plain start"
            programma = avvia(sessione, wine, *argomenti)
            # The title screen on show: the screen's middle no longer the
            # bare screen's black.
            p.aspetta(lambda img: img[ALTEZZA // 2 - 50:ALTEZZA // 2 + 50, LARGHEZZA // 2].max() > 0,
                      f"the title screen of {quale}")
            time.sleep(3)
            nome = "ingrandita" if argomenti else "normale"
            img = p.foto(nome)
            sessione.ferma(programma)
            wine.esegui("taskkill", "/F", "/IM", "spartelle.exe")
            wine.aspetta_server()
            bordi = {"bottom row": img[-1, :], "right column": img[:, -1], "top row": img[0, :],
                     "left column": img[:, 0]}
            neri = {n: int((b.max(axis=1) == 0).sum()) for n, b in bordi.items()}
            if any(neri.values()):
                raise Fallito(f"at {dpi} dpi {quale} leaves black pixels at the screen's edges: {neri} "
                              f"(schermate/{nome}.png)")
            passo(f"{quale} covers the screen to its edges")

        # The plain start, every designed place that much larger.
        def scalato(r):
            return tuple(round(v * dpi / 96) for v in r)
        programma = avvia(sessione, wine)
        p.aspetta(lambda img: p.vede(img, (0, 0, LARGHEZZA, 400), ["Spartelle"]), "the title screen", 60)
        p.clic_su(scalato(AVVIO), barra=False)
        p.aspetta(lambda img: p.vede(img, (0, 0, LARGHEZZA, ALTEZZA), ["scopri", "osserva"]), "the menu")
        p.clic_su(scalato(MENU["Form1"]), barra=False)
        # «Informazioni» stands between «conteggio» and «Esci» in the menu
        # bar, whose small font OCR reads less well at this scale than the
        # two words around it.
        def barra(img):
            voci = {t: r for t, r in parole(p.env, img, (0, 0, LARGHEZZA, 40))}
            return ("conteggio" in voci and "Esci" in voci) and voci
        voci = p.aspetta(barra, "Form1's menu bar")
        prima, dopo = voci["conteggio"], voci["Esci"]
        p.clic((prima[0] + prima[2] + dopo[0]) // 2, dopo[1] + dopo[3] // 2)
        img = p.aspetta(lambda img: righe_del_riquadro(p.env, img) and img, "the information box")
        p.foto("informazioni")
        sessione.ferma(programma)
        wine.esegui("taskkill", "/F", "/IM", "spartelle.exe")
        wine.aspetta_server()

        def intere(righe):
            """The third line whole on one row, the fourth («mail:», which
            OCR may read in capitals at 150 %) on the next, and
            no part of the fourth on a row of its own below it (the box's
            «OK» stands further down)."""
            return (len(righe) >= 2 and re.search(r"4[.,]0\W?$", righe[0][1])
                    and re.match("ma", righe[1][1], re.IGNORECASE)
                    and all(y - righe[1][0] > 1.5 * (righe[1][0] - righe[0][0]) for y, _ in righe[2:]))
        # OCR reads the box's small font at one enlargement or another.
        letture = [righe_del_riquadro(p.env, img, fattore) or [] for fattore in (2, 3)]
        passo(f"the information box reads {[[t for _, t in r] for r in letture]}")
        if not any(intere(r) for r in letture):
            raise Fallito(f"at {dpi} dpi the information box's last two lines are not two whole ones: "
                          f"{letture} (schermate/informazioni.png)")
        passo("the information box keeps each line whole")


# -- the installer -------------------------------------------------------------
CARTELLA_UTENTE = r"C:\users\{utente}\AppData\Local\Programs\Le spartelle"
VOCI_TUTTI = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Le spartelle"
VOCI_UTENTE = r"C:\users\{utente}\AppData\Roaming\Microsoft\Windows\Start Menu\Programs\Le spartelle"
CHIAVE = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\LeSpartelle"
# The installer's own exit codes (packaging/windows/spartelle.nsi).
APERTO_NON_CHIUSO, DA_RIAVVIARE = 4, 3010


def impronte(cartella):
    """Every file under a folder, by its path there, with its bytes' hash."""
    import hashlib
    trovate = {}
    for radice, _, nomi in os.walk(cartella):
        for n in nomi:
            p = os.path.join(radice, n)
            with open(p, "rb") as f:
                trovate[os.path.relpath(p, cartella)] = hashlib.sha256(f.read()).hexdigest()
    return trovate


def come_il_pacchetto(pacchetto, cartella, salvo=()):
    """The installed folder holds the package's files, byte for byte, and
    besides them only the uninstaller; what «salvo» names (changed or added
    by the test) need only be there."""
    atteso, trovato = impronte(pacchetto), impronte(cartella)
    mancanti = sorted(n for n in salvo if n not in trovato)
    diversi = mancanti + sorted(n for n in atteso if n not in salvo and trovato.get(n) != atteso[n])
    in_piu = sorted(set(trovato) - set(atteso) - {"Disinstalla.exe", *salvo})
    if diversi or in_piu:
        raise Fallito(f"the installed folder differs from the package: {diversi[:12]} differ or are missing"
                      f" ({len(diversi)} in all), {in_piu[:12]} are extra")


def collegamento(percorso):
    """The target and the icon a shell link (.lnk) names: its StringData's
    relative path, arguments and icon location, read as the format has
    them."""
    import struct
    with open(percorso, "rb") as f:
        b = f.read()
    if b[:4] != b"\x4c\x00\x00\x00":
        raise Fallito(f"{percorso} is no shell link")
    bandiere = struct.unpack_from("<I", b, 0x14)[0]
    i = 0x4c
    if bandiere & 0x01:  # HasLinkTargetIDList
        i += 2 + struct.unpack_from("<H", b, i)[0]
    if bandiere & 0x02:  # HasLinkInfo
        i += struct.unpack_from("<I", b, i)[0]
    testi = {}
    for bit, nome in ((0x04, "nome"), (0x08, "percorso"), (0x10, "cartella"), (0x20, "argomenti"),
                      (0x40, "icona")):
        if bandiere & bit:
            n = struct.unpack_from("<H", b, i)[0]
            testi[nome] = b[i + 2:i + 2 + 2 * n].decode("utf-16-le").rstrip("\x00")
            i += 2 + 2 * n
    return testi


def registro(wine, radice, valore):
    """A value of the uninstall entry under HKLM or HKCU, or None."""
    r = subprocess.run(["wine", "reg", "query", f"{radice}\\{CHIAVE}", "/v", valore], env=wine.env,
                       capture_output=True, timeout=120)
    for riga in r.stdout.decode("utf-8", "replace").splitlines():
        campi = riga.split(None, 2)
        if len(campi) == 3 and campi[0] == valore:
            return campi[2].strip()
    return None


def risorse(exe, versione):
    """The program's own resources, read back from the .exe: the icon in
    every size Windows asks for, the version, the manifest."""
    elenco = subprocess.run(["wrestool", "-l", exe], capture_output=True, text=True).stdout
    if "IDI_ICON1" not in elenco:
        raise Fallito(f"spartelle.exe has no icon IDI_ICON1 among its resources: {elenco!r}")
    icona = subprocess.run(["wrestool", "-x", "-t", "14", "-n", "IDI_ICON1", exe], capture_output=True).stdout
    lati = set(subprocess.run(["identify", "-format", "%w ", "ico:-"], input=icona, capture_output=True,
                              check=True).stdout.decode().split())
    if not {"16", "20", "24", "32", "40", "48", "64", "96", "128", "256"} <= lati:
        raise Fallito(f"the icon's sizes are {sorted(lati, key=int)}")
    vi = subprocess.run(["wrestool", "-x", "--raw", "-t", "16", exe], capture_output=True).stdout.decode(
        "utf-16-le", "replace")
    for chiave in ("FileVersion", "ProductVersion"):
        m = re.search(chiave + r"\x00+([0-9.]+)", vi)
        if not m or m.group(1) != versione:
            raise Fallito(f"the version information's {chiave} is {m and m.group(1)!r}, not {versione!r}")
    manifesto = subprocess.run(["wrestool", "-x", "--raw", "-t", "24", exe], capture_output=True).stdout.decode(
        "utf-8", "replace")
    for atteso in ("PerMonitorV2", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", 'level="asInvoker"'):
        if atteso not in manifesto:
            raise Fallito(f"the manifest lacks {atteso}: {manifesto!r}")
    passo(f"resources: icon {sorted(lati, key=int)}, version {versione}, manifest")


def voci_del_menu(wine, voci, cartella):
    """The three Start-menu entries, the program's two with its icon."""
    dove = wine.unix(voci)
    trovate = sorted(os.listdir(dove)) if os.path.isdir(dove) else []
    attese = {"Le spartelle.lnk": "", "Ingrandita, per la LIM e gli schermi grandi.lnk": "--ingrandita",
              "Guida per gli insegnanti.lnk": None}
    if sorted(attese) != trovate:
        raise Fallito(f"the Start menu folder {voci} holds {trovate}")
    for nome, argomenti in attese.items():
        t = collegamento(os.path.join(dove, nome))
        if argomenti is None:
            continue
        icona = t.get("icona", "")
        if ntpath.normcase(icona) != ntpath.normcase(ntpath.join(cartella, "spartelle.exe")):
            raise Fallito(f"{nome} carries the icon {icona!r}, not the program's")
        if t.get("argomenti", "") != argomenti:
            raise Fallito(f"{nome} starts the program with {t.get('argomenti')!r}")


# A file held open by another program, sharing nothing, for a minute: what
# the uninstaller cannot remove now.
TIENI_C = r"""
#include <windows.h>
int wmain(int argc, wchar_t **argv)
{
    if (argc < 2 || CreateFileW(argv[1], GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL) == INVALID_HANDLE_VALUE)
        return 1;
    Sleep(60000);
    return 0;
}
"""


class Installazioni:
    """The installer and the uninstaller with the program open."""

    def __init__(self, sessione, wine, installatore, pacchetto, sorgenti, lavoro):
        self.s, self.w, self.installatore, self.pacchetto = sessione, wine, installatore, pacchetto
        self.p = Partita(sessione, wine, sorgenti, lavoro)
        self.utente = os.environ.get("USER") or subprocess.run(["id", "-un"], capture_output=True,
                                                                text=True).stdout.strip()
        self.cartella = PROGRAMMA.rsplit("\\", 1)[0]

    def esegui(self, *argomenti):
        # Not wineserver -w: the program may be open on purpose.
        return self.w.esegui(*argomenti)

    def installa(self, *switch):
        return self.esegui(self.installatore, "/S", *switch)

    def disinstalla(self, cartella, *switch, aspettando=True, server=True):
        """The uninstaller, silent. Run as a user runs it, it hands over to a
        copy of itself and ends at once; «aspettando», it is run the way that
        copy is (from elsewhere, with «_?=»), so its exit code is the one the
        uninstall ends with."""
        exe = ntpath.join(cartella, "Disinstalla.exe")
        if not aspettando:
            esito = self.esegui(exe, "/S", *switch)
            # The copy it hands over to: waited for with the server, once the
            # program it closes is gone.
            if server:
                self.w.aspetta_server()
            return esito
        copia = os.path.join(self.w.temporanea, "disinstalla-copia.exe")
        if " " in copia:
            raise Fallito(f"the work folder's path has a blank: {copia}")
        shutil.copy(self.w.unix(exe), copia)
        try:
            # «_?=» takes the rest of the line, blanks and all, unquoted:
            # through cmd, which hands its line over as it is.
            return self.esegui("cmd", "/c", " ".join([copia, "/S", *switch, "_?=" + cartella]))
        finally:
            os.remove(copia)

    def aperto(self, *argomenti, exe=PROGRAMMA):
        """The program open on its title screen."""
        p = self.s.avvia("spartelle", ["wine", exe, *argomenti], env=self.w.env)
        self.p.titolo()
        return p

    def deve_finire(self, p, perche):
        try:
            p.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Fallito(f"the program is still open after {perche}")

    def rimasti(self, prima):
        return sorted(v for v in fotografia_del_prefisso(self.w.prefisso) - prima
                      if re.search(r"spartelle|disinstalla|~nsu", v, re.IGNORECASE))

    def opzione_sbagliata(self):
        """A mistyped option, as a zip user may add one: a box with the text
        the terminal gets on Linux, and exit code 2."""
        passo("a mistyped option: a message box, exit code 2")
        p = self.s.avvia("sbagliata", ["wine", PROGRAMMA, "--ingradita"], env=self.w.env)
        # The line Linux prints on the terminal, read back whole (the box
        # wraps it, and OCR may take a bracket for a brace).
        atteso = "le-spartelle: opzione sconosciuta «--ingradita» (le-spartelle --help elenca le opzioni)"

        def letto(img):
            t = testo(self.w.env, img, (112, 284, 800, 200), psm=6, fattore=2)
            simile = difflib.SequenceMatcher(None, re.sub(r"\s+", "", t), re.sub(r"\s+", "", atteso)).ratio()
            return simile > 0.9 and t
        passo(f"the box reads {self.p.aspetta(letto, 'the box about the mistyped option')!r}")
        self.p.foto("opzione_sbagliata")
        subprocess.run(["xdotool", "key", "Return"], env=self.w.env, check=True)
        try:
            esito = p.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Fallito("the program is still open after its box about a mistyped option was closed")
        if esito != 2:
            raise Fallito(f"a mistyped option ended with {esito}, not 2")

    def tutto(self, versione):
        risorse(os.path.join(self.pacchetto, "spartelle.exe"), versione)
        prima = fotografia_del_prefisso(self.w.prefisso)
        cartella_unix = self.w.unix(self.cartella)

        passo("silent install, for all users (the administrator's default)")
        if self.installa() != 0:
            raise Fallito("the silent install did not end with 0")
        come_il_pacchetto(self.pacchetto, cartella_unix)
        voci_del_menu(self.w, VOCI_TUTTI, self.cartella)
        dimensione = registro(self.w, "HKLM", "EstimatedSize")
        if not dimensione or int(dimensione, 16) < 10000:
            raise Fallito(f"the list of programs gives the size {dimensione!r}")
        self.opzione_sbagliata()

        passo("silent reinstall over the open program, one of its DLLs changed")
        with open(os.path.join(cartella_unix, "Qt6Core.dll"), "ab") as f:
            f.write(b"cambiato")
        programma = self.aperto()
        if self.installa() != 0:
            raise Fallito("the silent reinstall over the open program did not end with 0")
        self.deve_finire(programma, "a silent reinstall")
        come_il_pacchetto(self.pacchetto, cartella_unix)

        passo("a copy the installer cannot close: no file written, its own exit code")
        altro = ntpath.join(self.cartella, "altro.exe")
        shutil.copy(os.path.join(cartella_unix, "spartelle.exe"), self.w.unix(altro))
        guida = os.path.join(cartella_unix, "guida-insegnanti.txt")
        with open(guida, "ab") as f:
            f.write(b"cambiato")
        tenace = self.aperto(exe=altro)
        esito = self.installa()
        if esito != APERTO_NON_CHIUSO:
            raise Fallito(f"the install beside a copy it cannot close ended with {esito}")
        with open(guida, "rb") as f:
            if not f.read().endswith(b"cambiato"):
                raise Fallito("the install that could not close the program wrote files all the same")
        esito = self.disinstalla(self.cartella)
        if esito != APERTO_NON_CHIUSO:
            raise Fallito(f"the uninstall beside a copy it cannot close ended with {esito}")
        come_il_pacchetto(self.pacchetto, cartella_unix, salvo={"altro.exe", "guida-insegnanti.txt"})
        self.s.ferma(tenace)
        self.esegui("taskkill", "/F", "/IM", "altro.exe")
        os.remove(self.w.unix(altro))

        passo("silent uninstall of the open program")
        programma = self.aperto()
        self.disinstalla(self.cartella, aspettando=False, server=False)
        # The program first: it is what the uninstaller's copy must close.
        self.deve_finire(programma, "a silent uninstall")
        self.w.aspetta_server()
        rimasti = self.rimasti(prima)
        if rimasti or registro_nomina(self.w.prefisso):
            raise Fallito(f"the uninstall of the open program left {rimasti + registro_nomina(self.w.prefisso)}")

        passo("a file held by another program: removed at the next start, and said so")
        if self.installa() != 0:
            raise Fallito("the silent install did not end with 0")
        sorgente = os.path.join(self.w.temporanea, "tieni.c")
        tieni = os.path.join(self.w.temporanea, "tieni.exe")
        with open(sorgente, "w") as f:
            f.write(TIENI_C)
        subprocess.run(["x86_64-w64-mingw32-gcc-posix", "-municode", "-o", tieni, sorgente], check=True)
        tenuto = ntpath.join(self.cartella, "guida-insegnanti.txt")
        tiene = self.s.avvia("tieni", ["wine", tieni, tenuto], env=self.w.env)
        # A moment to open it; that it held the file shows in what is left.
        time.sleep(3)
        if tiene.poll() is not None:
            raise Fallito("the file could not be held open")
        esito = self.disinstalla(self.cartella)
        # Wine hands the exit code to Linux in its low eight bits.
        if esito != DA_RIAVVIARE % 256:
            raise Fallito(f"the uninstall with a file in use ended with {esito}, not {DA_RIAVVIARE}")
        resta = sorted(os.listdir(cartella_unix)) if os.path.isdir(cartella_unix) else []
        if resta != ["guida-insegnanti.txt"]:
            raise Fallito(f"the uninstall with one file in use left {resta}")
        if registro(self.w, "HKLM", "DisplayName") or os.path.exists(self.w.unix(VOCI_TUTTI)):
            raise Fallito("the uninstall with a file in use left its entry or the Start menu's folder")
        self.s.ferma(tiene)
        self.w.aspetta_server()
        passo("the computer starts again")
        subprocess.run(["wineboot", "-r"], env=self.w.env, capture_output=True, timeout=300, check=True)
        self.w.aspetta_server()
        if os.path.exists(cartella_unix):
            raise Fallito(f"after a restart the folder still holds {os.listdir(cartella_unix)}")

        passo("silent install for the current user alone")
        if self.installa("/CurrentUser") != 0:
            raise Fallito("the silent install for the current user did not end with 0")
        utente = CARTELLA_UTENTE.format(utente=self.utente)
        come_il_pacchetto(self.pacchetto, self.w.unix(utente))
        voci_del_menu(self.w, VOCI_UTENTE.format(utente=self.utente), utente)
        if os.path.exists(cartella_unix) or registro(self.w, "HKLM", "DisplayName"):
            raise Fallito("the install for the current user wrote in the machine's folder or list")
        disinstalla = registro(self.w, "HKCU", "QuietUninstallString") or ""
        if "/CurrentUser" not in disinstalla or registro(self.w, "HKCU", "EstimatedSize") is None:
            raise Fallito(f"the user's list of programs has no entry to uninstall with ({disinstalla!r})")
        programma = self.aperto(exe=ntpath.join(utente, "spartelle.exe"))
        esito = self.disinstalla(utente, "/CurrentUser")
        self.deve_finire(programma, "the uninstall for the current user")
        # Wine writes the registry's files when its server ends.
        self.w.aspetta_server()
        rimasti = self.rimasti(prima)
        if esito != 0 or rimasti or registro_nomina(self.w.prefisso):
            raise Fallito(f"the current user's uninstall ended with {esito}, leaving "
                          f"{rimasti + registro_nomina(self.w.prefisso)}")
        passo("every case checked against the package")


def controlla_strumenti():
    mancano = [f"{p} ({pac})" for p, pac in STRUMENTI.items() if shutil.which(p) is None]
    if mancano:
        raise Fallito("missing, install them with tools/windows.sh: " + ", ".join(mancano))


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--installatore", required=True)
    a.add_argument("--sorgenti", required=True)
    a.add_argument("--lavoro", required=True)
    a.add_argument("--suono", action="store_true")
    a.add_argument("--scale", action="store_true", help="only the fitted start and the information box at "
                   "125 %% and 150 %% display scaling")
    a.add_argument("--installazioni", metavar="PACCHETTO",
                   help="only the installer's cases, checked against the program folder PACCHETTO")
    opz = a.parse_args()
    controlla_strumenti()
    if not os.path.isfile(opz.installatore):
        raise Fallito(f"no installer at {opz.installatore}: bash tools/windows.sh makes it")
    shutil.rmtree(opz.lavoro, ignore_errors=True)
    os.makedirs(opz.lavoro)
    s = Sessione(opz.lavoro, LARGHEZZA, ALTEZZA)
    wine = None
    try:
        s._x()
        s._suono()
        wine = Wine(s, os.path.join(opz.lavoro, "prefisso"))
        passo("a fresh Wine prefix")
        wine.prepara()
        if opz.installazioni:
            versione = re.search(r"project\(LeSpartelle VERSION ([0-9.]+)",
                                 open(os.path.join(opz.sorgenti, "CMakeLists.txt")).read()).group(1)
            Installazioni(s, wine, opz.installatore, opz.installazioni, opz.sorgenti, opz.lavoro).tutto(versione)
        elif opz.scale:
            installa(wine, opz.installatore)
            scale(s, wine, opz.sorgenti, opz.lavoro)
        elif opz.suono:
            prima = installa(wine, opz.installatore)
            suono(s, wine, opz.sorgenti, opz.lavoro)
        else:
            prima = installa(wine, opz.installatore)
            partita(s, wine, opz.sorgenti, opz.lavoro)
            wine.aspetta_server(60)
            disinstalla(wine, prima)
    finally:
        if wine:
            subprocess.run(["wineserver", "-k"], env=wine.env, capture_output=True, check=False)
            subprocess.run(["wineserver", "-w"], env=wine.env, capture_output=True, timeout=60, check=False)
            shutil.rmtree(wine.temporanea, ignore_errors=True)
        s.chiudi()
    print("passed")


if __name__ == "__main__":
    try:
        main()
    except Fallito as e:
        print(f"FAILED: {e}")
        sys.exit(1)
