"""Which content picture a picture box shows, told from the screen's pixels
alone, as a sighted child tells it: the test may not learn it from the
accessibility tree, since whatever a screen reader could read there would
give the answer away. And the check that nothing readable there does."""

import os
import re
import subprocess
import time

import numpy as np

from lettore import Fallito

# Mean difference per channel (0..255) under which a picture may be the one
# on show; how many of the nearest are weighed pixel by pixel; the summed
# difference of the three channels that makes a pixel plainly wrong; and
# how many fewer wrong pixels the picture on show has than the next best.
SOGLIA = 24.0
VICINE = 6
PIXEL_SBAGLIATO = 240
MARGINE = 0.5


class Figure:
    def __init__(self, env, contenuti, foto):
        self.env = env
        self.contenuti = contenuti
        self.foto = foto  # a screenshot, as RGB pixels
        self._viste = {}  # (folder, width, height) -> (names, pixels)

    def _candidate(self, cartella, w, h):
        chiave = (cartella, w, h)
        if chiave not in self._viste:
            dove = os.path.join(self.contenuti, cartella)
            nomi = sorted(n for n in os.listdir(dove) if n.endswith(".jpg"))
            # Every picture stretched to the box, as the program shows it, in one go.
            r = subprocess.run(["convert", *[os.path.join(dove, n) for n in nomi], "-resize", f"{w}x{h}!",
                                "-depth", "8", "rgb:-"], env=self.env, capture_output=True, check=True)
            pixel = np.frombuffer(r.stdout, dtype=np.uint8)
            if pixel.size != len(nomi) * w * h * 3:
                raise Fallito(f"convert gave {pixel.size} bytes for {len(nomi)} pictures of {w}x{h}")
            self._viste[chiave] = (nomi, pixel.reshape(len(nomi), h, w, 3).astype(np.int16))
        return self._viste[chiave]

    def quale(self, nodo, cartella, attesa=3.0):
        """The file of "cartella" that the picture box "nodo" shows.

        Two pictures of the same unit cut in different places differ in a
        few lines only, so the nearest few by mean difference are told apart
        by their pixels that are plainly wrong, which a cut line drawn
        elsewhere makes many of and resampling hardly any."""
        x, y, w, h = nodo.rett
        nomi, viste = self._candidate(cartella, w, h)
        scadenza = time.monotonic() + attesa
        while True:
            ritaglio = self.foto()[y:y + h, x:x + w].astype(np.int16)
            scarti = np.abs(viste - ritaglio)
            medie = scarti.mean(axis=(1, 2, 3))
            vicine = np.argsort(medie)[:VICINE]
            sbagliati = {int(i): int((scarti[i].sum(axis=2) > PIXEL_SBAGLIATO).sum()) for i in vicine}
            ordine = sorted(sbagliati, key=sbagliati.get)
            prima, seconda = ordine[0], ordine[1]
            if medie[prima] < SOGLIA and sbagliati[prima] < MARGINE * sbagliati[seconda]:
                return nomi[prima]
            if time.monotonic() > scadenza:
                raise Fallito(f"the picture box shows none of {cartella}/: nearest {nomi[prima]} "
                              f"({medie[prima]:.1f} mean, {sbagliati[prima]} pixels wrong), then "
                              f"{nomi[seconda]} ({medie[seconda]:.1f}, {sbagliati[seconda]})")
            time.sleep(0.1)


def testi_leggibili(nodo):
    """Every text that a screen reader can get from the tree under nodo,
    hidden elements included: names, descriptions, object attributes, the
    text and image interfaces. As (element, text) pairs."""
    testi = []
    for n in nodo.tutti():
        acc = n.acc
        dove = n.riga()
        testi += [(dove, n.nome), (dove, n.descrizione)]
        try:
            testi += [(dove, a) for a in acc.getAttributes()]
        except Exception:
            pass
        try:
            t = acc.queryText()
            testi.append((dove, t.getText(0, t.characterCount)))
        except NotImplementedError:
            pass
        try:
            testi.append((dove, acc.queryImage().imageDescription or ""))
        except NotImplementedError:
            pass
    return testi


def nulla_svela(nodo, segreto, che_cosa):
    """Fails when any readable text under nodo matches the pattern segreto."""
    for dove, testo in testi_leggibili(nodo):
        if testo and re.search(segreto, testo):
            raise Fallito(f"{che_cosa}: a screen reader reads {testo!r} on {dove}")
