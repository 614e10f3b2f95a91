#pragma once

#include "core/RispostaFrazione.h"

#include <QColor>
#include <QString>
#include <cstdint>

class FonteCasuale;

// A question of "dalle parole alla frazione": the fraction is shown by its
// Italian name and the child writes it in two boxes, the numerator first.
// The numerator, once accepted, stays: only the right denominator ends the
// question.
class DomandaForm3
{
public:
    // Draws, from the one source and in this order, the background of the
    // screen, the denominator (1 to 20) and the numerator (1 to the
    // denominator); then empties the answer and asks its numerator, so that
    // the boxes already speak of the new fraction when one takes the focus.
    void NuovaDomanda(FonteCasuale &caso);

    // «tre   quarti», the numerator 1 as «uno»: «uno   quarto».
    QString Nome() const;
    // The name as it is spoken: «tre quarti», «uno quarto».
    QString Parlata() const;

    // The fraction typed for the name, numerator first.
    RispostaFrazione &Risposta() { return m_risposta; }
    const RispostaFrazione &Risposta() const { return m_risposta; }

    QColor Sfondo;
    std::int16_t Numeratore = 1;
    std::int16_t Denominatore = 1;

private:
    RispostaFrazione m_risposta;
};
