/*
 * Checks a sound in two stages that share the list of problems, the samples and the rate.
 * LeggiStruttura walks the chunks and fills in rate and samples; ControllaCampioni then measures
 * length, loudness and both ends, and runs only when the first stage found nothing wrong. A broken
 * layout ends the walk at once, while a merely wrong value is noted and the walk goes on, so one
 * file can give several lines.
 */
#include "ControlloWav.h"

#include <cstdlib>

namespace {

// The loudest sample must reach a tenth of full scale to be heard over a
// classroom, and stay under nine tenths so that no player clips it.
constexpr int PiccoMinimo = 3277;
constexpr int PiccoMassimo = 29490;
// A first or last sample above this is a step from silence: a click.
constexpr int BordoMassimo = 64;

// Little-endian words put together byte by byte (through QByteArray::at,
// which gcc can see stays inside the array, where a cast pointer it cannot).
quint32 Parola(const QByteArray &b, qsizetype i, int byte)
{
    // The highest byte is taken first and shifted up: bytes 0x22, 0x56 give 0x5622 = 22050. The
    // caller must have checked that all the bytes are there.
    quint32 v = 0;
    for (int k = byte - 1; k >= 0; --k)
        v = (v << 8) | quint8(b.at(i + k));
    return v;
}

quint32 Parola32(const QByteArray &b, qsizetype i) { return Parola(b, i, 4); }

quint16 Parola16(const QByteArray &b, qsizetype i) { return quint16(Parola(b, i, 2)); }

} // namespace

ControlloWav::ControlloWav(const QByteArray &byte)
{
    LeggiStruttura(byte);
    // The second stage divides by the rate, which is sure to be 22050 or 44100 only when the first
    // found no fault.
    if (m_problemi.isEmpty())
        ControllaCampioni();
}

void ControlloWav::LeggiStruttura(const QByteArray &byte)
{
    if (byte.size() < 12 || byte.mid(0, 4) != "RIFF" || byte.mid(8, 4) != "WAVE") {
        m_problemi << "RIFF: not a RIFF/WAVE file";
        return;
    }
    // The RIFF length leaves out the tag and the field itself, 8 bytes together.
    if (Parola32(byte, 4) != quint64(byte.size()) - 8)
        m_problemi << QString("RIFF: length field %1, file has %2 bytes").arg(Parola32(byte, 4)).arg(byte.size());

    bool formatoLetto = false;
    bool datiLetti = false;
    qsizetype i = 12;
    while (i + 8 <= byte.size()) {
        const QByteArray id = byte.mid(i, 4);
        const quint32 lunghezza = Parola32(byte, i + 4);
        const qsizetype corpo = i + 8;
        // Added in 64 bits, so that a huge length cannot wrap round and pass; the reads below rely
        // on this check.
        if (quint64(corpo) + lunghezza > quint64(byte.size())) {
            m_problemi << QString("chunk: '%1' runs past the end of the file").arg(QString::fromLatin1(id));
            return;
        }
        if (id == "fmt ") {
            if (lunghezza < 16) {
                m_problemi << "fmt: chunk too short";
                return;
            }
            formatoLetto = true;
            const quint16 formato = Parola16(byte, corpo);
            const quint16 canali = Parola16(byte, corpo + 2);
            m_campioniAlSecondo = int(Parola32(byte, corpo + 4));
            const quint32 byteAlSecondo = Parola32(byte, corpo + 8);
            const quint16 allineamento = Parola16(byte, corpo + 12);
            const quint16 bit = Parola16(byte, corpo + 14);
            if (formato != 1)
                m_problemi << QString("formato: %1, not PCM (1)").arg(formato);
            if (canali != 1)
                m_problemi << QString("canali: %1, not mono").arg(canali);
            if (bit != 16)
                m_problemi << QString("bit: %1 per sample, not 16").arg(bit);
            if (m_campioniAlSecondo != 22050 && m_campioniAlSecondo != 44100)
                m_problemi << QString("frequenza: %1 Hz, not 22050 or 44100").arg(m_campioniAlSecondo);
            // For mono at 16 bits the block is 1 * 16 / 8 = 2 bytes, so 22050 Hz needs 44100 bytes
            // a second.
            if (allineamento != canali * bit / 8 || byteAlSecondo != quint32(m_campioniAlSecondo) * allineamento)
                m_problemi << "fmt: byte rate or block align disagree with the format";
        } else if (id == "data") {
            if (!formatoLetto) {
                m_problemi << "data: comes before fmt";
                return;
            }
            datiLetti = true;
            if (lunghezza % 2 != 0)
                m_problemi << "data: odd number of bytes";
            m_campioni.clear();
            // Testing k + 1 keeps each pair inside the chunk: with length 5 the pairs start at 0
            // and 2, and the last byte is left out.
            for (quint32 k = 0; k + 1 < lunghezza; k += 2)
                m_campioni.push_back(qint16(Parola16(byte, corpo + k)));
        }
        i = corpo + lunghezza + (lunghezza % 2); // chunks are padded to even length
    }
    if (!formatoLetto)
        m_problemi << "fmt: chunk missing";
    if (!datiLetti)
        m_problemi << "data: chunk missing";
}

void ControlloWav::ControllaCampioni()
{
    // front() and back() below need at least one sample.
    if (m_campioni.empty()) {
        m_problemi << "muto: no samples";
        return;
    }
    const double secondi = double(m_campioni.size()) / m_campioniAlSecondo;
    // Exactly 22050 samples at 22050 Hz make 1.0 s and are refused; 22049 pass.
    if (secondi >= 1.0)
        m_problemi << QString("durata: %1 s, not under one second").arg(secondi);

    int picco = 0;
    bool saturo = false;
    for (qint16 c : m_campioni) {
        // Measured as int, where -32768 has a positive counterpart.
        picco = std::max(picco, std::abs(int(c)));
        if (c >= 32767 || c <= -32767)
            saturo = true;
    }
    // Such a sample also exceeds PiccoMassimo, so a saturated sound gets two lines.
    if (saturo)
        m_problemi << "saturazione: samples at full scale";
    if (picco < PiccoMinimo)
        m_problemi << QString("muto: peak %1, too quiet to hear").arg(picco);
    if (picco > PiccoMassimo)
        m_problemi << QString("picco: %1, too close to full scale").arg(picco);
    if (std::abs(int(m_campioni.front())) > BordoMassimo)
        m_problemi << QString("inizio: first sample %1, clicks").arg(m_campioni.front());
    if (std::abs(int(m_campioni.back())) > BordoMassimo)
        m_problemi << QString("fine: last sample %1, clicks").arg(m_campioni.back());
}
