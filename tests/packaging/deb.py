#!/usr/bin/python3
"""The .deb that CPack makes is one a school or a distribution may pass on:
lintian finds no error and no warning in it (its notes of lower rank are
printed, not counted), its copyright file says what the source tree's
.reuse/dep5 says with the text of every licence it names, its changelog is
the Debian one of a native package at the package's own version, and its
manual page documents every option that the desktop entry starts it with.

usage: deb.py BUILD_DIR SOURCE_DIR WORK_DIR"""

import configparser
import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

build, sorgenti, lavoro = sys.argv[1:4]
errori = []


def controlla(condizione, messaggio):
    if not condizione:
        errori.append(messaggio)
    return condizione


def paragrafi(testo):
    """The paragraphs of a Debian control-style file, as lists of lines."""
    return [p.split("\n") for p in re.split(r"\n\s*\n", testo.strip("\n")) if p.strip()]


def campi(paragrafo):
    """Field name -> value (continuation lines joined with newlines)."""
    risultato, nome = {}, None
    for riga in paragrafo:
        if riga[:1] in (" ", "\t") and nome:
            risultato[nome] += "\n" + riga[1:]
        elif ":" in riga:
            nome, valore = riga.split(":", 1)
            risultato[nome] = valore.strip()
    return risultato


shutil.rmtree(lavoro, ignore_errors=True)
os.makedirs(lavoro)
subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", lavoro],
               check=True, stdout=subprocess.DEVNULL)
deb = glob.glob(os.path.join(lavoro, "le-spartelle_*.deb"))
if len(deb) != 1:
    sys.exit(f"FAILED: cpack made {deb}")
deb = deb[0]

# lintian: errors and warnings fail; info and pedantic notes are shown. Its
# databases of ELF data (mldbm-elf-*) are temporary files that it does not
# always remove: they go in a folder of the test's own, removed here.
with tempfile.TemporaryDirectory(prefix="lintian-") as temporanea:
    r = subprocess.run(["lintian", "--info", "--pedantic", "--display-experimental", "--fail-on", "error,warning",
                        deb], capture_output=True, text=True, env=dict(os.environ, TMPDIR=temporanea))
print(r.stdout, end="")
note = [riga for riga in r.stdout.splitlines() if re.match(r"^[EW]: ", riga)]
controlla(r.returncode == 0 and not note, f"lintian (status {r.returncode}): {note or r.stderr.strip()}")

radice = os.path.join(lavoro, "radice")
subprocess.run(["dpkg-deb", "-x", deb, radice], check=True)
versione = subprocess.run(["dpkg-deb", "-f", deb, "Version"], capture_output=True, text=True,
                          check=True).stdout.strip()
doc = os.path.join(radice, "usr", "share", "doc", "le-spartelle")

# copyright: the dep5 paragraphs as they are, then one licence paragraph each.
copyright = os.path.join(doc, "copyright")
if controlla(os.path.isfile(copyright), "no /usr/share/doc/le-spartelle/copyright"):
    with open(copyright, encoding="utf-8") as f:
        testo = f.read()
    with open(os.path.join(sorgenti, ".reuse", "dep5"), encoding="utf-8") as f:
        dep5 = paragrafi(f.read())
    tutti = paragrafi(testo)
    controlla(tutti[:len(dep5)] == dep5, "the copyright file does not begin with the paragraphs of .reuse/dep5")
    controlla(campi(tutti[0]).get("Format", "").startswith("https://www.debian.org/doc/packaging-manuals/"
                                                           "copyright-format/1.0"), "copyright: no DEP-5 Format")
    nominate = {campi(p)["License"] for p in tutti[1:] if "Files" in campi(p)}
    testi = {}
    for p in tutti[1:]:
        c = campi(p)
        if "Files" not in c and "License" in c:
            nome, _, corpo = c["License"].partition("\n")
            testi[nome.strip()] = corpo
    controlla(nominate == set(testi), f"copyright: licences named {sorted(nominate)}, given {sorted(testi)}")
    for nome, corpo in testi.items():
        comune = re.search(r'"(/usr/share/common-licenses/[^"]+)"', corpo)
        if comune:
            controlla(os.path.isfile(comune.group(1)), f"copyright: {nome} points to a missing {comune.group(1)}")
        else:
            with open(os.path.join(sorgenti, "LICENSES", nome + ".txt"), encoding="utf-8") as f:
                originale = [riga.rstrip() for riga in f.read().strip().split("\n")]
            dato = ["" if riga == "." else riga for riga in corpo.split("\n")]
            controlla(dato == originale, f"copyright: the text of {nome} is not the one in LICENSES/")

# changelog.gz: Debian's format, the package's version, compressed without a name or a time.
changelog = os.path.join(doc, "changelog.gz")
if controlla(os.path.isfile(changelog), "no /usr/share/doc/le-spartelle/changelog.gz"):
    with open(changelog, "rb") as f:
        intestazione = f.read(10)
    controlla(intestazione[3] & 0x08 == 0 and intestazione[4:8] == b"\0\0\0\0",
              "changelog.gz keeps a file name or a time (not gzip -n)")
    piano = os.path.join(lavoro, "changelog")
    with gzip.open(changelog) as z, open(piano, "wb") as f:
        f.write(z.read())
    r = subprocess.run(["dpkg-parsechangelog", "-l", piano, "-S", "Version"], capture_output=True, text=True)
    controlla(r.returncode == 0 and r.stdout.strip() == versione,
              f"the changelog's last entry is {r.stdout.strip() or r.stderr.strip()!r}, the package {versione!r}")

# The manual page: renders without a warning, and documents every option of
# every way the desktop entry starts the program.
pagina = os.path.join(radice, "usr", "share", "man", "man6", "le-spartelle.6.gz")
if controlla(os.path.isfile(pagina), "no /usr/share/man/man6/le-spartelle.6.gz"):
    r = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", pagina],
                       capture_output=True, text=True, env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
    controlla(r.returncode == 0 and not r.stderr.strip(), f"man -l: {r.stderr.strip()}")
    # The text without its emphasis: groff marks bold and underline by
    # overstriking where it is built so (Debian's), by terminal escapes
    # where not (Ubuntu 24.04's 1.23), also into a pipe.
    resa = re.sub(r".\x08|\x1b\[[0-9;]*m", "", r.stdout)
    voci = glob.glob(os.path.join(radice, "usr", "share", "applications", "*.desktop"))
    controlla(len(voci) == 1, f"desktop entries {voci}")
    for voce in voci:
        c = configparser.ConfigParser(interpolation=None)
        c.optionxform = str
        c.read(voce, encoding="utf-8")
        for sezione in c.sections():
            exec_ = c[sezione].get("Exec")
            if not exec_:
                continue
            for opzione in re.findall(r"(?<!\S)(--?[\w-]+)", exec_):
                controlla(re.search(r"^\s+" + re.escape(opzione) + r"\b", resa, re.M) is not None,
                          f"the manual page does not describe {opzione}, used by [{sezione}] Exec={exec_}")

for e in errori:
    print("FAILED:", e)
print(f"{os.path.basename(deb)}: {'not fit to pass on' if errori else 'lintian-clean, copyright, changelog and manual page in order'}")
sys.exit(1 if errori else 0)
