#!/usr/bin/python3
"""Building the target spartelle alone, as tools/run.sh does, lays out the
whole program folder: every file that the install puts beside the program
(the sound module, the sounds, the pictures, the list) is made or copied by
a step that the program's target depends on, so the program that run.sh
starts is never missing a part that only a full build would have brought.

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

# Everything the target depends on, directly or not, from Ninja's own graph.
grafo = subprocess.run(["ninja", "-C", build, "-t", "graph", BERSAGLIO], capture_output=True, text=True,
                       check=True).stdout
raggiunti = {os.path.normpath(os.path.join(build, n)) for n in re.findall(r'label="([^"]+)"', grafo)}

if not os.path.isfile(programma):
    sys.exit(f"FAILED: the installed launcher leads to no program ({programma})")
mancanti = []
for cartella, _, nomi in os.walk(cartella_installata):
    for n in nomi:
        relativo = os.path.relpath(os.path.join(cartella, n), cartella_installata)
        if os.path.normpath(os.path.join(cartella_build, relativo)) not in raggiunti:
            mancanti.append(relativo)
for m in sorted(mancanti):
    print(f"FAILED: {m} is installed beside the program, but building {BERSAGLIO} alone does not make "
          f"{os.path.join(cartella_build, m)}")
print(f"{'parts missing from' if mancanti else 'the whole program folder comes with'} the target {BERSAGLIO}")
sys.exit(1 if mancanti else 0)
