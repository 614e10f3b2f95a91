#!/usr/bin/python3
"""The program played end to end as a child meets it, in a real window.

On a desktop of its own (Xvfb, a session bus with the accessibility bus, a
PulseAudio server with a null sink) the test starts the program, either as
built or, with --pacchetto, from the .deb that CPack makes: unpacked into a
folder of the test's own and started from its launcher there, so that the
system is left as it was; apt-get only simulates the install, to show that
the dependencies resolve. Run as root (as in CI), the test then also installs
the package for real, starts it from the path, and purges it again, unless
le-spartelle was installed already. Then, with the real mouse
and keyboard only: title -> menu -> each exercise (two wrong and one right
answer, then back to the menu) -> "Esci" -> "Sì", and the program must end
with status 0. After each answer it checks what the child sees and hears:
the face, both counts, the next question, and which WAV file reached the
sound card. It reads the screen through the accessibility tree, as a screen
reader does, and checks some pixels of screenshots; which picture a screen
shows it tells from the screenshot, never from the tree, where nothing may
name it.

usage: e2e.py --sorgenti DIR --lavoro DIR (--programma FILE | --pacchetto --build DIR)
"""

import argparse
import contextlib
import fcntl
import filecmp
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import time

# The source tree stays as it was: no byte-code beside the scripts.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import caratteri as C  # noqa: E402
import sessione as S  # noqa: E402

TEMPO_MASSIMO = 420  # seconds for the whole run, stopping everything after
# The installed package is a system-wide thing: two runs on one machine (two
# build trees, say) take turns from installing it to purging it. The lock
# lies with the system's own (only root installs), not in /tmp, which the
# suite leaves as it found it.
LUCCHETTO = ("/run/lock" if os.path.isdir("/run/lock") else "/tmp") + "/le-spartelle-e2e-pacchetto.lock"
ATTESA_LUCCHETTO = 300

# Palette16 without black (0), light grey (7) and white (15): the title and
# the menu backgrounds.
SFONDI_MENU = {(0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128), (128, 128, 0),
               (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255), (255, 0, 0), (255, 0, 255),
               (255, 255, 0)}
# The 13 colours of the exercise backgrounds.
SFONDI_ESERCIZI = {(255, 192, 192), (255, 128, 128), (255, 128, 0), (255, 192, 128), (255, 255, 192),
                   (192, 64, 0), (128, 255, 128), (192, 255, 255), (0, 255, 255), (192, 192, 255),
                   (255, 192, 255), (224, 224, 224), (255, 0, 255)}
RIDE = "faccia che ride: risposta giusta"
TRISTE = "faccia triste: risposta sbagliata"
SUONI_GIUSTI = {"si1.wav", "si2.wav", "si3.wav", "si4.wav"}
SUONO_SBAGLIATO = "no.wav"


def passo(msg):
    print("ok:", msg, flush=True)


@contextlib.contextmanager
def schermata(nome):
    """One screen of the run, timed: a line when it has been played (or has
    failed), at once, so that a long run says where it is."""
    inizio = time.monotonic()
    esito = {"detto": ""}
    try:
        yield esito
    except BaseException:
        print(f"e2e: {nome} ... FAILED after {time.monotonic() - inizio:.1f} s", flush=True)
        raise
    detto = f": {esito['detto']}" if esito["detto"] else ""
    print(f"e2e: {nome}{detto} ... ok ({time.monotonic() - inizio:.1f} s)", flush=True)


