/*
 * Turns an entry number into a stored 0x00BBGGRR value and that into a QColor; a random background
 * takes the same path with a drawn number.
 */
#include "core/PaletteSfondi.h"

#include "core/FonteCasuale.h"

namespace {
constexpr std::uint32_t kPaletteSfondi[19] = {
    0x00FFFF00, // no entry 0: the designed cyan, never drawn
    0x00C0C0FF, 0x008080FF, 0x000080FF, 0x0080C0FF, 0x000080FF, 0x00C0FFFF, 0x008080FF, 0x000040C0, 0x0080FF80,
    0x000040C0, 0x00FFFFC0, 0x00FFFF00, 0x00FFC0C0, 0x00FFC0FF, 0x00FFC0FF, 0x00E0E0E0, 0x00FFC0FF, 0x00FF00FF,
};
}

std::uint32_t ValorePaletteSfondi(int n)
{
    if (n < 1 || n > 18)
        return kPaletteSfondi[0];
    return kPaletteSfondi[n];
}

QColor ColoreDaValore(std::uint32_t bbggrr)
{
    // Red sits in the low byte, the reverse of QRgb: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

QColor PaletteSfondi(int n) { return ColoreDaValore(ValorePaletteSfondi(n)); }

QColor ColoreCasuale(FonteCasuale &caso) { return PaletteSfondi(caso.Estrai(18, 1)); }
