/*
 * Keeps one colouring question: the drawn fraction, a palette entry for each cell and a running
 * count of the coloured ones. Clic changes cells and count together, and Conferma compares that
 * count alone with the numerator before it opens the typed answer.
 */
#include "exercises/form4/DomandaForm4.h"

#include "core/Annunci.h"
#include "core/FonteCasuale.h"
#include "core/PaletteSfondi.h"
#include "wording/NomeFrazione.h"

void DomandaForm4::NuovaDomanda(FonteCasuale &caso)
{
    m_colorati = 0;
    m_celle.fill(Bianco);
    m_risposta.Ricomincia(false);
    Sfondo = ColoreCasuale(caso);
    Denominatore = static_cast<std::int16_t>(caso.Estrai(8, 2));
    // The denominator must be drawn first, as it is the upper bound here: with 5 the numerator is
    // 1 to 5.
    Numeratore = static_cast<std::int16_t>(caso.Estrai(Denominatore, 1));
    m_risposta.Attendi(Numeratore, Denominatore);
}

QString DomandaForm4::Nome() const { return QString::fromStdString(NomeFrazione(Numeratore, Denominatore, true)); }

QString DomandaForm4::Parlata() const { return Annunci::Frazione(Numeratore, Denominatore, true); }

bool DomandaForm4::Clic(int indice, FonteCasuale &caso)
{
    // An index outside the table gives 0, never a drawn denominator, so this also guards the array
    // access below.
    if (FigureForm4::DenominatoreDi(indice) != Denominatore)
        return false;
    int &cella = m_celle[static_cast<std::size_t>(indice)];
    if (cella == Bianco) {
        cella = caso.Estrai(6, 1);
        ++m_colorati;
    } else {
        cella = Bianco;
        --m_colorati;
    }
    return true;
}

DomandaForm4::Esito DomandaForm4::Conferma()
{
    if (m_colorati != Numeratore)
        return Esito::Errato;
    m_risposta.ApriNumeratore();
    return Esito::Avanzato;
}

int DomandaForm4::ColoreCella(int indice) const
{
    if (indice < 0 || indice >= FigureForm4::NumeroCelle)
        return Bianco;
    return m_celle[static_cast<std::size_t>(indice)];
}