class Gioco:
    def __init__(self, sessione, programma, sorgenti, lavoro, esercizi, argomenti=(), fattore=1, giro="",
                 caratteri=None):
        import esercizi as E
        import figure as F
        from ingrandita import Scala
        import lettore as L
        from ascolto import Orecchio
        self.F = F
        self.L = L
        self.sessione = sessione
        self.env = sessione.ambiente()
        self.sorgenti = sorgenti
        self.lavoro = lavoro
        self.schermate = os.path.join(lavoro, "schermate")
        os.makedirs(self.schermate, exist_ok=True)
        contenuti = os.path.join(sorgenti, "content")
        self.figure = F.Figure(self.env, contenuti, lambda: self.foto())
        self.esercizi = [classe(contenuti, self.figure) for classe in E.TUTTI if classe.__name__ in esercizi]
        self.orecchio = Orecchio(sessione, os.path.join(contenuti, "suoni"), S.SINK)
        self.volti = {RIDE: L.immagine_xpm(self.env, os.path.join(sorgenti, "risorse", "faccia_ride.xpm")),
                      TRISTE: L.immagine_xpm(self.env, os.path.join(sorgenti, "risorse", "faccia_triste.xpm"))}
        self.scala = Scala(fattore, sessione.larghezza, sessione.altezza,
                           L.immagine_xpm(self.env, os.path.join(sorgenti, "risorse", "figura.xpm")),
                           centrata="--ingrandita" in argomenti)
        self.programma = programma
        self.giro = f"{giro}, " if giro else ""
        # The screenshots that tell one font world from another (caratteri.py).
        self.ritagli = {}
        # A font world of the test's own is the program's alone.
        env = sessione.ambiente(FONTCONFIG_FILE=caratteri) if caratteri else sessione.ambiente()
        self.processo = sessione.avvia("programma", [programma, *argomenti], env=env)
        self.lettore = L.Lettore("Le spartelle", self.processo.pid, fattore)
        self.alberi = []
        self.conti = (0, 0)  # the counts after the last answer

    # -- looking -----------------------------------------------------------
    def foto(self, nome=None):
        png = os.path.join(self.schermate, nome + ".png") if nome else None
        return self.L.schermata(self.env, self.sessione.larghezza, self.sessione.altezza, png)

    def annota_albero(self, titolo, finestre):
        self.alberi.append(f"== {titolo}\n" + "\n".join(f.mostra() for f in finestre))

    def vivo(self):
        if self.processo.poll() is not None:
            raise self.L.Fallito(f"the program ended by itself with status {self.processo.returncode}")

    # -- screens -----------------------------------------------------------
    def titolo(self):
        L = self.L
        f = self.lettore.finestra("Le spartelle: schermata iniziale", attesa=30)
        f.uno(ruolo="label", nome="Esercitazioni matematiche")
        f.uno(ruolo="label", nome="Spartelle")
        avvio = f.uno(ruolo="push button", nome="Avvio")
        self.a_tutto_schermo(f)
        if not avvio.fuoco:
            raise L.Fallito("«Avvio» has not the focus on the title screen")
        img = self.foto("titolo")
        self.ritagli["titolo"] = (img, f)
        self.sfondo(img, f, SFONDI_MENU, "title screen")
        self.scala.titolo(img, f)
        self.annota_albero("title screen", [f])
        passo("title screen read through the accessibility tree")
        self.doppio_clic_su_avvio(avvio)

    def a_tutto_schermo(self, f):
        """The screen covers the whole desktop, with no frame, and has the
        keyboard: with a window manager as on the bare X server."""
        if tuple(f.rett) != (0, 0, self.sessione.larghezza, self.sessione.altezza):
            raise self.L.Fallito(f"{f.nome!r} lies at {f.rett}, not over the whole screen")
        self.lettore.aspetta(lambda fs: len(fs) == 1 and fs[0].nome == f.nome and fs[0].attiva,
                             f"{f.nome!r} to be the active window")

    def doppio_clic_su_avvio(self, avvio):
        """A child double-clicks «Avvio»: the first click opens the menu, the
        second lands where the menu has «Esci» and must press nothing."""
        L = self.L
        L.doppio_clic(self.env, avvio)
        self.lettore.finestra("Le spartelle: menù")
        # Past the double-click interval: a question would be up by now.
        time.sleep(1.0)
        finestre = self.lettore.finestre()
        if [f.nome for f in finestre] != ["Le spartelle: menù"]:
            raise L.Fallito("a double click on «Avvio» left on screen: "
                            + "\n".join(f.mostra() for f in finestre))
        passo("double click on «Avvio»: the menu, and no question from its «Esci»")

    def menu(self, arrivo):
        L = self.L
        f = self.lettore.finestra("Le spartelle: menù")
        pulsanti = [n.nome for n in f.trova(ruolo="push button")]
        attesi = [e.titolo for e in self._tutti_i_titoli()] + ["Esci"]
        if sorted(pulsanti) != sorted(attesi):
            raise L.Fallito(f"menu buttons {pulsanti}, expected {attesi}")
        if not f.uno(ruolo="push button", nome="Esci").fuoco:
            raise L.Fallito("«Esci» has not the focus when the menu opens")
        self.a_tutto_schermo(f)
        img = self.foto("menu" if arrivo == 0 else None)
        self.sfondo(img, f, SFONDI_MENU, "menu")
        if arrivo == 0:
            self.annota_albero("menu", [f])
        passo(f"menu ({'from the title' if arrivo == 0 else 'back from an exercise'})")
        return f

    def _tutti_i_titoli(self):
        import esercizi as E
        return [c(None) for c in E.TUTTI]

    def sfondo(self, img, finestra, ammessi, dove):
        x, y, w, h = finestra.rett
        c = self.L.colore(img, x + w - 4, y + h - 4)
        if c not in ammessi:
            raise self.L.Fallito(f"background {c} of the {dove} is not one of its colours")
        return c

    # -- the frame of an exercise -----------------------------------------
    def conteggi(self, f):
        return (f.uno(ruolo="label", descrizione="risposte esatte").nome,
                f.uno(ruolo="label", descrizione="risposte errate").nome)

    def volto(self, f):
        """The face that the screen reader says shows."""
        volti = f.trova(ruolo="image", visibile=False)
        si_vede = [v for v in volti if v.nome in (RIDE, TRISTE) and v.descrizione == "si vede"]
        if len(si_vede) != 1 or not si_vede[0].visibile:
            raise self.L.Fallito("not exactly one face shows: " + "; ".join(v.riga() for v in volti))
        return si_vede[0]

    def controlla_volto_pixel(self, img, volto):
        """The pixels where the faces lie look like the face that shows
        rather than the other one."""
        x, y, w, h = volto.rett
        sfondo = self.L.colore(img, x - 4, y + h // 2)
        distanze = {nome: self.L.distanza(img, volto.rett, self.L.come_appare(rgba, w, h, sfondo))
                    for nome, rgba in self.volti.items()}
        altro = TRISTE if volto.nome == RIDE else RIDE
        if not distanze[volto.nome] < distanze[altro]:
            raise self.L.Fallito(f"the pixels show the other face: {distanze}")

    def nulla_svela(self, es, f):
        """Nothing a screen reader can read on the screen names the picture's
        file, which would tell the answer."""
        if es.segreto:
            self.F.nulla_svela(f, es.segreto, es.titolo)
            passo(f"{es.titolo}: nothing readable through AT-SPI names the picture")

    def passo_muto(self, azione, condizione, che_cosa):
        """An action that must change the screen without a sound, a count or a face."""
        prima = self.lettore.finestra(self._corrente.finestra)
        conti, volto = self.conteggi(prima), self.volto(prima).nome
        segno = self.orecchio.segna()
        azione()
        f = self.lettore.aspetta(lambda fs: len(fs) == 1 and condizione(fs[0]) and fs[0], che_cosa)
        if not self.orecchio.silenzio(segno):
            raise self.L.Fallito(f"a sound played at {che_cosa}")
        f = self.lettore.finestra(self._corrente.finestra)
        if self.conteggi(f) != conti or self.volto(f).nome != volto:
            raise self.L.Fallito(f"counts or face changed at {che_cosa}")
        passo(che_cosa + ", silently")
        return f

    def risposta(self, es, f, q, giusta, conti):
        """Gives one answer and checks the face, the counts, the sound."""
        L = self.L
        segno = self.orecchio.segna()
        (es.indovina if giusta else es.sbaglia)(self, f, q)
        esatti, errati = conti
        if giusta:
            esatti += 1
        else:
            errati += 1
        attesi = (f" {esatti}" if esatti else "0", f" {errati}" if errati else "0")
        f = self.lettore.aspetta(
            lambda fs: len(fs) == 1 and self.conteggi(fs[0]) == attesi and fs[0],
            f"the counts to read {attesi}")
        faccia = self.volto(f)
        if faccia.nome != (RIDE if giusta else TRISTE):
            raise L.Fallito(f"after a {'right' if giusta else 'wrong'} answer the face is {faccia.nome!r}")
        suono, sicuro, durata = self.orecchio.ascolta(segno)
        if giusta and suono not in SUONI_GIUSTI or not giusta and suono != SUONO_SBAGLIATO:
            raise L.Fallito(f"after a {'right' if giusta else 'wrong'} answer the sound card got "
                            f"{suono} (likeness {sicuro:.2f}, {durata:.2f} s)")
        f = self.lettore.finestra(es.finestra)
        img = self.foto(type(es).__name__.lower() if giusta and es.foto_dopo_giusta else None)
        self.controlla_volto_pixel(img, self.volto(f))
        self.conti = (esatti, errati)
        passo(f"{es.titolo}: {'right' if giusta else 'wrong'} answer -> counts {attesi}, "
              f"{faccia.nome}, sound {suono} (likeness {sicuro:.2f})")
        return f, img, (esatti, errati)

    def esercizio(self, es, menu):
        L = self.L
        self._corrente = es
        L.clic(self.env, menu.uno(ruolo="push button", nome=es.titolo))
        f = self.lettore.finestra(es.finestra)
        if self.conteggi(f) != ("0", "0"):
            raise L.Fallito(f"{es.titolo}: counts on entry {self.conteggi(f)}")
        if self.volto(f).nome != TRISTE:
            raise L.Fallito(f"{es.titolo}: the sad face does not show on entry")
        self.a_tutto_schermo(f)
        # The bar's items as a screen reader reads them: each a menu item
        # that says what it does.
        for voce, fa in (("Azzera conteggio", "rimette a zero esatti ed errati"),
                         ("Informazioni", "chi ha fatto il programma"), ("Esci", "torna al menù degli esercizi")):
            trovate = [m for m in f.trova(ruolo="menu item") if m.nome.strip() == voce]
            if not trovate:
                raise L.Fallito(f"{es.titolo}: no menu item {voce!r}")
            if trovate[0].descrizione != fa:
                raise L.Fallito(f"{es.titolo}: the menu item {voce!r} is described as {trovate[0].descrizione!r}, "
                                f"not {fa!r}")
        img = self.foto()
        self.ritagli.setdefault("esercizio", (img, f))
        self.controlla_volto_pixel(img, self.volto(f))
        self.scala.esercizio(img, f, self.volto(f), self.volti[self.volto(f).nome])
        q = es.domanda(f)
        self.nulla_svela(es, f)
        self.annota_albero(es.titolo, [f])
        passo(f"{es.titolo}: entered, counts 0 and 0, sad face, question {q}")

        # Two wrong answers in a row: each counts, and the second finds the
        # focus and the question where the first left them.
        conti = (0, 0)
        for _ in range(2):
            f, img, conti = self.risposta(es, f, q, False, conti)
            es.dopo_sbaglio(self, f, q)
        sfondo = self.sfondo(img, f.uno(ruolo="filler", nome="esercizio"), SFONDI_ESERCIZI, es.titolo)
        f, img, conti = self.risposta(es, f, q, True, conti)
        nuova = es.dopo_giusta(self, f, q)
        self.nulla_svela(es, f)
        dopo = self.sfondo(img, f.uno(ruolo="filler", nome="esercizio"), SFONDI_ESERCIZI, es.titolo)
        if es.sfondo_fisso and (sfondo, dopo) != (es.sfondo_fisso, es.sfondo_fisso):
            raise L.Fallito(f"{es.titolo}: the background {sfondo}, then {dopo}, is not {es.sfondo_fisso} all along")
        passo(f"{es.titolo}: next question {nuova}")

        # Back to the menu, through the question.
        if es.tasto_menu:
            self.esci_con_la_tastiera(es, f, es.tasto_menu)
            return
        esci = [m for m in f.trova(ruolo="menu item") if m.nome == "Esci"][0]
        L.clic(self.env, esci)
        self.conferma("Vuoi tornare al menù?")

    def esci_con_la_tastiera(self, es, f, tasto):
        """Leaves the screen by the keyboard alone: the menu bar (Alt or
        F10), Right, Right, Enter on «Esci»; «No» first, and the focus must
        be back in the answer box, where a digit lands and no answer is
        counted; then the same way again, and «Sì»."""
        L = self.L

        def casella_col_fuoco(fs):
            if len(fs) != 1 or fs[0].nome != es.finestra:
                return None
            caselle = [t for t in fs[0].trova(ruolo="text") if t.fuoco]
            return caselle[0] if len(caselle) == 1 else None

        def domanda(fs):
            for w in fs:
                if w.trova(ruolo="label", nome="Vuoi tornare al menù?"):
                    return w
            return None

        casella = self.lettore.aspetta(casella_col_fuoco, f"{es.titolo}: an answer box with the focus")
        conti = self.conteggi(f)
        for risposta in ("No", "Sì"):
            L.tasto(self.env, tasto)
            L.tasto(self.env, "Right", "Right", "Return")
            box = self.lettore.aspetta(domanda, f"«Vuoi tornare al menù?» from {tasto}, Right, Right, Enter")
            if not box.uno(ruolo="push button", nome="Sì").fuoco:
                raise L.Fallito("«Sì» is not the default answer of «Vuoi tornare al menù?»")
            if risposta == "Sì":
                L.tasto(self.env, "Return")
                passo(f"{es.titolo}: left by the keyboard alone ({tasto}, Right, Right, Enter, Enter on «Sì»)")
                return
            # Tab to «No», Enter: the box goes on the press, the release
            # reaches the answer box.
            L.tasto(self.env, "Tab", "Return")
            dopo = self.lettore.aspetta(casella_col_fuoco, "the focus back in the answer box after «No»")
            if dopo.nome != casella.nome:
                raise L.Fallito(f"after «No» the focus is in {dopo.riga()}, not in {casella.riga()}")
            L.scrivi(self.env, "7")
            self.lettore.aspetta(lambda fs: (t := casella_col_fuoco(fs)) and t.testo == (casella.testo or "") + "7",
                                 "the digit typed after «No» in the answer box")
            L.tasto(self.env, "BackSpace")
            f = self.lettore.finestra(es.finestra)
            if self.conteggi(f) != conti:
                raise L.Fallito(f"the counts went from {conti} to {self.conteggi(f)} leaving the menu bar")
            passo(f"{es.titolo}: {tasto}, Right, Right, Enter on «Esci», «No»: the focus back in "
                  f"«{casella.nome}», a digit typed lands there")

    def conferma(self, domanda):
        L = self.L

        def finestra_domanda(fs):
            for w in fs:
                if w.trova(ruolo="label", nome=domanda):
                    return w
            return None
        box = self.lettore.aspetta(finestra_domanda, f"the question {domanda!r}")
        if box.nome != "Le spartelle":
            raise L.Fallito(f"the question box is titled {box.nome!r}")
        si = box.uno(ruolo="push button", nome="Sì")
        box.uno(ruolo="push button", nome="No")
        if not si.fuoco:
            raise L.Fallito(f"«Sì» is not the default answer of {domanda!r}")
        self.annota_albero(f"question {domanda}", [box])
        if domanda == "Vuoi uscire dal programma?":
            self.ritagli["uscita"] = (self.foto("uscita"), box)
        L.clic(self.env, si)
        passo(f"«{domanda}» answered «Sì»")

    def gioca(self):
        with schermata(self.giro + "title screen") as esito:
            self.titolo()
            esito["detto"] = "double click on «Avvio»"
        with schermata(self.giro + "menu"):
            menu = self.menu(0)
        for es in self.esercizi:
            with schermata(f"{self.giro}{type(es).__name__} «{es.titolo}»") as esito:
                self.vivo()
                self.esercizio(es, menu)
                menu = self.menu(1)
                esatti, errati = self.conti
                esito["detto"] = (f"{esatti + errati} answers, {esatti} right, back to the menu by "
                                  f"{'the keyboard (' + es.tasto_menu + ')' if es.tasto_menu else '«Esci»'}")
        with schermata(self.giro + "exit") as esito:
            self.esci(menu)
            esito["detto"] = "«Esci», «Sì», status 0"

    def esci(self, menu):
        self.vivo()
        L = self.L
        L.clic(self.env, menu.uno(ruolo="push button", nome="Esci"))
        self.conferma("Vuoi uscire dal programma?")
        try:
            stato = self.processo.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise L.Fallito("the program did not end after «Sì» to «Vuoi uscire dal programma?»")
        if stato != 0:
            raise L.Fallito(f"the program ended with status {stato}")
        passo("the program ended with status 0")
        with open(os.path.join(self.lavoro, "albero.txt"), "w") as out:
            out.write("\n\n".join(self.alberi) + "\n")


# -- the package --------------------------------------------------------------
def stato_pacchetto():
    """dpkg's word on le-spartelle: 'installed', 'config-files', ... or
    'not-installed'."""
    r = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}", "le-spartelle"],
                       capture_output=True, text=True)
    return r.stdout.strip() if r.returncode == 0 and r.stdout.strip() else "not-installed"


