#!/usr/bin/env python3
"""The program and its sound module, in the build tree, carry no library
search path with an empty entry: the dynamic loader reads one as the current
folder, and would look there first for every library at each start."""
import subprocess
import sys


def percorsi(file):
    uscita = subprocess.run(["readelf", "-d", file], check=True, capture_output=True, text=True).stdout
    for riga in uscita.splitlines():
        if "(RUNPATH)" in riga or "(RPATH)" in riga:
            yield riga.split("[", 1)[1].rsplit("]", 1)[0]


def main():
    difetti = []
    for file in sys.argv[1:]:
        for p in percorsi(file):
            if p == "" or "" in p.split(":"):
                difetti.append(f"{file}: search path [{p}] has an empty entry")
    if difetti:
        print("\n".join(difetti))
        return 1
    print(f"{len(sys.argv) - 1} files, no empty search path entry")
    return 0


if __name__ == "__main__":
    sys.exit(main())
