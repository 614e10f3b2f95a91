#!/usr/bin/python3
"""Every file of the source tree carries a licence, as the REUSE conventions
ask (`reuse lint` finds nothing to say), and each kind of file the licence
meant for it: the pictures, sounds and icons CC-BY-SA-4.0, in whatever
format and folder; the AppStream description CC0-1.0, the licence its
<metadata_license> declares; everything else GPL-3.0-or-later. All of it is
held by the project's authors.

usage: licenze.py SOURCE_DIR"""

import atexit
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sorgenti = sys.argv[1]
DETENTORE = "Gli autori di Le spartelle"
METAINFO = "packaging/spartelle.metainfo.xml.in"
# Formats of pictures, sounds and icons, those the tree holds and those it
# may come to hold.
MEDIA = {".jpg", ".jpeg", ".png", ".gif", ".bmp", ".xpm", ".svg", ".ico", ".webp",
         ".wav", ".ogg", ".oga", ".flac", ".mp3", ".opus"}
errori = []

# reuse leaves out what git ignores, the build trees above all; a tree that
# is no git checkout (an unpacked archive) is looked at without them.
if subprocess.run(["git", "-C", sorgenti, "rev-parse"], capture_output=True).returncode != 0:
    temporanea = tempfile.mkdtemp(prefix="licenze-")
    atexit.register(shutil.rmtree, temporanea, True)
    copia = os.path.join(temporanea, "sorgenti")
    shutil.copytree(sorgenti, copia, symlinks=True, ignore=lambda d, nomi: [
        n for n in nomi if os.path.samefile(d, sorgenti) and n in ("build", "shots")])
    sorgenti = copia

r = subprocess.run(["reuse", "--root", sorgenti, "lint"], capture_output=True, text=True)
if r.returncode != 0:
    print(r.stdout + r.stderr)
    errori.append("reuse lint is not clean")

r = subprocess.run(["reuse", "--root", sorgenti, "spdx"], capture_output=True, text=True, check=True)
licenze, titolari = {}, {}
nome = None
for riga in r.stdout.splitlines():
    if riga.startswith("FileName: "):
        nome = os.path.normpath(riga[len("FileName: "):])
        licenze[nome] = set()
    elif nome and riga.startswith("LicenseInfoInFile: "):
        licenze[nome].add(riga[len("LicenseInfoInFile: "):].strip())
    elif nome and riga.startswith("FileCopyrightText: "):
        titolari[nome] = re.sub(r"</?text>", "", riga[len("FileCopyrightText: "):])
if not licenze:
    sys.exit("FAILED: reuse spdx listed no file")

with open(os.path.join(sorgenti, METAINFO), encoding="utf-8") as f:
    dati = ET.fromstring(f.read().replace("@", "_")).findtext("metadata_license")
for nome in sorted(licenze):
    tipo = os.path.splitext(nome)[1].lower()
    if tipo in MEDIA:
        atteso = {"CC-BY-SA-4.0"}
    elif nome == METAINFO:
        atteso = {dati}
    else:
        atteso = {"GPL-3.0-or-later"}
    if licenze[nome] != atteso:
        errori.append(f"{nome} ({tipo}) is under {sorted(licenze[nome]) or 'no licence'}, not {sorted(atteso)}")
    if DETENTORE not in titolari.get(nome, ""):
        errori.append(f"{nome}: copyright {titolari.get(nome)!r}, not {DETENTORE!r}")

for e in errori:
    print("FAILED:", e)
print(f"{len(licenze)} files: {'licences wrong' if errori else 'each under its licence'}")
sys.exit(1 if errori else 0)
