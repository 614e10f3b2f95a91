#!/usr/bin/python3
"""Building the target spartelle alone, as tools/run.sh does, lays out the
whole program folder: every file that the install puts beside the program
(the sound module, the sounds, the pictures, the list) is made or copied by
a step that the program's target depends on, so the program that run.sh
starts is never missing a part that only a full build would have brought.
And building the target spartelle_pacchetto alone, as the README's teachers'
build does before cpack, makes every file the install copies from the build
tree, so cpack never meets a file that only a full build would have made.

usage: programma_solo.py BUILD_DIR WORK_DIR"""

import os
import re
import shutil
import subprocess
import sys

build, lavoro = sys.argv[1:3]
BERSAGLIO = "spartelle"

shutil.rmtree(lavoro, ignore_errors=True)
prefisso = os.path.join(lavoro, "usr")
subprocess.run(["cmake", "--install", build, "--prefix", prefisso], check=True, stdout=subprocess.DEVNULL)
programma = os.path.realpath(os.path.join(prefisso, "bin", "le-spartelle"))
cartella_installata = os.path.dirname(programma)
cartella_build = os.path.join(build, "le-spartelle")


def raggiunti_da(bersaglio):
    """Everything the target depends on, directly or not, from Ninja's own graph."""
    grafo = subprocess.run(["ninja", "-C", build, "-t", "graph", bersaglio], capture_output=True, text=True,
                           check=True).stdout
    return {os.path.realpath(os.path.join(build, n)) for n in re.findall(r'label="([^"]+)"', grafo)}


raggiunti = raggiunti_da(BERSAGLIO)

if not os.path.isfile(programma):
    sys.exit(f"FAILED: the installed launcher leads to no program ({programma})")
mancanti = []
for cartella, _, nomi in os.walk(cartella_installata):
    for n in nomi:
        relativo = os.path.relpath(os.path.join(cartella, n), cartella_installata)
        if os.path.realpath(os.path.join(cartella_build, relativo)) not in raggiunti:
            mancanti.append(relativo)
for m in sorted(mancanti):
    print(f"FAILED: {m} is installed beside the program, but building {BERSAGLIO} alone does not make "
          f"{os.path.join(cartella_build, m)}")
print(f"{'parts missing from' if mancanti else 'the whole program folder comes with'} the target {BERSAGLIO}")

# The files the install copies from the build tree that a build step makes
# (the others, such as the desktop entry, are written when configuring).
PACCHETTO = "spartelle_pacchetto"
radice_build = os.path.realpath(build)
copiati = set()
# os.walk follows no links: the build tree holds other trees that do (a Wine
# prefix's drive z: is a link to /), where a recursive glob would walk the
# whole file system.
scripts = [os.path.join(c, "cmake_install.cmake") for c, _, nomi in os.walk(build) if "cmake_install.cmake" in nomi]
for script in scripts:
    with open(script, encoding="utf-8") as f:
        for istruzione in re.findall(r"file\(INSTALL DESTINATION .*?\)\n", f.read(), re.S):
            for percorso in re.findall(r'"(/[^"$]+)"', istruzione):
                if os.path.realpath(percorso).startswith(radice_build + os.sep):
                    copiati.add(os.path.realpath(percorso))
fatti = {os.path.realpath(os.path.join(build, riga.rsplit(": ", 1)[0]))
         for riga in subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], capture_output=True, text=True,
                                    check=True).stdout.splitlines() if ": " in riga}
copiati &= fatti
controllati = raggiunti_da(PACCHETTO)
non_fatti = sorted(copiati - controllati)
for m in non_fatti:
    print(f"FAILED: the package installs {m}, but building {PACCHETTO} alone does not make it")
if not copiati:
    print("FAILED: no installed file found among the build's outputs")
print(f"{len(copiati)} installed files come from build steps; "
      f"{'not all' if non_fatti else 'all'} of them come with the target {PACCHETTO}")
sys.exit(1 if mancanti or non_fatti or not copiati else 0)
