#!/usr/bin/python3
"""«colora la parte frazionaria» played with the real keyboard alone (XTest
keys through xdotool) on a desktop with a window manager, read back as a
screen reader reads it (the accessibility tree): from the title to the
exercise by Enter and Tab, a confirmation with nothing coloured, Tab into
the figure, the space bar on each cell and the arrows between them (the
last one held down with the server's own key repeat: it colours once), Tab
to the button, Enter, then the numerator and the denominator typed with the
main row's digits and the main Enter, as a blind child does.

usage: tastiera.py --lavoro DIR --programma FILE
"""

import argparse
import os
import signal
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sessione as S  # noqa: E402

TEMPO_MASSIMO = 240
ES = "colora la parte frazionaria"
FINESTRA = "Le spartelle: " + ES
MENU = "Le spartelle: menù"
CONFERMA = "Conferma la parte colorata"


def passo(msg):
    print("ok:", msg, flush=True)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--lavoro", required=True)
    a.add_argument("--programma", required=True)
    args = a.parse_args()
    S.prepara_corsa(args.lavoro, TEMPO_MASSIMO)
    import lettore as L
    from esercizi import frazione_da_parole
    from tasti import Partita

    s = S.Sessione(args.lavoro)
    inizio = time.monotonic()
    try:
        s.apri("openbox")
        passo(f"desktop up on {s.env['DISPLAY']} with openbox")
        p = Partita(s, args.programma, L)
        env = p.env

        def schermo(fs):
            return next((f for f in fs if f.nome == FINESTRA), None)

        def aspetta(cond, che_cosa):
            """The exercise's window, once cond holds on it."""
            def c(fs):
                f = schermo(fs)
                return f if f is not None and cond(f) else None
            return p.lettore.aspetta(c, che_cosa)

        def fuoco(f):
            return [n.nome for n in f.tutti() if n.fuoco]

        def celle(f):
            # Buttons that say whether they are coloured: no tick, which a
            # screen reader would call «spuntata».
            return [n for n in f.trova(ruolo="push button") if n.nome.startswith("casella ")]

        def colorata(c):
            return c.nome.endswith(", colorata")

        def cella(f, k):
            """Cell k in reading order, as its name says."""
            return next(c for c in celle(f) if c.nome.startswith(f"casella {k} di "))

        def conteggi(f):
            return (f.uno(ruolo="label", descrizione="risposte esatte").nome,
                    f.uno(ruolo="label", descrizione="risposte errate").nome)

        # The title's button has the focus: Enter. The menu: «Esci» first,
        # then the exercises in order; the fourth is this one.
        L.tasto(env, "Return")
        p.lettore.finestra(MENU)
        # No pause before the next Enter, as a quick child makes none: the
        # release of the Enter that left the title may reach no window of
        # the program while the window manager moves the focus, and the
        # program must not take the next Enter for its repeat.
        L.tasto(env, "Tab", "Tab", "Tab", "Tab")
        p.lettore.aspetta(lambda fs: fs and ES in fuoco(fs[0]), f"«{ES}» with the focus on the menu")
        L.tasto(env, "Return")
        f = p.lettore.finestra(FINESTRA)
        f = aspetta(lambda f: CONFERMA in fuoco(f), f"«{CONFERMA}» with the focus")
        domanda = f.uno(ruolo="label", descrizione="domanda").nome
        n, d = frazione_da_parole(domanda)
        figura = [g for g in f.trova(nome=f"figura da colorare, {d} caselle: Spazio colora una casella, "
                                          "le frecce spostano")]
        if len(celle(f)) != d or not figura:
            raise L.Fallito(f"{domanda!r}: {len(celle(f))} cells, figure {[g.nome for g in figura]}")
        passo(f"{domanda!r}: a figure of {d} cells, named so, the button with the focus")

        # Nothing coloured yet: the space bar on the button is a wrong answer.
        L.tasto(env, "space")
        aspetta(lambda f: conteggi(f) == ("0", " 1"), "one wrong answer")
        passo("space on the button with nothing coloured: one wrong answer, the boxes still closed")

        L.tasto(env, "Tab")
        aspetta(lambda f: fuoco(f) == [f"casella 1 di {d}, non colorata"], "the first cell with the focus")
        passo("Tab: the first cell of the figure has the focus")
        # The first cell coloured, cleared and coloured again.
        for volta, spuntata in ((1, True), (2, False), (3, True)):
            L.tasto(env, "space")
            aspetta(lambda f: colorata(cella(f, 1)) == spuntata and not cella(f, 1).spuntato
                    and fuoco(f) == [f"casella 1 di {d}, {'colorata' if spuntata else 'non colorata'}"],
                    f"the first cell {'ticked' if spuntata else 'cleared'} after {volta} spaces")
        for k in range(2, n + 1):
            L.tasto(env, "Right")
            aspetta(lambda f: fuoco(f) == [f"casella {k} di {d}, non colorata"], f"cell {k} with the focus")
            if k == n:
                # Held down: the server repeats it, the cell toggles once.
                p.tieni("space")
            else:
                L.tasto(env, "space")
            aspetta(lambda f: sum(colorata(c) for c in celle(f)) == k
                    and fuoco(f) == [f"casella {k} di {d}, colorata"], f"{k} cells ticked")
        # Past the last cell the arrow stays; one on and back again.
        L.tasto(env, *(("Right", "Left", "Right") if n == d else ("Right", "Left")))
        aspetta(lambda f: fuoco(f) == [f"casella {n} di {d}, colorata"], f"cell {n} with the focus again")
        passo(f"space and the arrows: {n} of {d} cells ticked, the last with the space bar held")
        f = aspetta(lambda f: True, "the screen")
        if conteggi(f) != ("0", " 1"):
            raise L.Fallito(f"the cells changed the counts: {conteggi(f)}")

        L.tasto(env, "Tab")
        aspetta(lambda f: fuoco(f) == [CONFERMA], f"«{CONFERMA}» with the focus after Tab")
        L.tasto(env, "Return")
        aspetta(lambda f: fuoco(f) == ["numeratore"] and conteggi(f) == ("0", " 1"), "the numerator box open")
        passo("Tab to the button, Enter: the numerator box opens")
        L.scrivi(env, str(n))
        L.tasto(env, "Return")
        aspetta(lambda f: fuoco(f) == ["denominatore"], "the denominator box open")
        L.scrivi(env, str(d))
        L.tasto(env, "Return")
        f = aspetta(lambda f: conteggi(f) == (" 1", " 1") and CONFERMA in fuoco(f)
                    and not any(colorata(c) for c in celle(f)), "the right answer counted, a new question")
        passo(f"{n} and {d} typed with Enter: right, a new question {f.uno(ruolo='label', descrizione='domanda').nome!r}"
              " with no cell ticked")

        # The ways out a child tries, with the window manager's own Alt+F4:
        # each asks, No leaves all as it was, and the program never ends
        # unasked.
        def domanda(testo):
            def c(fs):
                return next((w for w in fs if w.trova(ruolo="label", nome=testo)), None)
            return c

        def ancora_vivo():
            if p.processo.poll() is not None:
                raise L.Fallito(f"the program ended unasked (status {p.processo.returncode})")

        TORNA, ESCI = "Vuoi tornare al menù?", "Vuoi uscire dal programma?"
        L.tasto(env, "Escape")
        p.lettore.aspetta(domanda(TORNA), f"«{TORNA}» after Escape")
        L.tasto(env, "Escape")
        aspetta(lambda f: CONFERMA in fuoco(f) and conteggi(f) == (" 1", " 1"), "the screen as it was, after No")
        passo(f"Escape on the exercise: «{TORNA}», and No leaves the screen as it was")
        L.tasto(env, "alt+F4")
        p.lettore.aspetta(domanda(TORNA), f"«{TORNA}» after Alt+F4")
        ancora_vivo()
        L.tasto(env, "Return")
        p.lettore.finestra(MENU)
        passo(f"Alt+F4 on the exercise: «{TORNA}», and Yes shows the menu")
        L.tasto(env, "alt+F4")
        p.lettore.aspetta(domanda(ESCI), f"«{ESCI}» after Alt+F4 on the menu")
        L.tasto(env, "Escape")
        p.lettore.aspetta(lambda fs: len(fs) == 1 and fs[0].nome == MENU and "Esci" in fuoco(fs[0]),
                          "the menu alone again, «Esci» with the focus, after No")
        ancora_vivo()
        passo(f"Alt+F4 on the menu: «{ESCI}», and No keeps the program open")
        p.chiudi()
    finally:
        signal.alarm(0)
        s.chiudi()
    print(f"e2e: Form4 by keyboard alone ... ok ({time.monotonic() - inizio:.0f} s)", flush=True)


if __name__ == "__main__":
    try:
        main()
    except S.Mancante as e:
        sys.exit(f"FAILED: {e}")
