"""The fitted start on one of the screens of a classroom, from a netbook to a
4K board: the title, the menu and every exercise screen as they open,
the designed area centred and every box (the question's, the answer boxes,
the cells to colour) with all four of its edges on the screenshot. At a
fractional factor a line one designed pixel wide is less than two device
pixels, and Qt's rounding of a control's place can drop it."""

import math

import numpy as np

from lettore import Fallito

# The exercises whose question stands in a box with a border.
DOMANDA_IN_SCATOLA = {"Form3", "Form4", "Form5"}


def fattore(larghezza, altezza, area=(634, 519 + 19)):
    """The factor the fitted start takes: the largest at which the designed
    area and the menu bar fit, a whole number when it lies within 1 % above."""
    f = min(larghezza / area[0], altezza / area[1])
    if f <= 1:
        return 1.0
    return float(math.floor(f)) if f < math.floor(f) * 1.01 else f


def _distanza_dal_tratto(p, a, b):
    """How far the colour p lies from every mixture of a and b."""
    ab = b - a
    t = 0.0 if not ab.any() else float(np.clip(np.dot(p - a, ab) / np.dot(ab, ab), 0, 1))
    return float(np.linalg.norm(p - (a + t * ab)))


def lati_mancanti(img, rett, f):
    """The sides of the box at rett (device pixels) along which its edge is
    missing: across the edge, from a little outside to a little inside, no
    pixel is a colour of its own rather than the outside's, the inside's or
    a mixture of them, nor darker than both. A side counts as there when at least 9 places in 10
    along it (its corners left out) show the line."""
    x, y, w, h = rett
    fuori = int(math.ceil(f)) + 2
    dentro = int(math.ceil(3 * f)) + 1
    img = img.astype(float)
    mancanti = []
    for lato in ("top", "bottom", "left", "right"):
        verticale = lato in ("top", "bottom")
        lungo = range(x + fuori, x + w - fuori) if verticale else range(y + fuori, y + h - fuori)
        visti = 0
        for c in lungo:
            if lato == "top":
                tratto = img[y - fuori:y + dentro + 1, c]
            elif lato == "bottom":
                tratto = img[y + h - 1 - dentro:y + h + fuori, c][::-1]
            elif lato == "left":
                tratto = img[c, x - fuori:x + dentro + 1]
            else:
                tratto = img[c, x + w - 1 - dentro:x + w + fuori][::-1]
            a, b = tratto[0], tratto[-1]
            # A line of a colour of its own, or darker than both sides (the
            # style's frame of an answer box is a faint shadow, which on a
            # dark background is close to it): without a line the pixels go
            # from the outside's colour to the inside's through mixtures of
            # the two, never darker than both.
            piu_scuro = min(a.sum(), b.sum()) - 24
            visti += any(_distanza_dal_tratto(p, a, b) >= 40 or p.sum() < piu_scuro for p in tratto[1:-1])
        if len(lungo) and visti < 0.9 * len(lungo):
            mancanti.append(f"{lato} ({visti} of {len(lungo)})")
    return mancanti


def scatole(es, f):
    """The boxes with a border on an exercise screen as it opens."""
    trovate = list(f.trova(ruolo="text"))
    if type(es).__name__ in DOMANDA_IN_SCATOLA:
        trovate.append(f.uno(ruolo="label", descrizione="domanda"))
    trovate += [n for n in f.trova(ruolo="push button") if n.nome.startswith("casella ")]
    return trovate


def Giro(base):
    """The play of e2e.py made into a walk: every screen entered, looked at
    and left at once, without answering."""

    class Giro(base):
        def a_tutto_schermo(self, f):
            x, y, w, h = f.rett
            k = self.scala.fattore
            if x > 0 or y > 0 or x + w < self.sessione.larghezza or y + h < self.sessione.altezza \
                    or x + w > self.sessione.larghezza + k + 1 or y + h > self.sessione.altezza + k + 1:
                raise self.L.Fallito(f"{f.nome!r} lies at {f.rett}, not over the whole screen")
            self.lettore.aspetta(lambda fs: len(fs) == 1 and fs[0].nome == f.nome and fs[0].attiva,
                                 f"{f.nome!r} to be the active window")

        def esercizio(self, es, menu):
            L = self.L
            self._corrente = es
            es.tasto_menu = None  # this walk leaves every screen by «Esci»
            L.clic(self.env, menu.uno(ruolo="push button", nome=es.titolo))
            f = self.lettore.finestra(es.finestra)
            self.a_tutto_schermo(f)
            img = self.foto(type(es).__name__.lower())
            volto = self.volto(f)
            self.scala.esercizio(img, f, volto, self.volti[volto.nome])
            trovate = scatole(es, f)
            if not trovate and type(es).__name__ != "Form1":
                raise Fallito(f"{es.titolo}: no box found on the screen")
            guasti = []
            for n in trovate:
                mancanti = lati_mancanti(img, n.rett, self.scala.fattore)
                if mancanti:
                    guasti.append(f"{n.riga()} at {n.rett}: no edge at the " + ", ".join(mancanti))
            if guasti:
                raise Fallito(f"{es.titolo} at factor {self.scala.fattore:.4g}: " + "; ".join(guasti))
            print(f"ok: {es.titolo}: {len(trovate)} boxes with all four edges", flush=True)
            esci = [m for m in f.trova(ruolo="menu item") if m.nome == "Esci"][0]
            L.clic(self.env, esci)
            self.conferma("Vuoi tornare al menù?")

    return Giro
