#!/usr/bin/python3
"""Figures of the program in a real window (Xvfb) while its sound server is
frozen (SIGSTOP: up, but answering nothing), as a stuck driver leaves it:
how long each answer keeps the counts from changing, and how long from the
click on «Sì» to «Vuoi uscire dal programma?» until the process is gone.
A figure script, no test: the suite checks the behaviour
(riproduzione_riproduttore_canberra); this measures it.

usage: tools/misura-congelato.py [PROGRAM]   (default build/default/le-spartelle/spartelle)
"""
import os
import signal
import sys
import tempfile
import time

sys.dont_write_bytecode = True
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(QUI, "..", "tests", "e2e"))

import lettore as L  # noqa: E402
import sessione as S  # noqa: E402

RISPOSTE = 3
ATTESA_RISPOSTA = 45.0  # beyond libpulse's own time-out of 30 s


def errati(f):
    return f.uno(ruolo="label", descrizione="risposte errate").nome


def main():
    programma = os.path.abspath(sys.argv[1] if len(sys.argv) > 1
                                else os.path.join(QUI, "..", "build", "default", "le-spartelle", "spartelle"))
    lavoro = tempfile.mkdtemp(prefix="misura-congelato-")
    s = S.Sessione(lavoro, 1024, 768)
    try:
        s.apri()
        env = s.ambiente()
        p = s.avvia("programma", [programma])
        lettore = L.Lettore("Le spartelle", p.pid)
        titolo = lettore.finestra("Le spartelle: schermata iniziale", attesa=30)
        # The sounds load once the title screen is on show.
        time.sleep(3)
        L.clic(env, titolo.uno(ruolo="push button", nome="Avvio"))
        menu = lettore.finestra("Le spartelle: menù")
        L.clic(env, menu.uno(ruolo="push button", nome="trova la frazione di un numero"))
        nome = "Le spartelle: trova la frazione di un numero"
        f = lettore.finestra(nome)
        server = [q for n, q in s.processi if n == "pulseaudio"][0]
        os.kill(server.pid, signal.SIGSTOP)
        tempi = []
        for i in range(RISPOSTE):
            prima = errati(lettore.finestra(nome))
            L.scrivi(env, "x")
            inizio = time.monotonic()
            L.tasto(env, "Return")
            lettore.aspetta(lambda fs: len(fs) == 1 and errati(fs[0]) != prima and fs[0],
                            f"answer {i + 1} to be counted", attesa=ATTESA_RISPOSTA)
            tempi.append(time.monotonic() - inizio)
            L.tasto(env, "BackSpace")
        f = lettore.finestra(nome)
        esci = [m for m in f.trova(ruolo="menu item") if m.nome == "Esci"][0]
        L.clic(env, esci)

        def domanda(testo):
            def c(fs):
                for w in fs:
                    if w.trova(ruolo="label", nome=testo):
                        return w
                return None
            return lettore.aspetta(c, testo, attesa=ATTESA_RISPOSTA)
        L.clic(env, domanda("Vuoi tornare al menù?").uno(ruolo="push button", nome="Sì"))
        menu = lettore.finestra("Le spartelle: menù", attesa=ATTESA_RISPOSTA)
        L.clic(env, menu.uno(ruolo="push button", nome="Esci"))
        si = domanda("Vuoi uscire dal programma?").uno(ruolo="push button", nome="Sì")
        # Past the pause the click helper keeps between two clicks, so that
        # the figure holds only the click and the way out.
        time.sleep(L.PAUSA_TRA_CLIC)
        inizio = time.monotonic()
        L.clic(env, si)
        p.wait(timeout=120)
        uscita = time.monotonic() - inizio
        os.kill(server.pid, signal.SIGCONT)
        print(f"{programma}: server frozen; answer -> count, through AT-SPI (an upper bound): "
              + ", ".join(f"{t * 1000:.0f} ms" for t in tempi)
              + f"; click on «Sì» -> process gone: {uscita * 1000:.0f} ms (status {p.returncode})")
    finally:
        s.chiudi()


if __name__ == "__main__":
    main()
