/*
 * Runs the two-box answer as a small state machine: each change of the boxes goes through Muovi,
 * while a wrong number or a closed box moves nothing.
 */
#include "core/RispostaFrazione.h"

void RispostaFrazione::Ricomincia(bool numeratoreAperto)
{
    Muovi(numeratoreAperto ? Stato::AttesaNumeratore : Stato::Chiusa, Passo::Svuota);
}

void RispostaFrazione::Attendi(std::int16_t numeratore, std::int16_t denominatore)
{
    m_numeratore = numeratore;
    m_denominatore = denominatore;
}

void RispostaFrazione::ApriNumeratore()
{
    // With the denominator already asked, both boxes end up open; accepting the numerator then
    // goes back to AttesaDenominatore.
    Muovi(DenominatoreAperto() ? Stato::EntrambeCaselle : Stato::AttesaNumeratore, Passo::ApriNumeratore);
}

RispostaFrazione::Esito RispostaFrazione::InvioNumeratore(double letto)
{
    if (!NumeratoreAperto())
        return Esito::Ignorato;
    if (letto != m_numeratore)
        return Esito::Errato;
    Muovi(Stato::AttesaDenominatore, Passo::AccettaNumeratore);
    return Esito::Avanzato;
}

RispostaFrazione::Esito RispostaFrazione::InvioDenominatore(double letto)
{
    if (!DenominatoreAperto())
        return Esito::Ignorato;
    // A right denominator leaves the state alone: the box stays open until Ricomincia.
    return letto == m_denominatore ? Esito::Esatto : Esito::Errato;
}

void RispostaFrazione::Muovi(Stato stato, Passo passo)
{
    // The state goes first, so that an observer asking which boxes are open sees the new one.
    m_stato = stato;
    if (m_osservatore)
        m_osservatore(passo);
}
