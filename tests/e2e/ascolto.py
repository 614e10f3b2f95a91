"""Listens to what reaches the null sink and tells which of the program's
WAV files it was, by comparing the samples with the files themselves."""

import os
import subprocess
import threading
import time
import wave

import numpy as np

FREQUENZA = 22050
SOGLIA = 300          # a sample louder than this (of 32767) is not silence
FINE_SILENZIO = 0.5   # seconds of quiet after which a sound is over
SOMIGLIANZA = 0.6     # normalised correlation the right file must reach
STACCO = 0.15         # and by how much it must beat every other file


def leggi_wav(percorso):
    with wave.open(percorso, "rb") as w:
        canali, larghezza, freq = w.getnchannels(), w.getsampwidth(), w.getframerate()
        dati = w.readframes(w.getnframes())
    if larghezza != 2:
        raise ValueError(f"{percorso}: only 16-bit WAV files are compared")
    x = np.frombuffer(dati, dtype="<i2").astype(np.float64)
    x = x.reshape(-1, canali).mean(axis=1)
    if freq != FREQUENZA:
        t = np.arange(0, len(x) / freq, 1.0 / FREQUENZA)
        x = np.interp(t, np.arange(len(x)) / freq, x)
    return x


def correlazione(registrato, campione):
    """Peak of the normalised cross-correlation, 1 when the recording holds
    the sample exactly (at any offset and volume)."""
    n = len(registrato) + len(campione)
    lung = 1 << (n - 1).bit_length()
    c = np.fft.irfft(np.fft.rfft(registrato, lung) * np.conj(np.fft.rfft(campione, lung)), lung)
    norma = np.linalg.norm(registrato) * np.linalg.norm(campione)
    return float(c.max() / norma) if norma else 0.0


class Orecchio:
    def __init__(self, sessione, cartella_suoni, sink):
        self.campioni = {}
        for nome in sorted(os.listdir(cartella_suoni)):
            if nome.endswith(".wav"):
                self.campioni[nome] = leggi_wav(os.path.join(cartella_suoni, nome))
        if not self.campioni:
            raise RuntimeError(f"no WAV file in {cartella_suoni}")
        self._dati = bytearray()
        self._ultimo_suono = 0.0  # when a loud sample last arrived
        self._blocco = threading.Lock()
        self._p = sessione.avvia("parec", [
            "parec", "-d", sink + ".monitor", "--format=s16le", f"--rate={FREQUENZA}",
            "--channels=1", "--latency-msec=20", "--raw"], stdout=subprocess.PIPE)
        self._lettore = threading.Thread(target=self._leggi, daemon=True)
        self._lettore.start()

    def _leggi(self):
        while True:
            pezzo = self._p.stdout.read1(4096) if hasattr(self._p.stdout, "read1") else self._p.stdout.read(4096)
            if not pezzo:
                return
            forte = np.abs(np.frombuffer(pezzo[: len(pezzo) // 2 * 2], dtype="<i2")).max(initial=0) > SOGLIA
            with self._blocco:
                self._dati += pezzo
                if forte:
                    self._ultimo_suono = time.monotonic()

    def segna(self):
        """A mark before an answer: what comes after it belongs to the answer."""
        with self._blocco:
            return len(self._dati) // 2 * 2

    def _dopo(self, segno):
        with self._blocco:
            return np.frombuffer(bytes(self._dati[segno: len(self._dati) // 2 * 2]), dtype="<i2").astype(np.float64)

    def ascolta(self, segno, attesa=4.0):
        """Waits for the sound that follows the mark and for its end; returns
        (file name or None, how sure, duration in seconds)."""
        scadenza = time.monotonic() + attesa
        while time.monotonic() < scadenza:
            x = self._dopo(segno)
            forti = np.nonzero(np.abs(x) > SOGLIA)[0]
            if len(forti) and time.monotonic() - self._ultimo_suono > FINE_SILENZIO:
                break
            time.sleep(0.05)
        x = self._dopo(segno)
        forti = np.nonzero(np.abs(x) > SOGLIA)[0]
        if not len(forti):
            return None, 0.0, 0.0
        pezzo = x[max(0, forti[0] - 2000): forti[-1] + 2000]
        punteggi = sorted(((correlazione(pezzo, c), n) for n, c in self.campioni.items()), reverse=True)
        (migliore, nome), secondo = punteggi[0], (punteggi[1][0] if len(punteggi) > 1 else 0.0)
        durata = (forti[-1] - forti[0]) / FREQUENZA
        if migliore < SOMIGLIANZA or migliore - secondo < STACCO:
            return "sconosciuto", migliore, durata
        return nome, migliore, durata

    def silenzio(self, segno, per=0.8):
        """True when nothing is heard for a while after the mark."""
        time.sleep(per)
        x = self._dopo(segno)
        return not (np.abs(x) > SOGLIA).any()
