"""Reads the screen the way a screen reader does, through the accessibility
tree (AT-SPI), and acts the way a child does, with the real mouse and
keyboard of the X server (xdotool). Screenshots give the pixels."""

import subprocess
import time

import numpy as np
import pyatspi

from sessione import tasti_x

ATTESA = 8.0


class Fallito(AssertionError):
    pass


# The roles the tests ask for, named by what they are. The tree gives each
# role as a number of AT-SPI's and a name for it, and the name is the
# toolkit's wording: at-spi2-core 2.46 (Debian 12) calls a QPushButton
# «push button», 2.56 (Debian 13, Qt 6.8) «button». A button is a button
# whichever name it is given, so the number decides.
RUOLI = {
    pyatspi.ROLE_PUSH_BUTTON: "push button",
    pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_TEXT: "text",
    pyatspi.ROLE_CHECK_BOX: "check box",
    pyatspi.ROLE_MENU_BAR: "menu bar",
    pyatspi.ROLE_MENU_ITEM: "menu item",
    pyatspi.ROLE_MENU: "menu",
    pyatspi.ROLE_FILLER: "filler",
    pyatspi.ROLE_IMAGE: "image",
    pyatspi.ROLE_FRAME: "frame",
    pyatspi.ROLE_DIALOG: "dialog",
    pyatspi.ROLE_ALERT: "alert",
    pyatspi.ROLE_APPLICATION: "application",
}


def ruolo(acc):
    """The role of acc in the tests' words, whatever the toolkit calls it."""
    r = acc.getRole()
    return RUOLI.get(r) or acc.getRoleName()


class Nodo:
    """One element of the tree, read once: role, name, description, states,
    place on the screen, text; and its children. Qt 6.4 gives the places in
    its logical pixels, which are scala screen pixels each when it scales."""

    def __init__(self, acc, scala=1):
        self.acc = acc
        self.ruolo = ruolo(acc)
        self.nome = acc.name or ""
        self.descrizione = acc.description or ""
        stati = acc.getState()
        self.visibile = stati.contains(pyatspi.STATE_SHOWING) and stati.contains(pyatspi.STATE_VISIBLE)
        self.attivo = stati.contains(pyatspi.STATE_ENABLED)
        self.fuoco = stati.contains(pyatspi.STATE_FOCUSED)
        self.attiva = stati.contains(pyatspi.STATE_ACTIVE)
        self.spuntato = stati.contains(pyatspi.STATE_CHECKED)
        try:
            e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.rett = tuple(round(v * scala) for v in (e.x, e.y, e.width, e.height))
        except NotImplementedError:
            self.rett = None
        self.testo = None
        if self.ruolo == "text":
            t = acc.queryText()
            self.testo = t.getText(0, t.characterCount)
        self.figli = [Nodo(c, scala) for c in acc if c is not None]

    def tutti(self):
        yield self
        for f in self.figli:
            yield from f.tutti()

    def trova(self, ruolo=None, nome=None, descrizione=None, visibile=True):
        return [n for n in self.tutti()
                if (ruolo is None or n.ruolo == ruolo)
                and (nome is None or n.nome == nome)
                and (descrizione is None or n.descrizione == descrizione)
                and (not visibile or n.visibile)]

    def uno(self, **kw):
        trovati = self.trova(**kw)
        if len(trovati) != 1:
            raise Fallito(f"expected one element {kw}, found {len(trovati)}:\n{self.mostra()}")
        return trovati[0]

    def centro(self):
        x, y, w, h = self.rett
        return x + w // 2, y + h // 2

    def riga(self):
        parti = [self.ruolo, repr(self.nome)]
        if self.descrizione:
            parti.append(f"[{self.descrizione}]")
        if self.testo is not None:
            parti.append(f"testo={self.testo!r}")
        if not self.visibile:
            parti.append("(nascosto)")
        if not self.attivo:
            parti.append("(disattivato)")
        if self.fuoco:
            parti.append("(fuoco)")
        return " ".join(parti)

    def mostra(self, livello=0, nascosti=False):
        righe = ["  " * livello + self.riga()]
        for f in self.figli:
            if f.visibile or nascosti:
                righe.append(f.mostra(livello + 1, nascosti))
        return "\n".join(righe)


