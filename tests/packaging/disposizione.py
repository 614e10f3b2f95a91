#!/usr/bin/python3
"""`cmake --install` lays the program out as a Linux desktop expects: the
launcher in bin/ leading to the program inside its own folder with the
content beside it, the menu entry and the AppStream description naming one
desktop id, and the icons: the cartoon figure at 32 x 32 and its
pixel-for-pixel enlargements.

usage: disposizione.py BUILD_DIR SOURCE_DIR DESKTOP_ID WORK_DIR"""

import configparser
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

import numpy as np

build, sorgenti, ident, lavoro = sys.argv[1:5]
errori = []


def controlla(condizione, messaggio):
    if not condizione:
        errori.append(messaggio)
    return condizione


def pixel(percorso):
    r = subprocess.run(["convert", percorso, "-depth", "8", "rgba:-"], capture_output=True, check=True)
    dati = np.frombuffer(r.stdout, dtype=np.uint8)
    lato = int(round((dati.size / 4) ** 0.5))
    return dati.reshape(lato, lato, 4)


shutil.rmtree(lavoro, ignore_errors=True)
prefisso = os.path.join(lavoro, "usr")
subprocess.run(["cmake", "--install", build, "--prefix", prefisso], check=True, stdout=subprocess.DEVNULL)

lanciatore = os.path.join(prefisso, "bin", "le-spartelle")
if controlla(os.path.islink(lanciatore), "bin/le-spartelle is not a link"):
    controlla(not os.path.isabs(os.readlink(lanciatore)), "the launcher's link is absolute")
programma = os.path.realpath(lanciatore)
controlla(programma.startswith(os.path.realpath(prefisso) + os.sep), f"the launcher leads out of the prefix: {programma}")
controlla(os.path.basename(programma) == "spartelle" and os.access(programma, os.X_OK),
          f"the launcher does not lead to the program: {programma}")
cartella = os.path.dirname(programma)
controlla(os.path.basename(cartella) == "le-spartelle", f"the program is not in a folder of its own: {cartella}")
for sotto in ("suoni", "sino", "parti"):
    attesi = sorted(n for n in os.listdir(os.path.join(sorgenti, "content", sotto)) if n != ".gitkeep")
    posati = sorted(os.listdir(os.path.join(cartella, sotto))) if os.path.isdir(os.path.join(cartella, sotto)) else None
    controlla(posati == attesi, f"{sotto}/ beside the program holds {posati}, not {attesi}")

guida = os.path.join(cartella, "guida-insegnanti.txt")
controlla(os.path.isfile(guida) and open(guida, "rb").read() == open(os.path.join(sorgenti, "content", "guida-insegnanti.txt"), "rb").read(),
          "the teachers' guide is not beside the program")

desktop = os.path.join(prefisso, "share", "applications", ident + ".desktop")
voce = configparser.ConfigParser(interpolation=None)
voce.optionxform = str
controlla(voce.read(desktop, encoding="utf-8") == [desktop], f"no {desktop}")
if voce.has_section("Desktop Entry"):
    e = voce["Desktop Entry"]
    controlla(e.get("Exec", "").split()[:1] == ["le-spartelle"], f"Exec={e.get('Exec')}")
    controlla(e.get("Icon") == ident, f"Icon={e.get('Icon')}")
    controlla(e.get("Name") == "Le spartelle", f"Name={e.get('Name')}")

meta = os.path.join(prefisso, "share", "metainfo", ident + ".metainfo.xml")
if controlla(os.path.isfile(meta), f"no {meta}"):
    c = ET.parse(meta).getroot()
    controlla(c.findtext("id") == ident, "the metainfo names another id")
    controlla(c.findtext("launchable") == ident + ".desktop", "the metainfo launches another desktop entry")
    controlla(c.findtext("name") == "Le spartelle", "the metainfo's name")
    controlla(c.find("content_rating[@type='oars-1.1']") is not None, "no OARS content rating")
    controlla(bool((c.findtext("developer/name") or "").strip()), "the metainfo names no developer")
    # AppStream wants a home page in every description; screenshots are web
    # addresses under it, and the project's own page has none.
    immagini = [i.text for i in c.iter("image")]
    pagina = c.findtext("url[@type='homepage']") or ""
    controlla(pagina.startswith("https://"), f"the metainfo's homepage is {pagina!r}")
    controlla(all(i.startswith(pagina + "/") for i in immagini),
              f"screenshots {immagini} not under the homepage {pagina}")

figura = pixel(os.path.join(sorgenti, "risorse", "figura.xpm"))
controlla(figura.shape == (32, 32, 4), f"the figure is {figura.shape[:2]}")
for lato in (32, 64, 128, 256):
    png = os.path.join(prefisso, "share", "icons", "hicolor", f"{lato}x{lato}", "apps", ident + ".png")
    if not controlla(os.path.isfile(png), f"no icon {png}"):
        continue
    icona = pixel(png)
    k = lato // 32
    atteso = figura.repeat(k, axis=0).repeat(k, axis=1)
    # Fully transparent pixels may carry any colour.
    uguali = (icona == atteso).all(axis=2) | ((icona[:, :, 3] == 0) & (atteso[:, :, 3] == 0))
    controlla(icona.shape == atteso.shape and uguali.all(), f"the {lato}x{lato} icon is not the figure enlarged")

for e in errori:
    print("FAILED:", e)
print(f"{'layout wrong' if errori else 'layout as expected'} under {prefisso}")
sys.exit(1 if errori else 0)
