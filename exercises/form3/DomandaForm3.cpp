/*
 * Draws a fraction no greater than one whole and restarts the answer on it; both forms of its name
 * are worked out from the two numbers on request.
 */
#include "exercises/form3/DomandaForm3.h"

#include "core/Annunci.h"
#include "core/FonteCasuale.h"
#include "core/PaletteSfondi.h"
#include "wording/NomeFrazione.h"

void DomandaForm3::NuovaDomanda(FonteCasuale &caso)
{
    Sfondo = ColoreCasuale(caso);
    Denominatore = static_cast<std::int16_t>(caso.Estrai(20, 1));
    // Needs the denominator just drawn: after a 4, this gives 1 to 4.
    Numeratore = static_cast<std::int16_t>(caso.Estrai(Denominatore, 1));
    m_risposta.Ricomincia(true);
    m_risposta.Attendi(Numeratore, Denominatore);
}

QString DomandaForm3::Parlata() const { return Annunci::Frazione(Numeratore, Denominatore, false); }

QString DomandaForm3::Nome() const { return QString::fromStdString(NomeFrazione(Numeratore, Denominatore, false)); }