def uguali_ai_contenuti(cartella_programma, sorgenti):
    """The content folders beside the program hold the source tree's files, byte for byte."""
    for sotto in ("suoni", "sino", "parti"):
        sorgente = sorted(n for n in os.listdir(os.path.join(sorgenti, "content", sotto)) if n != ".gitkeep")
        posato = sorted(os.listdir(os.path.join(cartella_programma, sotto)))
        if sorgente != posato:
            raise AssertionError(f"{cartella_programma}/{sotto} holds {posato}, not {sorgente}")
        _, diversi, illeggibili = filecmp.cmpfiles(os.path.join(sorgenti, "content", sotto),
                                                   os.path.join(cartella_programma, sotto), sorgente,
                                                   shallow=False)
        if diversi or illeggibili:
            raise AssertionError(f"{cartella_programma}/{sotto}: {diversi + illeggibili} differ from content/")


def costruisci_pacchetto(build, lavoro):
    """Builds the .deb and checks what it depends on, and that apt can
    resolve that here: the same answer `apt install ./….deb` would give,
    without installing anything."""
    cartella = os.path.join(lavoro, "pacchetto")
    subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
                    "-B", cartella], check=True, stdout=subprocess.DEVNULL)
    deb = glob.glob(os.path.join(cartella, "le-spartelle_*.deb"))
    if len(deb) != 1:
        raise AssertionError(f"cpack made {deb}")
    deb = os.path.abspath(deb[0])
    dipende = subprocess.run(["dpkg-deb", "-f", deb, "Depends"], capture_output=True, text=True,
                             check=True).stdout
    # A library's package may carry the suffix of the 64-bit time_t
    # transition (Ubuntu 24.04: libqt6widgets6t64): the same library, the
    # name the release gives it.
    nomi = {re.sub(r"t64$", "", d.split()[0]) for d in dipende.replace("|", ",").split(",") if d.strip()}
    for serve in ("libqt6widgets6", "libqt6gui6", "libqt6core6",
                  "fonts-liberation", "qt6-translations-l10n"):
        if serve not in nomi:
            raise AssertionError(f"the package does not depend on {serve}: {dipende}")
    # The sound module plays through libcanberra and its PulseAudio backend,
    # which no link names; a build without libcanberra falls back on Qt
    # Multimedia instead.
    if not ({"libcanberra0", "libcanberra-pulse"} <= nomi or "libqt6multimedia6" in nomi):
        raise AssertionError(f"the package depends on no sound player's libraries: {dipende}")
    passo(f"{os.path.basename(deb)} depends on {dipende.strip()}")
    r = subprocess.run(["apt-get", "install", "--simulate", "-q", "--no-install-recommends", deb],
                       capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
    if r.returncode != 0:
        raise AssertionError(f"apt-get cannot install the package here:\n{r.stdout}{r.stderr}")
    passo("apt-get install --simulate resolves every dependency")
    return deb


def spacchetta(deb, lavoro, sorgenti):
    """Unpacks the .deb into a folder of its own, as dpkg would lay it under
    /, checks what lies there and gives the launcher."""
    radice = os.path.join(lavoro, "radice")
    shutil.rmtree(radice, ignore_errors=True)
    subprocess.run(["dpkg-deb", "-x", deb, radice], check=True)
    lanciatore = os.path.join(radice, "usr", "bin", "le-spartelle")
    if not os.path.islink(lanciatore) or os.path.isabs(os.readlink(lanciatore)):
        raise AssertionError(f"{lanciatore} is not a relative link")
    programma = os.path.realpath(lanciatore)
    if not programma.startswith(os.path.realpath(radice) + os.sep) or not os.access(programma, os.X_OK):
        raise AssertionError(f"the launcher leads to {programma}")
    uguali_ai_contenuti(os.path.dirname(programma), sorgenti)
    for comando, schema in ((["desktop-file-validate"], "usr/share/applications/*.desktop"),
                            (["appstreamcli", "validate", "--no-net"], "usr/share/metainfo/*.metainfo.xml")):
        propri = glob.glob(os.path.join(radice, schema))
        if len(propri) != 1:
            raise AssertionError(f"the package holds {propri} for /{schema}")
        subprocess.run(comando + propri, check=True, stdout=subprocess.DEVNULL)
    passo(f"unpacked: {os.path.relpath(lanciatore, radice)} -> {os.path.relpath(programma, radice)}, "
          "content beside it, desktop entry and metainfo valid")
    return lanciatore, radice


def file_del_pacchetto(radice):
    """The paths the package puts on the system: those of its unpacked tree."""
    percorsi = set()
    for cartella, sottocartelle, nomi in os.walk(radice):
        for n in sottocartelle + nomi:
            percorsi.add("/" + os.path.relpath(os.path.join(cartella, n), radice))
    return percorsi


def installa(deb, radice, sorgenti):
    """Installs the .deb for real with apt-get (root only) and gives the
    launcher and what purges it again."""
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    apt = ["apt-get", "-y", "-q", "-o", "DPkg::Lock::Timeout=300"]
    subprocess.run(apt + ["install", "--no-install-recommends", deb], check=True, env=env,
                   stdout=subprocess.DEVNULL)

    def togli():
        r = subprocess.run(apt + ["purge", "le-spartelle"], env=env, stdout=subprocess.DEVNULL)
        stato = stato_pacchetto()
        rimasti = sorted(p for p in file_del_pacchetto(radice)
                         if os.path.lexists(p) and not os.path.isdir(p))
        if r.returncode != 0 or stato != "not-installed" or rimasti:
            raise AssertionError(f"after apt-get purge the package is {stato!r}, files left: {rimasti}")
        passo("package purged: dpkg knows it no more, none of its files is left")

    try:
        if stato_pacchetto() != "installed":
            raise AssertionError(f"after apt-get install the package is {stato_pacchetto()!r}")
        elencati = set(subprocess.run(["dpkg", "-L", "le-spartelle"], capture_output=True, text=True,
                                      check=True).stdout.split())
        propri = file_del_pacchetto(radice)
        if not propri <= elencati:
            raise AssertionError(f"dpkg -L lacks {sorted(propri - elencati)[:5]}")
        lanciatore = shutil.which("le-spartelle", path="/usr/bin")
        if lanciatore is None:
            raise AssertionError("no le-spartelle in /usr/bin after installing the package")
        programma = os.path.realpath(lanciatore)
        uguali_ai_contenuti(os.path.dirname(programma), sorgenti)
        passo(f"installed: {lanciatore} -> {programma}, every file of the package listed by dpkg")
    except BaseException:
        togli()
        raise
    return lanciatore, togli


def prendi_lucchetto():
    f = open(LUCCHETTO, "a")
    try:
        os.chmod(LUCCHETTO, 0o666)
    except PermissionError:
        pass
    scadenza = time.monotonic() + ATTESA_LUCCHETTO
    while True:
        try:
            fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return f
        except BlockingIOError:
            if time.monotonic() > scadenza:
                raise AssertionError(f"another run has held {LUCCHETTO} for {ATTESA_LUCCHETTO} s")
            time.sleep(1)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--sorgenti", required=True)
    a.add_argument("--lavoro", required=True)
    a.add_argument("--programma")
    a.add_argument("--pacchetto", action="store_true")
    a.add_argument("--build")
    a.add_argument("--esercizi", default="Form1,Form2,Form3,Form4,Form5",
                   help="the exercise screens to play")
    a.add_argument("--schermo", default=f"{S.LARGHEZZA}x{S.ALTEZZA}", help="the screen's size, WxH")
    a.add_argument("--ingrandita", action="store_true", help="play the fitted start")
    a.add_argument("--fattore", type=float, default=1.0,
                   help="the factor the screens must be drawn at")
    a.add_argument("--gestore-finestre", choices=["openbox"],
                   help="a window manager on the desktop; none by default, the bare X server")
    a.add_argument("--caratteri", choices=sorted(C.MONDI),
                   help="the program sees only these fonts (caratteri.py); the system's by default")
    a.add_argument("--confronta", default="",
                   help="font worlds, comma-separated, each played once more (title, menu, the last "
                        "exercise, exit) and compared with the --caratteri one")
    a.add_argument("--bordi", action="store_true",
                   help="the fitted start walked through (bordi.py): every screen entered and left, "
                        "every box's edges checked, at the factor the screen gives")
    args = a.parse_args()
    if not args.programma and not (args.pacchetto and args.build):
        a.error("give --programma or --pacchetto with --build")

    S.prepara_corsa(args.lavoro, TEMPO_MASSIMO)

    larghezza, altezza = (int(v) for v in args.schermo.split("x"))
    s = S.Sessione(args.lavoro, larghezza, altezza)
    togli = None
    inizio = time.monotonic()
    lucchetto = None
    try:
        programma = args.programma
        if args.pacchetto:
            deb = costruisci_pacchetto(args.build, args.lavoro)
            programma, radice = spacchetta(deb, args.lavoro, args.sorgenti)
        s.apri(args.gestore_finestre)
        passo(f"desktop up on {s.env['DISPLAY']}"
              + (f" with {args.gestore_finestre}" if args.gestore_finestre else "")
              + ", session bus, accessibility bus, sound server")
        caratteri = C.prepara(args.caratteri, os.path.join(args.lavoro, "caratteri")) if args.caratteri else None
        if args.bordi:
            import bordi as B
            gioco = B.Giro(Gioco)(s, programma, args.sorgenti, args.lavoro, args.esercizi.split(","),
                                  ["--ingrandita"], B.fattore(larghezza, altezza), caratteri=caratteri)
        else:
            gioco = Gioco(s, programma, args.sorgenti, args.lavoro, args.esercizi.split(","),
                          ["--ingrandita"] if args.ingrandita else [], args.fattore, caratteri=caratteri)
        gioco.gioca()
        for mondo in filter(None, args.confronta.split(",")):
            # The same program under other fonts: it must look the same.
            signal.alarm(TEMPO_MASSIMO)
            lavoro = os.path.join(args.lavoro, mondo)
            altro = Gioco(s, programma, args.sorgenti, lavoro, args.esercizi.split(",")[-1:],
                          ["--ingrandita"] if args.ingrandita else [], args.fattore, giro=f"fonts of {mondo}",
                          caratteri=C.prepara(mondo, os.path.join(lavoro, "caratteri")))
            altro.gioca()
            C.confronta(C.ritagli(gioco, args.fattore), C.ritagli(altro, args.fattore),
                        args.caratteri or "the system's fonts", mondo, lavoro)
            passo(f"fonts of {mondo}: menu bar, title, «Avvio» and the exit question as with "
                  f"{args.caratteri or 'the system fonts'}")
        if args.pacchetto and os.geteuid() != 0:
            passo("real install skipped: it needs root (the unpacked package has been played)")
        elif args.pacchetto and stato_pacchetto() == "installed":
            passo("real install skipped: le-spartelle is installed on this system already, and left as it is")
        elif args.pacchetto:
            # Installed for real, started from the path and purged again.
            lucchetto = prendi_lucchetto()
            signal.alarm(TEMPO_MASSIMO)
            lanciatore, togli = installa(deb, radice, args.sorgenti)
            Gioco(s, lanciatore, args.sorgenti, os.path.join(args.lavoro, "installato"), [],
                  giro="installed").gioca()
            passo("the installed program: title, menu, «Esci», «Sì»")
    finally:
        signal.alarm(0)
        s.chiudi()
        if togli:
            togli()
        if lucchetto:
            lucchetto.close()
    print(f"e2e: played in {time.monotonic() - inizio:.0f} s; screenshots and the accessibility "
          f"tree in {args.lavoro}")


if __name__ == "__main__":
    try:
        main()
    except S.Mancante as e:
        sys.exit(f"FAILED: {e}")
