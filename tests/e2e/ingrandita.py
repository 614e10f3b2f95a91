"""What the screens look like at a given scale: the designed layout, in
logical pixels, enlarged uniformly by the factor on the whole screen, and the
built-in pictures enlarged pixel by pixel, without blur.

The plain start draws at factor 1, from the top-left corner; the fitted start
(--ingrandita) at the largest factor at which the designed area (634 x 519)
and the exercise screens' menu bar (19 pixels) fit the screen, or the whole
number just below it, with the designed area centred on the screen (below
the menu bar, which runs along the top)."""

import numpy as np

from lettore import Fallito

AREA = (634, 519)
BARRA = 19
# Designed places (x, y, width, height) in logical pixels.
AVVIO = (161, 333, 295, 95)
SPARTELLE = (28, 77, 554, 209)
VOLTO = (480, 24, 65, 57)


def colori(rgba):
    """The opaque colours of an RGBA picture."""
    opachi = rgba[rgba[:, :, 3] > 0][:, :3]
    return {tuple(int(v) for v in c) for c in opachi}


def estranei(img, rett, ammessi):
    """The share of the pixels in rett whose colour is none of ammessi."""
    x, y, w, h = rett
    zona = img[y:y + h, x:x + w].reshape(-1, 3)
    ok = np.zeros(len(zona), dtype=bool)
    for c in ammessi:
        ok |= np.all(zona == np.array(c, dtype=np.uint8), axis=1)
    return 1.0 - ok.mean(), len(zona)


