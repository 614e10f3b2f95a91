/*
 * Reads a sound file up to the size limit and walks its RIFF chunks, giving the bytes back only if
 * a valid format chunk comes before a whole, non-empty data chunk.
 */
#include "suono/IntestazioneWav.h"

#include "core/FileContenuto.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace {
std::uint32_t Parola32(const QByteArray &b, qsizetype i)
{
    // Lowest byte first. The casts stop a char such as 0x80 from being sign-extended over the
    // higher bytes; the caller checks the bounds.
    return std::uint32_t(std::uint8_t(b[i])) | std::uint32_t(std::uint8_t(b[i + 1])) << 8
           | std::uint32_t(std::uint8_t(b[i + 2])) << 16 | std::uint32_t(std::uint8_t(b[i + 3])) << 24;
}

std::uint16_t Parola16(const QByteArray &b, qsizetype i)
{
    return std::uint16_t(std::uint8_t(b[i]) | std::uint8_t(b[i + 1]) << 8);
}
}

QByteArray IntestazioneWav::Leggi(const QString &percorso)
{
    const FileContenuto file = FileContenuto::Leggi(percorso, LimiteByte);
    // Empty can stand for refusal, since accepted content has at least 12 bytes.
    return file.Letto() && Riproducibile(file.Dati()) ? file.Dati() : QByteArray();
}

bool IntestazioneWav::Riproducibile(const QString &percorso) { return !Leggi(percorso).isEmpty(); }

bool IntestazioneWav::Riproducibile(const QByteArray &b)
{
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return false;
    bool formato = false;
    qsizetype i = 12;
    while (i + 8 <= b.size()) {
        const QByteArray nome = b.mid(i, 4);
        // In 64 bits a length of 0xFFFFFFFF stays positive and fails against the bytes left.
        const qint64 lunghezza = Parola32(b, i + 4);
        const qsizetype dati = i + 8;
        const qint64 resto = b.size() - dati;
        if (nome == "fmt ") {
            // Sixteen bytes cover every field read below, the last at offset 14.
            if (lunghezza < 16 || lunghezza > resto)
                return false;
            const std::uint16_t codifica = Parola16(b, dati);
            const std::uint16_t canali = Parola16(b, dati + 2);
            const std::uint32_t frequenza = Parola32(b, dati + 4);
            const std::uint16_t bit = Parola16(b, dati + 14);
            formato = codifica == 1 && canali >= 1 && canali <= 2 && frequenza >= 8000 && frequenza <= 192000
                      && (bit == 8 || bit == 16 || bit == 24 || bit == 32);
            if (!formato)
                return false;
        } else if (nome == "data") {
            // The samples come after the format, and all of them are there.
            return formato && lunghezza > 0 && lunghezza <= resto;
        }
        if (lunghezza > resto)
            return false;
        // Chunks are padded to even length: 5 bytes starting at 44 put the next header at 50.
        i = dati + qsizetype(lunghezza) + (lunghezza & 1);
    }
    return false;
}
