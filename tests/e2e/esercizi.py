"""How a child plays each exercise: what the question says (read from the
accessibility tree), two wrong answers and the right one, given with the
real mouse and keyboard, and what must stay or change on the screen."""

import csv
import os
import re
import time

from lettore import Fallito, clic, doppio_clic, scrivi, tasto

NUMERI = ["", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci",
          "undici", "dodici", "tredici", "quattordici", "quindici", "sedici", "diciassette",
          "diciotto", "diciannove", "venti"]
ORDINALI = ["", "prim", "mezz", "terz", "quart", "quint", "sest", "settim", "ottav", "non",
            "decim", "undicesim", "dodicesim", "tredicesim", "quattordicesim", "quindicesim",
            "sedicesim", "diciassettesim", "diciottesim", "diciannovesim", "ventesim"]


DECINE = ["", "", "venti", "trenta", "quaranta", "cinquanta", "sessanta", "settanta", "ottanta", "novanta"]


def parola(x):
    """1 to 100 in Italian words, as a listener hears them."""
    if x == 100:
        return "cento"
    if x <= 20:
        return NUMERI[x]
    decina, unita = DECINE[x // 10], NUMERI[x % 10]
    if unita in ("uno", "otto"):
        decina = decina[:-1]
    return decina + unita


PAROLE_NUMERI = {parola(x): x for x in range(1, 101)}


def frazione_parlata(testo):
    """A fraction as it is spoken: «tre quinti» -> (3, 5); «un quinto»,
    «uno quinto» -> (1, 5)."""
    m = re.fullmatch(r"([a-z]+) ([a-z]+)([oi])", testo.strip())
    if not m or m.group(2) not in ORDINALI:
        raise Fallito(f"not a fraction spoken: {testo!r}")
    n = 1 if m.group(1) == "un" else PAROLE_NUMERI.get(m.group(1))
    if n is None or m.group(3) != ("o" if n == 1 else "i"):
        raise Fallito(f"not a fraction spoken: {testo!r}")
    return n, ORDINALI.index(m.group(2))


def frazione_da_parole(nome):
    """«tre   quarti» -> (3, 4); «un  mezzo» -> (1, 2)."""
    m = re.fullmatch(r"([a-z]+)( {2,3})([a-z]+)([oi])", nome)
    if not m:
        raise Fallito(f"not a fraction name: {nome!r}")
    parola, spazi, radice, finale = m.groups()
    n = 1 if parola == "un" and spazi == "  " else (NUMERI.index(parola) if parola in NUMERI else None)
    if n is None or (parola == "un") != (spazi == "  ") or radice not in ORDINALI:
        raise Fallito(f"not a fraction name: {nome!r}")
    if finale != ("o" if n == 1 else "i"):
        raise Fallito(f"wrong ending in {nome!r}")
    return n, ORDINALI.index(radice)


def leggi_lista(percorso):
    """The list of the drawings: items split by commas and line ends (a
    label in double quotes may hold a comma), three to a record (label,
    numerator, denominator), record i for drawing i."""
    with open(percorso, encoding="latin-1", newline="") as f:
        voci = [v.strip() for riga in csv.reader(f) if any(v.strip() for v in riga) for v in riga]
    voci = voci[:240]
    return {i // 3 + 1: (int(voci[i + 1]), int(voci[i + 2])) for i in range(0, len(voci) - 2, 3)}


class Esercizio:
    titolo = ""         # the caption of its menu button
    sfondo_fisso = None  # the one background colour of a screen that keeps it
    # The screenshot of the screen is taken after the right answer, unless
    # the screen takes a more telling one itself.
    foto_dopo_giusta = True
    # The key (xdotool's name) that takes the keyboard to the menu bar when
    # the screen is left by the keyboard alone; None leaves it by the mouse.
    tasto_menu = None
    # What no text readable through the accessibility tree may match, where
    # it would give the answer away.
    segreto = None

    def __init__(self, contenuti, figure=None):
        self.contenuti = contenuti
        self.figure = figure  # tells the picture on show from the pixels

    @property
    def finestra(self):
        return "Le spartelle: " + self.titolo

    def casella(self, f, nome):
        return f.uno(ruolo="text", nome=nome, visibile=True)


class Form5(Esercizio):
    titolo = "trova la frazione di un numero"
    sfondo_fisso = (0, 255, 255)
    tasto_menu = "F10"

    def domanda(self, f):
        # A screen reader is given the question in words («tre quinti di
        # quaranta»), not the screen's «3/5 di 40 = ».
        testo = f.uno(ruolo="label", descrizione="domanda").nome
        m = re.fullmatch(r"(\w+ \w+) di (\w+)", testo)
        if not m or m.group(2) not in PAROLE_NUMERI:
            raise Fallito(f"not a question of this screen: {testo!r}")
        (n, d), intero = frazione_parlata(m.group(1)), PAROLE_NUMERI[m.group(2)]
        if not (2 <= d <= 10 and 1 <= n <= d and intero % d == 0 and 1 <= intero // d <= 10):
            raise Fallito(f"question out of range: {testo!r}")
        return {"testo": testo, "risultato": intero // d * n}

    def sbaglia(self, gioco, f, q):
        t = self.casella(f, "risultato")
        if not t.fuoco:
            raise Fallito("the answer box has not the focus")
        self._scritto = str(q["risultato"] + 1)
        tasto(gioco.env, "ctrl+a", "BackSpace")
        scrivi(gioco.env, self._scritto)
        tasto(gioco.env, "Return")

    def dopo_sbaglio(self, gioco, f, q):
        if self.domanda(f)["testo"] != q["testo"]:
            raise Fallito("the question changed after a wrong answer")
        t = self.casella(f, "risultato")
        if t.testo != self._scritto or not t.fuoco:
            raise Fallito("the typed answer did not stay in the box, with the focus")

    def indovina(self, gioco, f, q):
        tasto(gioco.env, "ctrl+a", "BackSpace")
        scrivi(gioco.env, str(q["risultato"]))
        tasto(gioco.env, "Return")

    def dopo_giusta(self, gioco, f, q):
        t = self.casella(f, "risultato")
        if t.testo != "" or not t.fuoco:
            raise Fallito("after a right answer the box is not empty with the focus")
        return self.domanda(f)


class DueCaselle(Esercizio):
    """The screens where the fraction is typed as numerator, then denominator."""

    def numeratore(self, f):
        return f.uno(ruolo="text", nome="numeratore")

    def denominatore(self, f):
        return f.uno(ruolo="text", nome="denominatore")

    def prepara(self, gioco, f, q):
        """What comes before typing (colouring, on one screen)."""

    def sbaglia(self, gioco, f, q):
        self.prepara(gioco, f, q)
        f = gioco.lettore.finestra(self.finestra)
        if not (self.numeratore(f).attivo and self.numeratore(f).fuoco):
            raise Fallito("the numerator box is not ready")
        self._scritto = str(q["n"] + 1)
        tasto(gioco.env, "ctrl+a", "BackSpace")
        scrivi(gioco.env, self._scritto)
        tasto(gioco.env, "Return")

    def dopo_sbaglio(self, gioco, f, q):
        if self.domanda(f)["firma"] != q["firma"]:
            raise Fallito("the question changed after a wrong answer")
        t1, t2 = self.numeratore(f), self.denominatore(f)
        if t1.testo != self._scritto or not t1.fuoco or t2.attivo:
            raise Fallito("after a wrong numerator the boxes changed: "
                          f"{t1.riga()} / {t2.riga()}")

    def indovina(self, gioco, f, q):
        tasto(gioco.env, "ctrl+a", "BackSpace")
        # The right numerator moves on to the denominator, silently.
        gioco.passo_muto(lambda: (scrivi(gioco.env, str(q["n"])), tasto(gioco.env, "Return")),
                         lambda f: not self.numeratore(f).attivo and self.denominatore(f).fuoco
                         and self.numeratore(f).testo == str(q["n"]),
                         "the denominator box taking over after the right numerator")
        scrivi(gioco.env, str(q["d"]))
        tasto(gioco.env, "Return")

    # Whether a new question opens the numerator box at once (it waits for
    # the colouring on one screen).
    apre_numeratore = True

    def dopo_giusta(self, gioco, f, q):
        t1, t2 = self.numeratore(f), self.denominatore(f)
        if t1.testo or t2.testo or t2.attivo:
            raise Fallito(f"the next question does not start afresh: {t1.riga()} / {t2.riga()}")
        if self.apre_numeratore and not (t1.attivo and t1.fuoco):
            raise Fallito("the numerator box is not ready for the next question")
        if not self.apre_numeratore and t1.attivo:
            raise Fallito("the numerator box is open before the colouring")
        return self.domanda(f)


class Form2(DueCaselle):
    titolo = "osserva il disegno e scrivi la frazione"

    segreto = r"jpg|parti/"

    def domanda(self, f):
        nome = self.figure.quale(f.uno(ruolo="image", nome="disegno"), "parti")
        m = re.fullmatch(r"(\d+)\.jpg", nome)
        if not m or not 1 <= int(m.group(1)) <= 80:
            raise Fallito(f"a drawing that is not one of the 80: {nome!r}")
        n, d = leggi_lista(os.path.join(self.contenuti, "parti", "lista.txt"))[int(m.group(1))]
        return {"firma": nome, "n": n, "d": d}


class Form3(DueCaselle):
    titolo = "dalle parole alla frazione"
    tasto_menu = "alt"

    def domanda(self, f):
        testo = f.uno(ruolo="label", descrizione="domanda").nome
        n, d = frazione_da_parole(testo)
        if testo.startswith("un  "):
            raise Fallito(f"this screen writes one as «uno»: {testo!r}")
        return {"firma": testo, "n": n, "d": d}


class Form4(DueCaselle):
    titolo = "colora la parte frazionaria"

    def celle(self, f):
        # Buttons to a screen reader, whose names say whether they are coloured.
        return [n for n in f.trova(ruolo="push button") if n.nome.startswith("casella")]

    @staticmethod
    def colorata(c):
        return c.nome.endswith(", colorata")

    def domanda(self, f):
        testo = f.uno(ruolo="label", descrizione="domanda").nome
        n, d = frazione_da_parole(testo)
        celle = self.celle(f)
        if len(celle) != d:
            raise Fallito(f"{testo!r} shows {len(celle)} cells")
        return {"firma": testo, "n": n, "d": d}

    def sbaglia(self, gioco, f, q):
        # Confirming with no cell coloured: always wrong, the numerator being 1 or more.
        self._scritto = None
        clic(gioco.env, f.uno(ruolo="push button", nome="Conferma la parte colorata"))

    def dopo_sbaglio(self, gioco, f, q):
        if self.domanda(f)["firma"] != q["firma"]:
            raise Fallito("the question changed after a wrong confirmation")
        if self.numeratore(f).attivo or self.denominatore(f).attivo:
            raise Fallito("a box was enabled by a wrong confirmation")
        if not f.uno(ruolo="push button", nome="Conferma la parte colorata").fuoco:
            raise Fallito("the confirmation button lost the focus to a wrong confirmation")
        if any(self.colorata(c) for c in self.celle(f)):
            raise Fallito("a cell changed colour by itself")

    def prepara(self, gioco, f, q):
        for i in range(q["n"]):
            cella = self.celle(gioco.lettore.finestra(self.finestra))[i]
            clic(gioco.env, cella)
            gioco.lettore.aspetta(
                lambda fs: sum(self.colorata(c) for c in self.celle(fs[0])) == i + 1,
                f"cell {i + 1} coloured")
        gioco.passo_muto(lambda: clic(gioco.env, f.uno(ruolo="push button", nome="Conferma la parte colorata")),
                         lambda f: self.numeratore(f).attivo and self.numeratore(f).fuoco,
                         "the numerator box opening after the colouring is confirmed")
        gioco.foto("form4")

    def indovina(self, gioco, f, q):
        self.prepara(gioco, f, q)
        super().indovina(gioco, f, q)

    apre_numeratore = False
    foto_dopo_giusta = False

    def dopo_giusta(self, gioco, f, q):
        nuova = super().dopo_giusta(gioco, f, q)
        if any(self.colorata(c) for c in self.celle(f)):
            raise Fallito("the new figure is not all white")
        return nuova


class Form1(Esercizio):
    titolo = "scopri se l'unità è divisa in parti uguali"

    # The file's name is the answer: «s7.jpg» has equal parts.
    segreto = r"jpg|sino|\b[sn]\d+\b"

    def domanda(self, f):
        nome = self.figure.quale(f.uno(ruolo="image", nome="disegno"), "sino")
        m = re.fullmatch(r"([sn])(\d+)\.jpg", nome)
        if not m or not 1 <= int(m.group(2)) <= 35:
            raise Fallito(f"a picture that is not one of the 70: {nome!r}")
        return {"firma": nome, "uguali": m.group(1) == "s"}

    def sbaglia(self, gioco, f, q):
        clic(gioco.env, f.uno(ruolo="push button", nome="no" if q["uguali"] else "sì"))

    def dopo_sbaglio(self, gioco, f, q):
        if self.domanda(f)["firma"] != q["firma"]:
            raise Fallito("the picture changed after a wrong answer")
        nome = "no" if q["uguali"] else "sì"
        gioco.lettore.aspetta(lambda fs: fs[0].uno(ruolo="push button", nome=nome).fuoco,
                              f"the focus on «{nome}», the button clicked for the wrong answer")

    def indovina(self, gioco, f, q):
        # As a child often does: a double click on the right answer.
        doppio_clic(gioco.env, f.uno(ruolo="push button", nome="sì" if q["uguali"] else "no"))

    def dopo_giusta(self, gioco, f, q):
        # The second click of the double click must not answer the new
        # picture, which the child has not seen yet.
        nuova = self.domanda(f)
        conti = gioco.conteggi(f)
        time.sleep(1.0)
        f = gioco.lettore.finestra(self.finestra)
        if gioco.conteggi(f) != conti or self.domanda(f) != nuova:
            raise Fallito(f"the second click of a double click on the right answer counted: "
                          f"{conti} -> {gioco.conteggi(f)}")
        return nuova


# In menu order, as the buttons stand in the menu.
TUTTI = [Form1, Form2, Form3, Form4, Form5]
