#pragma once

#include <QString>

// Small picture files whose header claims a huge size: a few hundred bytes
// on disk, which a reader that trusted the header would try to decode into
// gigabytes.
class ImmaginiGuaste
{
public:
    // A small JPEG whose frame header says larghezza x altezza pixels.
    static bool Jpeg(const QString &percorso, int larghezza, int altezza);
    // A small PNG whose header says larghezza x altezza pixels (its checksum
    // mended, so that the header reads as sound).
    static bool Png(const QString &percorso, int larghezza, int altezza);
};