class Lettore:
    def __init__(self, nome_app, pid, scala=1):
        self.nome_app = nome_app
        self.pid = pid
        self.scala = scala
        self._app = None
        self._nomi_visti = []

    def app(self):
        if self._app is None:
            desktop = pyatspi.Registry.getDesktop(0)
            for a in desktop:
                if a is not None and a.name == self.nome_app:
                    try:
                        if a.get_process_id() != self.pid:
                            continue
                    except Exception:
                        pass
                    self._app = a
                    # Read everything afresh at every look, as the screen changes.
                    self._app.set_cache_mask(pyatspi.Atspi.Cache.NONE)
                    break
        return self._app

    def finestre(self):
        """The windows of the program that show, read afresh."""
        a = self.app()
        if a is None:
            return []
        a.clear_cache()
        finestre = [n for n in (Nodo(c, self.scala) for c in a if c is not None) if n.visibile]
        # A window seen for the first time has just come up: see tasto().
        nomi = sorted(f.nome for f in finestre)
        if nomi != self._nomi_visti:
            self._nomi_visti = nomi
            _ultima_comparsa[0] = time.monotonic()
        return finestre

    def aspetta(self, condizione, che_cosa, attesa=ATTESA):
        """Polls the tree until condizione(windows) gives something true."""
        scadenza = time.monotonic() + attesa
        ultimo_errore = None
        while True:
            try:
                finestre = self.finestre()
                esito = condizione(finestre)
                if esito:
                    return esito
            except (Fallito, LookupError, RuntimeError) as e:
                ultimo_errore = e
            except Exception as e:  # the tree changing under our feet
                ultimo_errore = e
            if time.monotonic() > scadenza:
                vista = "\n".join(f.mostra() for f in self.finestre_sicure())
                raise Fallito(f"timed out waiting for {che_cosa}"
                              + (f" ({ultimo_errore})" if ultimo_errore else "")
                              + f"\nthe screen reader sees:\n{vista}")
            time.sleep(0.05)

    def finestre_sicure(self):
        try:
            return self.finestre()
        except Exception:
            return []

    def finestra(self, nome, attesa=ATTESA):
        """Waits until the window named nome is the only one that shows."""
        def c(finestre):
            if len(finestre) == 1 and finestre[0].nome == nome:
                return finestre[0]
            return None
        return self.aspetta(c, f"the window {nome!r} alone on screen", attesa)


# -- the child's hands ------------------------------------------------------
def _xdotool(env, *argomenti):
    subprocess.run(["xdotool", *argomenti], env=env, check=True)


# A child looks before clicking again: a click within the double-click
# interval (400 ms on X11) of the one before is the second half of a double
# click, which the program holds back on what the first one brought up.
PAUSA_TRA_CLIC = 0.6
_ultimo_clic = [0.0]


def _clic(env, nodo, *click):
    if not nodo.visibile or not nodo.rett or nodo.rett[2] <= 0:
        raise Fallito(f"cannot click {nodo.riga()}: not on screen")
    attesa = _ultimo_clic[0] + PAUSA_TRA_CLIC - time.monotonic()
    if attesa > 0:
        time.sleep(attesa)
    x, y = nodo.centro()
    _xdotool(env, "mousemove", "--sync", str(x), str(y))
    _xdotool(env, "click", *click)
    _ultimo_clic[0] = time.monotonic()


def clic(env, nodo):
    _clic(env, nodo, "1")


def doppio_clic(env, nodo):
    """Two clicks 80 ms apart, as a child double-clicks."""
    _clic(env, nodo, "--repeat", "2", "--delay", "80", "1")


def scrivi(env, testo):
    _xdotool(env, "type", "--delay", "40", testo)


# A child answers a window once it has seen it: Enter, Space or Escape
# within the double-click interval of a window coming up does nothing there.
TASTI_CHE_RISPONDONO = {"Return", "KP_Enter", "space", "Escape"}
_ultima_comparsa = [0.0]


def tasto(env, *tasti):
    if TASTI_CHE_RISPONDONO & set(tasti):
        attesa = _ultima_comparsa[0] + PAUSA_TRA_CLIC - time.monotonic()
        if attesa > 0:
            time.sleep(attesa)
    _xdotool(env, "key", "--delay", "40", *tasti_x(env, tasti))


# -- pixels -----------------------------------------------------------------
def schermata(env, larghezza, altezza, png=None):
    """The whole screen as an array of RGB pixels; also saved as PNG."""
    r = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=env,
                       capture_output=True, check=True)
    pixel = np.frombuffer(r.stdout, dtype=np.uint8)
    if pixel.size != larghezza * altezza * 3:
        raise Fallito(f"screenshot of {pixel.size} bytes, expected {larghezza}x{altezza}")
    img = pixel.reshape(altezza, larghezza, 3)
    if png:
        subprocess.run(["convert", "-size", f"{larghezza}x{altezza}", "-depth", "8", "rgb:-", png],
                       input=r.stdout, env=env, check=True)
    return img


def colore(img, x, y):
    return tuple(int(v) for v in img[y, x])


def immagine_xpm(env, percorso):
    """A picture file as RGBA pixels (ImageMagick reads XPM)."""
    r = subprocess.run(["convert", percorso, "-depth", "8", "rgba:-"], env=env,
                       capture_output=True, check=True)
    dati = np.frombuffer(r.stdout, dtype=np.uint8)
    lato = int(round((dati.size / 4) ** 0.5))
    return dati.reshape(lato, lato, 4)


def come_appare(rgba, larghezza, altezza, sfondo):
    """A picture stretched to larghezza x altezza over a plain background."""
    h, w = rgba.shape[:2]
    righe = (np.arange(altezza) * h // altezza)
    colonne = (np.arange(larghezza) * w // larghezza)
    grande = rgba[righe][:, colonne].astype(np.float64)
    alfa = grande[:, :, 3:4] / 255.0
    return grande[:, :, :3] * alfa + np.array(sfondo, dtype=np.float64) * (1 - alfa)


def distanza(img, rett, atteso):
    x, y, w, h = rett
    return float(np.abs(img[y:y + h, x:x + w].astype(np.float64) - atteso).mean())
