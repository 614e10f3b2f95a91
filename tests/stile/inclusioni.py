#!/usr/bin/env python3
"""Fails when an include of the product runs against its layers.

The folders stand one above the other: app -> exercises -> frame -> core and
wording; the sound module (suono) stands beside frame and only the program's
tests reach it, since the program loads it at run time instead of linking
Qt Multimedia. The widget-free library (every source of the core target,
which also takes the question logic out of the exercise folders) includes
only its own headers, the wording and Qt without QtWidgets; the wording
includes no Qt at all.

    inclusioni.py <source folder> <target list> <QtWidgets include folder>

The target list holds "target<TAB>source path" lines, written by CMake from
the targets themselves, so a file moved into or out of a target is judged
by where it now is.
"""
import os
import re
import sys

# Which folders the files of each folder may include.
PERMESSI = {
    "app": {"app", "exercises", "frame", "core", "wording"},
    "exercises": {"exercises", "frame", "core", "wording"},
    "frame": {"frame", "core", "wording"},
    "suono": {"suono", "core"},
    "core": {"core", "wording"},
    "wording": {"wording"},
}
INCLUSIONE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def main():
    sorgenti, elenco, cartella_widgets = sys.argv[1:4]
    sorgenti = os.path.realpath(sorgenti)
    bersagli = {}
    with open(elenco, encoding="utf-8") as f:
        for riga in f:
            riga = riga.rstrip("\n")
            if "\t" in riga:
                bersaglio, percorso = riga.split("\t", 1)
                bersagli.setdefault(bersaglio, set()).add(os.path.realpath(percorso))
    if not bersagli.get("core") or not bersagli.get("parole"):
        print("inclusioni: the target list names no source of the core or of the wording", file=sys.stderr)
        return 1
    widgets = set(os.listdir(cartella_widgets))
    if "QWidget" not in widgets:
        print(f"inclusioni: {cartella_widgets} holds no QtWidgets headers", file=sys.stderr)
        return 1
    senza_widget = bersagli["core"] | bersagli["parole"]

    errori = []
    esaminati = 0
    for cartella in PERMESSI:
        for radice, _, nomi in os.walk(os.path.join(sorgenti, cartella)):
            for nome in sorted(nomi):
                if not nome.endswith((".cpp", ".h")):
                    continue
                percorso = os.path.join(radice, nome)
                esaminati += 1
                errori += esamina(percorso, cartella, sorgenti, bersagli, senza_widget, widgets)
    for e in errori:
        print(e, file=sys.stderr)
    if esaminati == 0:
        print("inclusioni: no source found", file=sys.stderr)
        return 1
    print(f"inclusioni: {esaminati} files, {len(errori)} includes against the layers")
    return 1 if errori else 0


def esamina(percorso, cartella, sorgenti, bersagli, senza_widget, widgets):
    relativo = os.path.relpath(percorso, sorgenti)
    reale = os.path.realpath(percorso)
    nel_nucleo = reale in senza_widget
    errori = []
    with open(percorso, encoding="utf-8") as f:
        for numero, riga in enumerate(f, 1):
            m = INCLUSIONE.match(riga)
            if not m:
                continue
            incluso = m.group(2)
            chiusa = ">" if m.group(1) == "<" else '"'
            dove = f"{relativo}:{numero}: #include {m.group(1)}{incluso}{chiusa}"
            if m.group(1) == "<":
                if nel_nucleo and (incluso.split("/")[0] == "QtWidgets" or incluso in widgets):
                    errori.append(f"{dove}: a QtWidgets header in the widget-free library")
                elif cartella == "wording" and re.match(r"Qt|Q[A-Z]", incluso):
                    errori.append(f"{dove}: a Qt header in the wording, which is plain C++")
                continue
            bersaglio = trova(incluso, os.path.dirname(percorso), sorgenti)
            if bersaglio is None:
                continue  # generated in the build tree
            sua = os.path.relpath(bersaglio, sorgenti).split(os.sep)[0]
            if sua in PERMESSI and sua not in PERMESSI[cartella]:
                errori.append(f"{dove}: {cartella}/ may not include {sua}/")
            elif nel_nucleo and os.path.realpath(bersaglio) not in senza_widget:
                errori.append(f"{dove}: the widget-free library includes a header outside it")
    return errori


def trova(incluso, cartella_file, sorgenti):
    for base in (cartella_file, sorgenti):
        candidato = os.path.join(base, incluso)
        if os.path.isfile(candidato):
            return candidato
    return None


if __name__ == "__main__":
    sys.exit(main())