class Scala:
    def __init__(self, fattore, larghezza, altezza, figura, centrata=False):
        self.fattore = fattore
        self.larghezza, self.altezza = larghezza, altezza
        self.figura = figura
        self.centrata = centrata

    def origini(self, barra=0):
        """Where the designed area may start, in device pixels, below a bar
        of that many logical pixels: centred in the screen's logical pixels,
        whether Qt rounds their number down or to the nearest."""
        if not self.centrata:
            return [(0, 0)]
        f = self.fattore
        posti = set()
        for arrotonda in (int, round):
            lw, lh = arrotonda(self.larghezza / f), arrotonda(self.altezza / f)
            posti.add((max(0, (lw - AREA[0]) // 2) * f, max(0, (lh - barra - AREA[1]) // 2) * f))
        return sorted(posti)

    def _posto(self, rett, origine, disegnato, che_cosa, barra=0):
        """rett (on the screen) is disegnato enlarged by the factor, from
        origine and the designed area's place; one device pixel either way
        for the rounding."""
        f = self.fattore
        for dx, dy in self.origini(barra):
            atteso = (origine[0] + dx + disegnato[0] * f, origine[1] + dy + disegnato[1] * f,
                      disegnato[2] * f, disegnato[3] * f)
            if all(abs(a - b) <= 1.5 for a, b in zip(rett, atteso)):
                return
        raise Fallito(f"{che_cosa} at {rett}, expected {tuple(round(v, 1) for v in atteso)} "
                      f"(designed {disegnato} at factor {f}{', centred' if self.centrata else ''})")

    def _schermo_intero(self, img, finestra, che_cosa):
        """The window covers the screen (at a fractional factor it may stand
        out by a logical pixel, off the screen), and the screenshot's last
        column and row are the window's, not the bare X root's black."""
        x, y, w, h = finestra.rett
        if x > 0 or y > 0 or x + w < self.larghezza or y + h < self.altezza \
                or x + w > self.larghezza + self.fattore + 1 or y + h > self.altezza + self.fattore + 1:
            raise Fallito(f"the {che_cosa} covers {finestra.rett}, not the "
                          f"{self.larghezza}x{self.altezza} screen")
        bordo = np.concatenate((img[:, -1], img[-1, :]))
        if np.all(bordo == 0, axis=1).any():
            raise Fallito(f"the {che_cosa} leaves black pixels on the screen's right or bottom edge")

    def titolo(self, img, finestra):
        self._schermo_intero(img, finestra, "title screen")
        self._misura_dai_pixel(img)
        avvio = finestra.uno(ruolo="push button", nome="Avvio")
        self._posto(avvio.rett, (0, 0), AVVIO, "«Avvio»")
        self._posto(finestra.uno(ruolo="label", nome="Spartelle").rett, (0, 0), SPARTELLE, "«Spartelle»")
        self._figura_nitida(img, avvio.rett)

    def _misura_dai_pixel(self, img):
        """The factor as the screenshot shows it, whatever the accessibility
        tree says: on the title screen only the two captions and «Avvio» differ
        from the background, and «Avvio» alone lies below the big caption."""
        f = self.fattore
        sfondo = img[self.altezza - 4, self.larghezza - 4]
        diverso = np.any(img != sfondo, axis=2)
        righe = np.nonzero(diverso.any(axis=1))[0]
        sotto = diverso[int(self.origini()[-1][1] + (SPARTELLE[1] + SPARTELLE[3]) * f) + 2:]
        colonne = np.nonzero(sotto.any(axis=0))[0]
        if len(righe) == 0 or len(colonne) == 0:
            raise Fallito("the title screen shows nothing but its background")
        visto = (int(colonne.min()), int(colonne.max()) + 1, int(righe.max()) + 1)
        for dx, dy in self.origini():
            atteso = (dx + AVVIO[0] * f, dx + (AVVIO[0] + AVVIO[2]) * f, dy + (AVVIO[1] + AVVIO[3]) * f)
            if all(abs(a - b) <= 2 for a, b in zip(visto, atteso)):
                break
        else:
            raise Fallito(f"«Avvio» spans columns {visto[0]}..{visto[1]} down to row {visto[2]} of the "
                          f"screenshot, expected {atteso} at factor {f}")

    def _figura_nitida(self, img, pulsante):
        """The cartoon figure on «Avvio», found by its coloured pixels, must
        hold only its own colours and those of the button's face beside it
        on the same row; and be as large as designed."""
        x, y, w, h = pulsante
        zona = img[y:y + h, x:x + w]
        propri = colori(self.figura)
        vivi = [c for c in propri if len(set(c)) > 1]  # neither black, white nor grey
        maschera = np.zeros(zona.shape[:2], dtype=bool)
        for c in vivi:
            maschera |= np.all(zona == np.array(c, dtype=np.uint8), axis=2)
        righe, colonne = np.nonzero(maschera)
        if len(righe) == 0:
            raise Fallito("the cartoon figure's colours are nowhere on «Avvio»")
        r0, r1, c0, c1 = righe.min(), righe.max() + 1, colonne.min(), colonne.max() + 1
        if max(r1 - r0, c1 - c0) < 20 * self.fattore:
            raise Fallito(f"the cartoon figure spans only {c1 - c0}x{r1 - r0} pixels at factor {self.fattore}")
        fuori = 0
        for r in range(r0, r1):
            accanto = np.concatenate((zona[r, max(0, c0 - 12):max(0, c0 - 1)], zona[r, c1 + 1:c1 + 12]))
            ammessi = propri | {tuple(int(v) for v in c) for c in accanto}
            fuori += sum(1 for c in zona[r, c0:c1] if tuple(int(v) for v in c) not in ammessi)
        quota = fuori / ((r1 - r0) * (c1 - c0))
        if quota > 0.002:
            raise Fallito(f"the cartoon figure is blurred: {quota:.1%} of its pixels are in none of its colours")

    def esercizio(self, img, finestra, volto, rgba_volto):
        """An exercise screen on entry: the window on the whole screen, the
        menu bar and the designed area within it, the face in its place and
        enlarged without blur."""
        self._schermo_intero(img, finestra, finestra.nome)
        area = finestra.uno(ruolo="filler", nome="esercizio")
        ax, ay = area.rett[:2]
        dx, dy = self.origini(BARRA)[0]
        if ay + dy + AREA[1] * self.fattore > self.altezza + 1 or ax + dx + AREA[0] * self.fattore > self.larghezza + 1:
            raise Fallito(f"the designed area at factor {self.fattore} from {(ax + dx, ay + dy)} does not fit "
                          f"the {self.larghezza}x{self.altezza} screen")
        if abs(ay - BARRA * self.fattore) > 1.5:
            raise Fallito(f"the menu bar ends at row {ay}, not {BARRA * self.fattore} ({BARRA} at factor "
                          f"{self.fattore})")
        self._posto(volto.rett, (ax, ay), VOLTO, "the face", BARRA)
        x, y, w, h = volto.rett
        sfondo = tuple(int(v) for v in img[y + h // 2, x - 4])
        quota, _ = estranei(img, volto.rett, colori(rgba_volto) | {sfondo})
        if quota > 0.002:
            raise Fallito(f"the face is blurred: {quota:.1%} of its pixels are in none of its colours")
        return ay
