#!/usr/bin/python3
"""The program in a real window (Xvfb) while its sound server is frozen
(SIGSTOP: up, its socket open, answering nothing), as a stuck driver or a
Bluetooth headset gone astray leaves it. Three wrong answers on «trova la
frazione di un numero», each of which must be counted on screen long before
libpulse's 30 s time-out; then «Esci», «Sì», «Esci», «Sì» with a call to the
server still out, and the process must be gone long before that too, with
status 0. The bounds only catch a window that waits for the server; the
figures it prints (answer to count, read through AT-SPI, so an upper bound;
click on «Sì» to the process gone) are the measurement.

usage: congelato.py --lavoro DIR --programma FILE
"""
import argparse
import os
import signal
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import lettore as L  # noqa: E402
import sessione as S  # noqa: E402

RISPOSTE = 3
# Far below libpulse's 30 s, far above anything but a wait for the server.
LIMITE = 10.0
TEMPO_MASSIMO = 300


def errati(f):
    return f.uno(ruolo="label", descrizione="risposte errate").nome


def domanda(lettore, testo):
    def c(fs):
        for w in fs:
            if w.trova(ruolo="label", nome=testo):
                return w
        return None
    return lettore.aspetta(c, f"the question {testo!r}", attesa=LIMITE)


def gioca(s, programma):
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
    lettore.finestra(nome)
    server = [q for n, q in s.processi if n == "pulseaudio"][0]
    os.kill(server.pid, signal.SIGSTOP)
    print("ok: sound server frozen (SIGSTOP)", flush=True)
    tempi = []
    try:
        for i in range(RISPOSTE):
            prima = errati(lettore.finestra(nome))
            L.scrivi(env, "x")
            inizio = time.monotonic()
            L.tasto(env, "Return")
            lettore.aspetta(lambda fs: len(fs) == 1 and errati(fs[0]) != prima and fs[0],
                            f"wrong answer {i + 1} to be counted with the server frozen", attesa=LIMITE)
            tempi.append(time.monotonic() - inizio)
            print(f"ok: wrong answer {i + 1} counted, server frozen", flush=True)
            L.tasto(env, "BackSpace")
        f = lettore.finestra(nome)
        L.clic(env, [m for m in f.trova(ruolo="menu item") if m.nome == "Esci"][0])
        L.clic(env, domanda(lettore, "Vuoi tornare al menù?").uno(ruolo="push button", nome="Sì"))
        menu = lettore.finestra("Le spartelle: menù", attesa=LIMITE)
        L.clic(env, menu.uno(ruolo="push button", nome="Esci"))
        si = domanda(lettore, "Vuoi uscire dal programma?").uno(ruolo="push button", nome="Sì")
        # Past the pause the click helper keeps between two clicks, so that
        # the figure holds only the click and the way out.
        time.sleep(L.PAUSA_TRA_CLIC)
        inizio = time.monotonic()
        L.clic(env, si)
        try:
            stato = p.wait(timeout=LIMITE)
        except Exception:
            raise L.Fallito(f"the program did not end within {LIMITE:.0f} s of «Sì» with the server frozen")
        uscita = time.monotonic() - inizio
    finally:
        os.kill(server.pid, signal.SIGCONT)
    if stato != 0:
        raise L.Fallito(f"the program ended with status {stato}")
    print("ok: the program ended with status 0, server frozen", flush=True)
    print("congelato: answer -> count through AT-SPI "
          + ", ".join(f"{t * 1000:.0f} ms" for t in tempi)
          + f"; click on «Sì» -> process gone {uscita * 1000:.0f} ms", flush=True)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--lavoro", required=True)
    a.add_argument("--programma", required=True)
    args = a.parse_args()
    S.prepara_corsa(args.lavoro, TEMPO_MASSIMO)
    s = S.Sessione(args.lavoro, 1024, 768)
    try:
        s.apri()
        gioca(s, os.path.abspath(args.programma))
    finally:
        signal.alarm(0)
        s.chiudi()


if __name__ == "__main__":
    try:
        main()
    except S.Mancante as e:
        sys.exit(f"FAILED: {e}")
