#pragma once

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
    enum class Stato { AttesaNumeratore, AttesaDenominatore };
    // What an answer leads to: a wrong answer (the question stays), the move
    // from the numerator box to the denominator box, or the whole fraction.
    enum class Esito { Ignorato, Errato, Avanzato, Esatto };

    // Draws, from the one source and in this order, the background of the
    // screen, the denominator (1 to 20) and the numerator (1 to the
    // denominator); the question starts by asking the numerator.
    void NuovaDomanda(FonteCasuale &caso);

    // «tre   quarti», the numerator 1 as «uno»: «uno   quarto».
    QString Nome() const;

    // Enter released in the numerator box with the number read from it.
    // Right: the denominator is asked next. A box that is not asking gives
    // Ignorato and changes nothing.
    Esito InvioNumeratore(double letto);
    // Enter released in the denominator box.
    Esito InvioDenominatore(double letto);

    Stato StatoDomanda() const { return m_stato; }

    QColor Sfondo;
    std::int16_t Numeratore = 1;
    std::int16_t Denominatore = 1;

private:
    Stato m_stato = Stato::AttesaNumeratore;
};
