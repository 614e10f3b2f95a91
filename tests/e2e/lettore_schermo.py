#!/usr/bin/python3
"""The program as a screen reader meets it, in a real window (Xvfb, a
session bus with the accessibility bus, a PulseAudio server with a null
sink), with the real keyboard of the X server (xdotool).

--caso visibile: the program started with nothing in its environment about
accessibility (no QT_LINUX_ACCESSIBILITY_ALWAYS_ON), on a desktop where no
screen reader has said it is running yet, as a program started before the
screen reader is: it must show in the accessibility tree all the same, its
title screen and its buttons, so that a reader started afterwards finds it.

--caso lento: a key listener of the test's own, registered as a screen
reader registers one (synchronous, before the program acts on the key),
that takes RITARDO seconds to answer each key, as Orca does when it is busy:
Qt holds every key back for it (up to 100 ms) and hands it on afterwards.
On «trova la frazione di un numero», Alt must still take the keyboard to the
menu bar, the arrows and Enter there choose «Azzera conteggio» instead of
answering in the box, and Alt pressed on the bar gives the keyboard back to
the box.

usage: lettore_schermo.py --lavoro DIR --programma FILE --caso visibile|lento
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

TEMPO_MASSIMO = 300
RITARDO = 0.4  # seconds the slow listener takes over each key
PAUSA = 0.6  # seconds between a child's keys
TITOLO = "Le spartelle: schermata iniziale"
MENU = "Le spartelle: menù"
ESERCIZIO = "trova la frazione di un numero"


def passo(msg):
    print("ok:", msg, flush=True)


def ascoltatore(ritardo, registro):
    """The slow screen reader: every key, pressed or released, is answered
    «not consumed» only after ritardo seconds."""
    import pyatspi

    def ascolta(evento):
        with open(registro, "a") as f:
            f.write(f"{evento.event_string}\n")
        time.sleep(ritardo)
        return False

    pyatspi.Registry.registerKeystrokeListener(
        ascolta, mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), synchronous=True, preemptive=True)
    # Qt holds the keys back only for a reader that also listens to what
    # happens on the screen, as every reader does.
    pyatspi.Registry.registerEventListener(lambda _: None, "object:state-changed:focused")
    print("pronto", flush=True)
    pyatspi.Registry.start()


def sentiti(p, registro, tasto):
    """The slow listener did hear the key (it writes each one down before
    its pause, one key after the other)."""
    scadenza = time.monotonic() + 60
    while time.monotonic() < scadenza:
        if os.path.exists(registro):
            with open(registro) as f:
                if tasto in f.read().split():
                    return
        time.sleep(0.2)
    raise p.L.Fallito(f"the slow key listener never heard {tasto}")


class Prova:
    def __init__(self, sessione, programma, env):
        import lettore as L
        self.L = L
        self.sessione = sessione
        self.env = sessione.ambiente()
        self.processo = sessione.avvia("programma", [programma], env=env)
        self.lettore = L.Lettore("Le spartelle", self.processo.pid)

    def pulsante(self, finestra, nome):
        return self.lettore.finestra(finestra).uno(ruolo="push button", nome=nome)

    def errati(self):
        f = self.lettore.finestra("Le spartelle: " + ESERCIZIO)
        return f.uno(ruolo="label", descrizione="risposte errate").nome

    def aspetta_errati(self, atteso):
        return self.lettore.aspetta(lambda fs: len(fs) == 1 and fs[0].uno(
            ruolo="label", descrizione="risposte errate").nome == atteso, f"«Errati {atteso.strip()}»")

    def tasti(self, *tasti):
        """Keys one at a time, as a child types them: a pause after each."""
        for t in tasti:
            self.L.tasto(self.env, t)
            time.sleep(PAUSA)


def caso_visibile(s, programma):
    env = s.ambiente()
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    p = Prova(s, programma, env)
    f = p.lettore.finestra(TITOLO, attesa=30)
    f.uno(ruolo="push button", nome="Avvio")
    passo("started without QT_LINUX_ACCESSIBILITY_ALWAYS_ON, before any screen reader: "
          "the title screen and «Avvio» are in the accessibility tree")
    p.L.clic(p.env, f.uno(ruolo="push button", nome="Avvio"))
    p.lettore.finestra(MENU).uno(ruolo="push button", nome="Esci")
    passo("and so is the menu it leads to")


def caso_lento(s, programma):
    p = Prova(s, programma, s.ambiente())
    p.L.clic(p.env, p.pulsante(TITOLO, "Avvio"))
    p.L.clic(p.env, p.pulsante(MENU, ESERCIZIO))
    p.lettore.finestra("Le spartelle: " + ESERCIZIO)
    registro = os.path.join(s.registri, "tasti_ascoltati.txt")
    ascolta = s.avvia("ascoltatore", [sys.executable, os.path.abspath(__file__), "--ascoltatore",
                                      str(RITARDO), registro], stdout=subprocess.PIPE)
    if ascolta.stdout.readline().strip() != b"pronto":
        raise p.L.Fallito("the slow key listener did not start (see registri/ascoltatore.err)")
    time.sleep(0.5)
    p.L.scrivi(p.env, "999")
    p.tasti("Return")
    p.aspetta_errati(" 1")
    sentiti(p, registro, "9")
    passo(f"a wrong answer through a screen reader that takes {RITARDO} s over each key")

    p.tasti("alt", "Right", "Left", "Return")
    p.aspetta_errati("0")
    passo("Alt, Right, Left, Enter: «Azzera conteggio» chosen on the bar, nothing answered in the box")

    p.tasti("alt", "alt", "Return")
    p.aspetta_errati(" 1")
    passo("Alt twice: the bar gives the keyboard back, Enter answers in the box")
    sentiti(p, registro, "Right")


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--lavoro")
    a.add_argument("--programma")
    a.add_argument("--caso", choices=("visibile", "lento"))
    a.add_argument("--ascoltatore", nargs=2, metavar=("RITARDO", "REGISTRO"), help=argparse.SUPPRESS)
    args = a.parse_args()
    if args.ascoltatore:
        ascoltatore(float(args.ascoltatore[0]), args.ascoltatore[1])
        return
    if not (args.lavoro and args.programma and args.caso):
        a.error("--lavoro, --programma and --caso are needed")

    S.prepara_corsa(args.lavoro, TEMPO_MASSIMO)
    import lettore as L
    s = S.Sessione(args.lavoro)
    try:
        s.apri(gestore="openbox")
        passo(f"desktop up on {s.env['DISPLAY']} with openbox, session bus, accessibility bus, sound server")
        (caso_visibile if args.caso == "visibile" else caso_lento)(s, args.programma)
    except L.Fallito as e:
        sys.exit(f"FAILED: {e}")
    finally:
        signal.alarm(0)
        s.chiudi()
    print("e2e: passed", flush=True)


if __name__ == "__main__":
    try:
        main()
    except S.Mancante as e:
        sys.exit(f"FAILED: {e}")
