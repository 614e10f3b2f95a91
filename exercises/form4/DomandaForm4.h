#pragma once

#include "core/RispostaFrazione.h"
#include "exercises/form4/FigureForm4.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>

class FonteCasuale;

// A question of "colora la parte frazionaria": the fraction is named in
// words, the child colours as many cells of its figure as the numerator
// says, confirms, and then writes the numerator and the denominator. Only
// how many cells are coloured counts, never which. While the cells are
// being coloured both boxes of the answer are closed (its state Chiusa); a
// right confirmation opens the numerator's, again whenever it is repeated.
class DomandaForm4
{
public:
    using Esito = RispostaFrazione::Esito;

    // The Palette16 entry of a white cell.
    static constexpr int Bianco = 15;

    // Every cell white, nothing coloured, both boxes empty and closed; then, from the
    // one source and in this order, the screen's background, the denominator
    // (2 to 9) and the numerator (1 to the denominator).
    void NuovaDomanda(FonteCasuale &caso);

    // «tre   quinti», the numerator 1 as «un»: «un  mezzo».
    QString Nome() const;
    // The name as it is spoken: «tre quinti», «un mezzo».
    QString Parlata() const;

    // A click on cell "indice": a white cell takes a Palette16 colour from 1
    // to 6, drawn anew, and a coloured one turns white again. Only the cells
    // of the figure on show can be clicked: any other index changes nothing
    // and gives false.
    bool Clic(int indice, FonteCasuale &caso);

    // "Conferma la parte colorata": right (Avanzato) when exactly Numeratore
    // cells are coloured, and the numerator is asked (again); else Errato.
    Esito Conferma();

    // The fraction typed once the colouring is confirmed, numerator first.
    RispostaFrazione &Risposta() { return m_risposta; }
    const RispostaFrazione &Risposta() const { return m_risposta; }

    // The Palette16 entry of cell "indice" (Bianco when white).
    int ColoreCella(int indice) const;
    // How many cells are coloured now: always the non-white cells of the figure.
    std::int16_t Colorati() const { return m_colorati; }

    QColor Sfondo;
    std::int16_t Numeratore = 1;
    std::int16_t Denominatore = 2;

private:
    std::array<int, FigureForm4::NumeroCelle> m_celle{};
    std::int16_t m_colorati = 0;
    RispostaFrazione m_risposta;
};
