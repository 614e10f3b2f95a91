#pragma once

#include <QtGlobal>

class QImageReader;

// What a picture file's header must say before the file is decoded at all:
// a JPEG, of a size within LatoMassimo pixels a side. Anything else (a PNG
// renamed to .jpg, a picture of 20000 x 20000 pixels, a header with no
// size) counts as unreadable, so that a single odd file can neither freeze
// the screen while it decodes nor take hundreds of megabytes.
class IntestazioneImmagine
{
public:
    static constexpr int LatoMassimo = 4096;
    // The most a picture file may hold: a JPEG of 4096 x 4096 pixels at the
    // highest quality stays well below it.
    static constexpr qint64 LimiteByte = 32 * 1024 * 1024;

    // Reads only the header, through the reader that will decode the file.
    static bool Accettabile(QImageReader &lettore);
};
