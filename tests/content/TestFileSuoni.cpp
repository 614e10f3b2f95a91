/*
 * Checks the recorded sounds for a valid format, distinct pitches and a soft error sound, and
 * checks the measures themselves on sounds made in memory. Tono makes samples, Wav wraps them in a
 * header, and Cambia16 and Cambia32 overwrite single header fields to plant a fault. ControlloWav
 * judges the bytes; SpettroDi goes through it to feed the samples to Spettro for the comparisons
 * of pitch and brightness. Each slot ending in _data supplies the rows that its namesake runs on.
 */
#include "ControlloWav.h"
#include "Spettro.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <functional>

namespace {

constexpr double PiGreco = 3.14159265358979323846;

// A file that cannot be opened gives the same empty array as an empty one; FileRegistratoValido
// tests for that first, to report it plainly.
QByteArray Leggi(const QString &nome)
{
    QFile f(QStringLiteral(CARTELLA_SUONI "/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A 440 Hz tone, faded in and out over 20 ms unless asked otherwise.
std::vector<qint16> Tono(double secondi, double picco, bool dissolvenze = true, double hz = 440.0,
                         int campioniAlSecondo = 22050)
{
    const int n = int(secondi * campioniAlSecondo);
    // One fiftieth of a second is the 20 ms fade: 441 samples at 22050 Hz.
    const int bordo = campioniAlSecondo / 50;
    std::vector<qint16> c(std::size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        double inviluppo = 1.0;
        if (dissolvenze)
            inviluppo = std::min({1.0, double(i) / bordo, double(n - 1 - i) / bordo});
        // The cosine starts at its crest, so without the fade the first sample is already the
        // peak: 16384 for picco 0.5. The "hard start" row relies on this.
        c[std::size_t(i)] = qint16(
            std::lround(picco * 32767.0 * inviluppo * std::cos(2.0 * PiGreco * hz * i / campioniAlSecondo)));
    }
    return c;
}

void Aggiungi32(QByteArray &b, quint32 v)
{
    char p[4];
    qToLittleEndian(v, p);
    b.append(p, 4);
}

void Aggiungi16(QByteArray &b, quint16 v)
{
    char p[2];
    qToLittleEndian(v, p);
    b.append(p, 2);
}

// Writes a 44-byte header, then the samples as mono 16-bit PCM. The faulty rows patch it by
// offset: RIFF length at 4, format at 20, channels at 22, rate at 24, byte rate at 28, block size
// at 32, bits at 34, with the data chunk starting at 36. Moving a field here breaks them.
QByteArray Wav(const std::vector<qint16> &campioni, int campioniAlSecondo = 22050)
{
    QByteArray b;
    b.append("RIFF");
    Aggiungi32(b, quint32(36 + 2 * campioni.size()));
    b.append("WAVEfmt ");
    Aggiungi32(b, 16);
    Aggiungi16(b, 1);
    Aggiungi16(b, 1);
    Aggiungi32(b, quint32(campioniAlSecondo));
    Aggiungi32(b, quint32(campioniAlSecondo * 2));
    Aggiungi16(b, 2);
    Aggiungi16(b, 16);
    b.append("data");
    Aggiungi32(b, quint32(2 * campioni.size()));
    for (qint16 c : campioni)
        Aggiungi16(b, quint16(c));
    return b;
}

// b is taken by value, so the caller's good file stays intact for the next row; posizione and the
// byte after it must lie inside b.
QByteArray Cambia16(QByteArray b, int posizione, quint16 valore)
{
    qToLittleEndian(valore, b.data() + posizione);
    return b;
}

QByteArray Cambia32(QByteArray b, int posizione, quint32 valore)
{
    qToLittleEndian(valore, b.data() + posizione);
    return b;
}

// The dot product of two unit vectors is their cosine; with no negative bands it runs from 0, no
// shared pitch, to 1, the same profile. b must be at least as long as a.
double Somiglianza(const std::vector<double> &a, const std::vector<double> &b)
{
    double s = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += a[i] * b[i];
    return s; // both have unit length
}

Spettro SpettroDi(const QByteArray &byte)
{
    const ControlloWav wav(byte);
    return Spettro(wav.Campioni(), wav.CampioniAlSecondo());
}

} // namespace

class TestFileSuoni : public QObject
{
    Q_OBJECT

private slots:
    void FileRegistratoValido_data()
    {
        QTest::addColumn<QString>("nome");
        for (const char *nome : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"})
            QTest::newRow(nome) << QString::fromLatin1(nome);
    }

    void FileRegistratoValido()
    {
        QFETCH(QString, nome);
        const QByteArray byte = Leggi(nome);
        QVERIFY2(!byte.isEmpty(), "file missing or empty");
        const ControlloWav wav(byte);
        QVERIFY2(wav.Problemi().isEmpty(), qPrintable(wav.Problemi().join("; ")));
    }

    // The check itself must see each fault, or a valid verdict above means
    // nothing. Each faulty file differs from a good one in one point.
    void ControlloScopreIDifetti_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("chiave"); // empty: no fault expected

        const QByteArray buono = Wav(Tono(0.5, 0.5));
        QTest::newRow("good tone") << buono << QString();
        QTest::newRow("good tone at 44100 Hz") << Wav(Tono(0.5, 0.5, true, 440.0, 44100), 44100) << QString();
        {
            // A LIST chunk of odd length, padded, before the samples: still fine.
            QByteArray conLista = buono.left(36);
            conLista.append("LIST");
            Aggiungi32(conLista, 3);
            conLista.append("abc", 3).append('\0');
            conLista.append(buono.mid(36));
            // The RIFF length counts everything after the first 8 bytes, so it must grow with the
            // inserted chunk, or this good row would carry a fault.
            conLista = Cambia32(conLista, 4, quint32(conLista.size() - 8));
            QTest::newRow("extra chunk before data") << conLista << QString();
        }
        QTest::newRow("big-endian RIFX") << QByteArray("RIFX" + buono.mid(4)) << "RIFF";
        QTest::newRow("RIFF length wrong") << Cambia32(buono, 4, 100) << "RIFF";
        QTest::newRow("IEEE float format") << Cambia16(buono, 20, 3) << "formato";
        // Block size and byte rate change along with the channel count, so that the header stays
        // consistent and only the channels are at fault.
        QTest::newRow("stereo") << Cambia32(Cambia16(Cambia16(buono, 22, 2), 32, 4), 28, 22050 * 4) << "canali";
        QTest::newRow("8 bits") << Cambia16(buono, 34, 8) << "bit";
        QTest::newRow("11025 Hz") << Cambia32(Cambia32(buono, 24, 11025), 28, 22050) << "frequenza";
        QTest::newRow("byte rate wrong") << Cambia32(buono, 28, 44100 * 2) << "fmt";
        // The RIFF length is made to fit the shorter file (100 bytes cut plus 8 not counted),
        // leaving only the data chunk claiming more bytes than there are.
        QTest::newRow("truncated") << Cambia32(buono.left(buono.size() - 100), 4, quint32(buono.size() - 108))
                                   << "chunk";
        QTest::newRow("no data chunk") << Cambia32(buono.left(36), 4, 28) << "data";
        QTest::newRow("exactly one second") << Wav(Tono(1.0, 0.5)) << "durata";
        QTest::newRow("silent") << Wav(std::vector<qint16>(11025, 0)) << "muto";
        QTest::newRow("whisper") << Wav(Tono(0.5, 0.05)) << "muto";
        QTest::newRow("no samples") << Wav({}) << "muto";
        {
            std::vector<qint16> c = Tono(0.5, 0.5);
            c[5000] = 32767;
            QTest::newRow("one sample at +full scale") << Wav(c) << "saturazione";
            c[5000] = -32767;
            QTest::newRow("one sample at -full scale") << Wav(c) << "saturazione";
        }
        QTest::newRow("peak at 95%") << Wav(Tono(0.5, 0.95)) << "picco";
        QTest::newRow("hard start") << Wav(Tono(0.5, 0.5, false)) << "inizio";
        {
            std::vector<qint16> c = Tono(0.5, 0.5);
            // At the new last sample the envelope is still 100/441, about 0.23, not 0.
            c.resize(c.size() - 100); // cut in the middle of the fade
            QTest::newRow("cut-off end") << Wav(c) << "fine";
        }
    }

    void ControlloScopreIDifetti()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, chiave);
        const QStringList problemi = ControlloWav(file).Problemi();
        if (chiave.isEmpty()) {
            QVERIFY2(problemi.isEmpty(), qPrintable(problemi.join("; ")));
        } else {
            bool trovato = false;
            // Other problems may be reported beside the expected one; a row passes if at least one
            // starts with its key.
            for (const QString &p : problemi)
                trovato = trovato || p.startsWith(chiave + ":");
            QVERIFY2(trovato, qPrintable(QString("expected '%1', got: %2").arg(chiave, problemi.join("; "))));
        }
    }

    // The four success sounds are drawn at random, so each must be
    // recognisably its own: their pitch content must differ, not only their
    // bytes.
    void SuccessiDistinti_data()
    {
        QTest::addColumn<QString>("primo");
        QTest::addColumn<QString>("secondo");
        // b starts after a, so each pair appears once and no sound meets itself: six rows.
        for (int a = 1; a <= 4; ++a)
            for (int b = a + 1; b <= 4; ++b)
                QTest::addRow("si%d-si%d", a, b) << QString("si%1.wav").arg(a) << QString("si%1.wav").arg(b);
    }

    void SuccessiDistinti()
    {
        QFETCH(QString, primo);
        QFETCH(QString, secondo);
        const double s = Somiglianza(SpettroDi(Leggi(primo)).ProfiloSemitoni(48, 108),
                                     SpettroDi(Leggi(secondo)).ProfiloSemitoni(48, 108));
        QVERIFY2(s < 0.6, qPrintable(QString("semitone profiles too alike: %1").arg(s)));
    }

    // "Try again" must be soft: low and round, with almost nothing of the
    // bright overtones that make a buzzer harsh. The buzzer row shows the
    // measure tells them apart.
    void ErroreMorbido_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("morbido");
        QTest::newRow("no.wav") << Leggi("no.wav") << true;
        std::vector<qint16> ronzio = Tono(0.5, 0.5, true, 200.0);
        // c * 20 is computed as int, so it can exceed the 16-bit range before the clamp brings it
        // back to 16000.
        for (qint16 &c : ronzio) // clip to a square wave
            c = qint16(c > 0 ? std::min<int>(c * 20, 16000) : std::max<int>(c * 20, -16000));
        ronzio.front() = ronzio.back() = 0;
        QTest::newRow("square-wave buzzer") << Wav(ronzio) << false;
    }

    void ErroreMorbido()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, morbido);
        const Spettro spettro = SpettroDi(file);
        const double baricentro = spettro.Baricentro();
        const double acuti = spettro.QuotaSopra(2000.0);
        const QString misura = QString("centroid %1 Hz, %2 of the power above 2 kHz").arg(baricentro).arg(acuti);
        // Comparing with morbido makes the buzzer row pass only when at least one of the two
        // limits is broken.
        QVERIFY2((baricentro < 700.0 && acuti < 0.01) == morbido, qPrintable(misura));
    }
};

QTEST_GUILESS_MAIN(TestFileSuoni)
#include "TestFileSuoni.moc"
