"""Font worlds of the test's own: a private fontconfig set-up that lists only
the chosen font folders (with its own cache), given to the program alone
through FONTCONFIG_FILE, so that one machine plays what other machines have.
The program must look the same in every world: it draws every text in fonts
it chooses itself, never in the desktop's default."""

import os

import numpy as np

from lettore import Fallito
from sessione import Mancante

# The folders the worlds are made of, and the package that brings each.
CARTELLE = {
    "liberation": ("/usr/share/fonts/truetype/liberation", "fonts-liberation"),
    "dejavu": ("/usr/share/fonts/truetype/dejavu", "fonts-dejavu-core"),
    "nimbus": ("/usr/share/fonts/opentype/urw-base35", "fonts-urw-base35"),
}
MONDI = {
    # Only the fonts the package depends on: fontconfig's sans-serif is
    # then Liberation Mono, a typewriter face.
    "liberation": ("liberation",),
    # DejaVu, Nimbus and Liberation together, as on a desktop: sans-serif is
    # DejaVu Sans.
    "misti": ("dejavu", "nimbus", "liberation"),
    # A fresh machine where ImageMagick brought Nimbus and nothing brought
    # DejaVu: sans-serif is Nimbus Sans, whose lines are taller.
    "nimbus": ("nimbus", "liberation"),
}


def prepara(mondo, cartella):
    """Writes the fontconfig file of the world in cartella and gives its path."""
    mancano = [f"{d} ({p})" for d, p in (CARTELLE[n] for n in MONDI[mondo]) if not os.path.isdir(d)]
    if mancano:
        raise Mancante("missing, install them with tools/prepara.sh: " + ", ".join(mancano))
    os.makedirs(os.path.join(cartella, "cache"), exist_ok=True)
    righe = [f"  <dir>{CARTELLE[n][0]}</dir>" for n in MONDI[mondo]]
    percorso = os.path.join(cartella, "fonts.conf")
    with open(percorso, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n<fontconfig>\n'
                + "\n".join(righe) + "\n"
                + f"  <cachedir>{os.path.join(cartella, 'cache')}</cachedir>\n"
                # The system's rules (aliases, rendering) as they are; only
                # the fonts are the world's.
                + '  <include ignore_missing="yes">/etc/fonts/conf.d</include>\n'
                # But for subpixel antialiasing, which Ubuntu turns on
                # (10-sub-pixel-rgb.conf) and Debian does not: it gives each
                # colour channel its own coverage, a third of a pixel apart,
                # and the captions' ink is read in one channel of a random
                # background, so two worlds of the very same glyphs differed
                # by 8 to 15% of their ink. Grey antialiasing covers every
                # channel alike.
                + '  <match target="font"><edit name="rgba" mode="assign"><const>none</const></edit></match>\n'
                + '</fontconfig>\n')
    return percorso


def _salva(arr, percorso):
    """An RGB array as a PPM picture, to look at when two worlds differ."""
    h, w = arr.shape[:2]
    with open(percorso, "wb") as f:
        f.write(f"P6 {w} {h} 255\n".encode() + np.ascontiguousarray(arr, dtype=np.uint8).tobytes())


def _taglia(img, rett):
    x, y, w, h = rett
    return img[max(0, y):y + h, max(0, x):x + w]


def ritagli(gioco, fattore):
    """What must be the same in every world, from a play's screenshots:
    the exercise screen's menu bar, «Avvio» (inside its focus frame), the
    question box of «Esci», pixel for pixel; and where the title's two
    captions put ink on their random background."""
    out = {}
    img, f = gioco.ritagli["titolo"]
    # Inside the rounded corners, and inside the focus frame «Avvio» has on
    # arrival: up to 5 designed pixels wide, in a colour picked against the
    # random background.
    margine = int(np.ceil(6 * fattore))
    x, y, w, h = f.uno(ruolo="push button", nome="Avvio").rett
    out["«Avvio»"] = _taglia(img, (x + margine, y + margine, w - 2 * margine, h - 2 * margine))
    # The captions are black: how much of a pixel they cover shows in the
    # background's brightest channel, whatever its colour.
    sfondo = img[gioco.sessione.altezza - 4, gioco.sessione.larghezza - 4].astype(float)
    canale = int(np.argmax(sfondo))
    for nome in ("Esercitazioni matematiche", "Spartelle"):
        zona = _taglia(img, f.uno(ruolo="label", nome=nome).rett).astype(float)
        out[f"ink of «{nome}»"] = (sfondo[canale] - zona[:, :, canale]) / sfondo[canale] > 0.5
    img, f = gioco.ritagli["esercizio"]
    out["menu bar"] = _taglia(img, f.uno(ruolo="menu bar").rett)
    img, box = gioco.ritagli["uscita"]
    out["«Vuoi uscire dal programma?»"] = _taglia(img, box.rett)
    return out


def confronta(riferimento, altro, nome_rif, nome_altro, cartella):
    """The pieces of two worlds are alike: the same size and pixels; the
    captions' ink (their backgrounds are drawn at random) in the same places
    but for a sliver of its edge. Differing pieces are saved in cartella."""
    diversi = []
    for chiave, a in riferimento.items():
        b = altro[chiave]
        if a.shape != b.shape:
            diversi.append(f"{chiave}: {a.shape[1]}x{a.shape[0]} in {nome_rif}, {b.shape[1]}x{b.shape[0]} "
                           f"in {nome_altro}")
            continue
        if a.dtype == bool:
            quota = np.count_nonzero(a != b) / max(1, np.count_nonzero(a | b))
            if quota > 0.03:
                diversi.append(f"{chiave}: {quota:.1%} of the ink differs")
            continue
        quanti = int(np.count_nonzero(np.any(a != b, axis=2)))
        if quanti:
            diversi.append(f"{chiave}: {quanti} pixels differ")
            nome = "".join(c if c.isalnum() else "_" for c in chiave)
            _salva(a, os.path.join(cartella, f"{nome}_{nome_rif}.ppm"))
            _salva(b, os.path.join(cartella, f"{nome}_{nome_altro}.ppm"))
    if diversi:
        raise Fallito(f"the fonts of {nome_altro} change what the program looks like in {nome_rif}: "
                      + "; ".join(diversi))
