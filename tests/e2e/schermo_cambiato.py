#!/usr/bin/env python3
"""The fitted start follows the screen: the program runs in a nested X
server (Xephyr, resizeable, inside a private Xvfb) whose size is changed with
RandR while the program runs, from 1920x1080 to 1024x768 and to 1280x1024.
After each change the open screen (the title, then the menu) fills the new
screen at the factor that fits it, the designed area centred, as a fitted
start on that screen would show it; the screen opened after a change too."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ingrandita import AREA, BARRA, Scala  # noqa: E402
from lettore import Fallito  # noqa: E402


def fattore(larghezza, altezza):
    """The fitted factor, as the program finds it: the whole number just
    below when it lies within 1 % of it."""
    f = min(larghezza / AREA[0], altezza / (AREA[1] + BARRA))
    intero = int(f)
    return float(intero) if f < intero * 1.01 else f


def libero():
    n = 180
    while os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
        n += 1
    return n


def attendi(condizione, secondi, che_cosa):
    fine = time.monotonic() + secondi
    while time.monotonic() < fine:
        if condizione():
            return
        time.sleep(0.1)
    raise Fallito(f"{che_cosa}: not within {secondi} s")


class Desktop:
    def __init__(self, lavoro):
        self.lavoro = lavoro
        self.processi = []
        self.host = libero()
        self.avvia(["Xvfb", f":{self.host}", "-screen", "0", "1920x1200x24", "-nolisten", "tcp"], "xvfb")
        attendi(lambda: os.path.exists(f"/tmp/.X11-unix/X{self.host}"), 10, "Xvfb")
        self.n = libero()
        env = dict(os.environ, DISPLAY=f":{self.host}")
        self.avvia(["Xephyr", f":{self.n}", "-screen", "1920x1080", "-resizeable", "-nolisten", "tcp"],
                   "xephyr", env=env)
        attendi(lambda: self.x(["xdpyinfo"], controlla=False).returncode == 0, 10, "Xephyr")
        self.env = dict(os.environ, DISPLAY=f":{self.n}", QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=os.path.join(lavoro, "xdg"))
        for v in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"):
            self.env.pop(v, None)
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)

    def avvia(self, argomenti, nome, env=None):
        err = open(os.path.join(self.lavoro, f"{nome}.err"), "w")
        p = subprocess.Popen(argomenti, stdout=err, stderr=subprocess.STDOUT, env=env)
        self.processi.append(p)
        return p

    def x(self, argomenti, controlla=True):
        env = dict(os.environ, DISPLAY=f":{self.n}")
        return subprocess.run(argomenti, env=env, capture_output=True, text=True, check=controlla)

    def foto(self, nome):
        percorso = os.path.join(self.lavoro, f"{nome}.rgb")
        self.x(["import", "-window", "root", "-depth", "8", f"rgb:{percorso}"])
        self.x(["import", "-window", "root", os.path.join(self.lavoro, f"{nome}.png")])
        w, h = self.dimensioni()
        return np.fromfile(percorso, dtype=np.uint8).reshape(h, w, 3)

    def dimensioni(self):
        for riga in self.x(["xdpyinfo"]).stdout.splitlines():
            if "dimensions:" in riga:
                w, h = riga.split()[1].split("x")
                return int(w), int(h)
        raise Fallito("xdpyinfo gives no size")

    def chiudi(self):
        for p in reversed(self.processi):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


def copre(img, che_cosa):
    """The window covers the whole screen: neither the last column nor the
    last row has the bare root's black."""
    bordo = np.concatenate((img[:, -1], img[-1, :], img[:, 0], img[0, :]))
    if np.all(bordo == 0, axis=1).any():
        raise Fallito(f"{che_cosa}: black pixels on the screen's edge, the window does not cover it")


def stabile(d, nome):
    """A screenshot once two in a row, 0.3 s apart, are the same."""
    prima = d.foto(nome)
    for _ in range(30):
        time.sleep(0.3)
        dopo = d.foto(nome)
        if dopo.shape == prima.shape and np.array_equal(dopo, prima):
            return dopo
        prima = dopo
    return prima


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--programma", required=True)
    a.add_argument("--lavoro", required=True)
    args = a.parse_args()
    shutil.rmtree(args.lavoro, ignore_errors=True)
    os.makedirs(args.lavoro)
    if shutil.which("Xephyr") is None or shutil.which("xrandr") is None:
        print("SKIP: Xephyr (xserver-xephyr) or xrandr (x11-xserver-utils) missing")
        return 77
    d = Desktop(args.lavoro)
    try:
        prog = d.avvia([args.programma, "--ingrandita"], "programma", env=d.env)
        figura = np.zeros((1, 1, 4), dtype=np.uint8)
        attendi(lambda: d.x(["xdotool", "search", "--onlyvisible", "--pid", str(prog.pid)],
                            controlla=False).stdout.strip() != "", 30, "the title screen's window")
        for passo, (w, h) in enumerate([(1920, 1080), (1024, 768), (1280, 1024)]):
            if passo:
                d.x(["xrandr", "-s", f"{w}x{h}"])
                attendi(lambda: d.dimensioni() == (w, h), 10, f"the screen at {w}x{h}")
            img = stabile(d, f"titolo_{w}x{h}")
            copre(img, f"the title screen at {w}x{h}")
            Scala(fattore(w, h), w, h, figura, centrata=True)._misura_dai_pixel(img)
            print(f"ok: title screen at {w}x{h}, factor {fattore(w, h):.4f}, centred", flush=True)
            if prog.poll() is not None:
                raise Fallito(f"the program ended ({prog.returncode}) at {w}x{h}")
        # A screen opened after the change: the menu, filling the screen.
        d.x(["xdotool", "key", "Return"])
        time.sleep(1.5)
        img = stabile(d, "menu_1280x1024")
        copre(img, "the menu opened at 1280x1024")
        d.x(["xrandr", "-s", "1024x768"])
        attendi(lambda: d.dimensioni() == (1024, 768), 10, "the screen at 1024x768")
        img = stabile(d, "menu_1024x768")
        copre(img, "the menu at 1024x768")
        # Nothing of the menu beyond the designed area, centred at the new
        # factor: the columns that differ from the background lie inside it.
        f = fattore(1024, 768)
        sfondo = img[-4, -4]
        colonne = np.nonzero(np.any(img != sfondo, axis=2).any(axis=0))[0]
        sinistra = (round(1024 / f) - AREA[0]) // 2 * f
        if colonne.min() < sinistra - 2 or colonne.max() > sinistra + AREA[0] * f + 2:
            raise Fallito(f"the menu at 1024x768 spans columns {colonne.min()}..{colonne.max()}, "
                          f"outside the designed area at {sinistra:.0f}..{sinistra + AREA[0] * f:.0f}")
        print("ok: the menu opened after a change, and changed again, fits and is centred", flush=True)
        if prog.poll() is not None:
            raise Fallito(f"the program ended ({prog.returncode})")
    finally:
        d.chiudi()
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Fallito as e:
        print(f"FAILED: {e}", flush=True)
        sys.exit(1)
