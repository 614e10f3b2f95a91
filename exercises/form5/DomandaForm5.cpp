/*
 * Draws a fraction and a multiple of its denominator, and works out the expected result from them.
 */
#include "exercises/form5/DomandaForm5.h"

#include "core/Annunci.h"
#include "core/FonteCasuale.h"

void DomandaForm5::NuovaDomanda(FonteCasuale &caso)
{
    Denominatore = static_cast<std::int16_t>(caso.Estrai(9, 2));
    Numeratore = static_cast<std::int16_t>(caso.Estrai(Denominatore, 1));
    const int moltiplicatore = caso.Estrai(10, 1);
    Intero = static_cast<std::int16_t>(moltiplicatore * Denominatore);
}

QString DomandaForm5::Testo() const
{
    return QStringLiteral("%1/%2 di %3 = ").arg(Numeratore).arg(Denominatore).arg(Intero);
}

// The division gives back the whole multiplier, so Verifica can compare exactly: 3/5 of 40 is 8 *
// 3 = 24.
double DomandaForm5::Atteso() const { return static_cast<double>(Intero) / Denominatore * Numeratore; }

QString DomandaForm5::Parlata() const { return Annunci::FrazioneDi(Numeratore, Denominatore, Intero); }
