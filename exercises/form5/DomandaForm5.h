#pragma once

#include <QString>
#include <cstdint>

class FonteCasuale;

// A question of "trova la frazione di un numero": Numeratore/Denominatore of
// Intero, where Intero is a multiple of Denominatore, so the answer is a
// whole number from 1 to 100.
class DomandaForm5
{
public:
    // Draws the denominator (2 to 10), the numerator (1 to the denominator)
    // and the multiplier (1 to 10). The screen seeds the source anew from
    // the clock before every question.
    void NuovaDomanda(FonteCasuale &caso);

    // «3/5 di 40 = »
    QString Testo() const;
    // The question as it is spoken: «tre quinti di quaranta».
    QString Parlata() const;
    // Intero / Denominatore * Numeratore, in double precision.
    double Atteso() const;
    bool Verifica(double letto) const { return letto == Atteso(); }

    std::int16_t Numeratore = 1;
    std::int16_t Denominatore = 2;
    std::int16_t Intero = 2;
};
