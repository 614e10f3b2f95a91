#include "exercises/form3/DomandaForm3.h"

#include "core/FonteCasuale.h"
#include "core/PaletteSfondi.h"
#include "wording/NomeFrazione.h"

void DomandaForm3::NuovaDomanda(FonteCasuale &caso)
{
    Sfondo = ColoreCasuale(caso);
    Denominatore = static_cast<std::int16_t>(caso.Estrai(20, 1));
    Numeratore = static_cast<std::int16_t>(caso.Estrai(Denominatore, 1));
    m_stato = Stato::AttesaNumeratore;
}

QString DomandaForm3::Nome() const { return QString::fromStdString(NomeFrazione(Numeratore, Denominatore, false)); }

DomandaForm3::Esito DomandaForm3::InvioNumeratore(double letto)
{
    if (m_stato != Stato::AttesaNumeratore)
        return Esito::Ignorato;
    if (letto != Numeratore)
        return Esito::Errato;
    m_stato = Stato::AttesaDenominatore;
    return Esito::Avanzato;
}

DomandaForm3::Esito DomandaForm3::InvioDenominatore(double letto)
{
    if (m_stato != Stato::AttesaDenominatore)
        return Esito::Ignorato;
    if (letto != Denominatore)
        return Esito::Errato;
    return Esito::Esatto;
}
