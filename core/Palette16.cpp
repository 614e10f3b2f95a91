/*
 * Looks up a colour by number in a fixed table of sixteen, and draws a random background through
 * that same lookup.
 */
#include "core/Palette16.h"

#include "core/FonteCasuale.h"

namespace {
constexpr QRgb kPalette16[16] = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
};
}

QColor Palette16(int n)
{
    if (n < 0 || n > 15)
        return QColor(kPalette16[0]);
    return QColor(kPalette16[n]);
}

QColor SfondoCasuale(FonteCasuale &caso)
{
    // Estrai gives 1 to 14, so black and white cannot come up; dark yellow answers to two draws, 6
    // and 7.
    int n = caso.Estrai(14, 1);
    if (n == 7)
        n = 6;
    return Palette16(n);
}
