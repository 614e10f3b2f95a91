/*
 * Writes JPEG and PNG files whose headers claim the size the caller asks for, over the data of a
 * 16 by 16 picture. Qt encodes the picture in memory, the size fields are overwritten in place,
 * and the result is saved; when the expected header is not found, nothing is written.
 */
#include "ImmaginiGuaste.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace {
QByteArray Salvata(const char *formato)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    img.save(&b, formato);
    return dati;
}

void Scrivi16(QByteArray &dati, qsizetype dove, int valore)
{
    dati[dove] = char((valore >> 8) & 0xff);
    dati[dove + 1] = char(valore & 0xff);
}

void Scrivi32(QByteArray &dati, qsizetype dove, quint32 valore)
{
    for (int i = 0; i < 4; ++i)
        dati[dove + i] = char((valore >> (24 - 8 * i)) & 0xff);
}

quint32 Crc32(const QByteArray &dati)
{
    quint32 crc = 0xffffffffu;
    for (const char c : dati) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

bool Salva(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dati) == dati.size();
}
}

bool ImmaginiGuaste::Jpeg(const QString &percorso, int larghezza, int altezza)
{
    QByteArray dati = Salvata("JPG");
    // Walk the segments after the start marker up to the frame header.
    qsizetype i = 2;
    while (i + 9 < dati.size() && quint8(dati[i]) == 0xff) {
        const quint8 marcatore = quint8(dati[i + 1]);
        if (marcatore == 0xc0 || marcatore == 0xc2) {
            Scrivi16(dati, i + 5, altezza);
            Scrivi16(dati, i + 7, larghezza);
            return Salva(percorso, dati);
        }
        // Skips the two marker bytes and the segment, whose big-endian length counts its own two
        // bytes: a length of 16 moves on by 18.
        i += 2 + ((quint8(dati[i + 2]) << 8) | quint8(dati[i + 3]));
    }
    return false;
}

bool ImmaginiGuaste::Png(const QString &percorso, int larghezza, int altezza)
{
    QByteArray dati = Salvata("PNG");
    // Signature (8), length (4), "IHDR", width, height ..., CRC of type and data.
    if (dati.mid(12, 4) != "IHDR")
        return false;
    Scrivi32(dati, 16, quint32(larghezza));
    Scrivi32(dati, 20, quint32(altezza));
    // The CRC covers the type and its 13 data bytes, 12 to 28, so it is computed after both sizes
    // are in place; a stale one would mark the chunk as corrupt.
    Scrivi32(dati, 29, Crc32(dati.mid(12, 17)));
    return Salva(percorso, dati);
}
